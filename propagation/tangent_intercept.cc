#include "propagation/tangent_intercept.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "propagation/field_curve.h"

namespace looprange {
namespace {

// The nearest distance of the curves.
constexpr double kNearest_m = 1.0;
// Between two points of the scan the curve's bend moves the 40 dB/decade
// sum by far less than the scan could miss a maximum by.
constexpr double kScanPointsPerDecade = 10.0;
// Brent's method narrows the maximum to about 2^-26 of log d: the sum, flat
// there, is then found to some 1e-9 dB.
constexpr int kBrentBits = 26;
constexpr std::uintmax_t kMostEvaluations = 100;

constexpr std::string_view kEndsWithinNearest = "the path ends within 1 m";

// E(d) + 40 log10(d / 1 km), or none with the model's reason.
struct Sum {
  std::optional<double> dB;
  std::string_view refusal;
};

// The tangent over a field that is smooth between consecutive `breaks`
// (where it may bend or step; a break takes the field beyond it, as the
// switch distance takes the residue series), from kNearest_m to end_m.
template <typename FieldAt>
TangentIntercept tangent_over(const FieldAt& field_at,
                              std::vector<double> breaks, double end_m) {
  const auto sum = [&](double d) {
    const CurveField f = field_at(d);
    if (!f.E_dBuV_m) return Sum{std::nullopt, f.refusal};
    return Sum{*f.E_dBuV_m + 40.0 * std::log10(d / 1000.0), {}};
  };
  std::erase_if(breaks,
                [&](double b) { return !(b > kNearest_m && b < end_m); });
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());

  TangentIntercept best;
  double best_dB = -std::numeric_limits<double>::infinity();
  const auto keep = [&](double d, double dB) {
    if (dB > best_dB) {
      best_dB = dB;
      best.d_tangent_m = d;
    }
  };
  // Each stretch from its start to just short of the next break, or to the
  // end.
  for (std::size_t k = 0; k <= breaks.size(); ++k) {
    const double from = k == 0 ? kNearest_m : breaks[k - 1];
    const double to =
        k == breaks.size() ? end_m : std::nextafter(breaks[k], 0.0);
    if (!(to > from)) continue;
    const double first = std::log10(from), last = std::log10(to);
    const int steps = std::max(
        2, static_cast<int>(std::ceil((last - first) * kScanPointsPerDecade)));
    std::vector<double> log_d, dB;
    for (int i = 0; i <= steps; ++i) {
      const double x = i == 0       ? first
                       : i == steps ? last
                                    : first + (last - first) * i / steps;
      const double d = i == 0 ? from : i == steps ? to : std::pow(10.0, x);
      const Sum s = sum(d);
      if (!s.dB) return {std::nullopt, NAN, s.refusal};
      log_d.push_back(x);
      dB.push_back(*s.dB);
      keep(d, *s.dB);
    }
    // About each point of the scan at or above its neighbours.
    for (std::size_t i = 0; i < dB.size(); ++i) {
      if ((i > 0 && dB[i] < dB[i - 1]) ||
          (i + 1 < dB.size() && dB[i] < dB[i + 1]))
        continue;
      const double lo = log_d[i > 0 ? i - 1 : i];
      const double hi = log_d[i + 1 < dB.size() ? i + 1 : i];
      if (!(hi > lo)) continue;
      const auto distance = [&](double x) {
        return std::clamp(std::pow(10.0, x), from, to);
      };
      std::string_view refusal;
      const auto minus_sum = [&](double x) {
        const Sum s = sum(distance(x));
        if (!s.dB) refusal = s.refusal;
        return s.dB ? -*s.dB : std::numeric_limits<double>::infinity();
      };
      std::uintmax_t evaluations = kMostEvaluations;
      const std::pair<double, double> peak =
          boost::math::tools::brent_find_minima(minus_sum, lo, hi, kBrentBits,
                                                evaluations);
      if (!refusal.empty()) return {std::nullopt, NAN, refusal};
      keep(distance(peak.first), -peak.second);
    }
  }
  if (best_dB == -std::numeric_limits<double>::infinity())
    return {std::nullopt, NAN, kEndsWithinNearest};
  best.E_1kW_dBuV_m = best_dB;
  return best;
}

}  // namespace

TangentIntercept tangent_intercept(const FieldCurve& curve) {
  FieldCurveHints hints = curve.hints();
  std::vector<double> breaks = std::move(hints.switch_distances_m);
  breaks.insert(breaks.end(), hints.section_ends_m.begin(),
                hints.section_ends_m.end());
  breaks.insert(breaks.end(), hints.other_breaks_m.begin(),
                hints.other_breaks_m.end());
  return tangent_over([&curve](double d) { return curve.at(d); },
                      std::move(breaks), std::min(curve.end_m(), kCurveEnd_m));
}

}  // namespace looprange
