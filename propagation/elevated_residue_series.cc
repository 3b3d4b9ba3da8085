#include "propagation/elevated_residue_series.h"

#include <cmath>

#include "propagation/height_gain.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

// As ResidueSeries: reaching it means the terms did not fall off.
constexpr int kMaxRoots = 400;

constexpr std::string_view kTermsDoNotFallOff =
    "the terms of the residue series do not fall off";
constexpr std::string_view kHeightGainDiverges =
    "the height-gain function of the residue series did not converge";

}  // namespace

ElevatedResidueSeries::ElevatedResidueSeries(std::complex<double> q,
                                             double y_tx, double y_rx,
                                             double x_min,
                                             SeriesAccuracy accuracy)
    : x_min_(x_min), term_tolerance_(residue_series_term_tolerance(accuracy)) {
  const Complex q_squared = q * q;
  Complex sum = 0.0;
  for (int s = 1; s <= kMaxRoots; ++s) {
    const ResidueRoot root = residue_series_root(q, s, SeriesAccuracy::output);
    if (!root.failure.empty()) {
      failure_ = root.failure;
      return;
    }
    // The product of the two gains first: the same to the last bit with
    // the antennas swapped.
    const Complex gains =
        mode_height_gain(q, root.t, y_tx) * mode_height_gain(q, root.t, y_rx);
    if (!std::isfinite(gains.real()) || !std::isfinite(gains.imag())) {
      failure_ = kHeightGainDiverges;
      return;
    }
    roots_.push_back(root.t);
    weights_.push_back(gains * (1.0 / (root.t - q_squared)));
    // As ResidueSeries: the roots end where the sum at x_min does, and
    // farther out the terms fall off faster still.
    const Complex term = std::exp(-1i * x_min * root.t) * weights_.back();
    sum += term;
    if (std::norm(term) <= term_tolerance_ * term_tolerance_ * std::norm(sum))
      return;
  }
  failure_ = kTermsDoNotFallOff;
}

std::complex<double> ElevatedResidueSeries::attenuation(double x) const {
  if (!failure_.empty() || !(x >= x_min_)) return NAN;
  return residue_sum(roots_, weights_, x, term_tolerance_);
}

}  // namespace looprange
