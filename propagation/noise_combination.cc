#include "propagation/noise_combination.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace looprange {
namespace {

// dB per neper of power: F dB is the power exp(F / kC).
constexpr double kC = 10.0 / std::numbers::ln10;
// A decile lies 1.282 standard deviations from the median of a normal law.
constexpr double kDecileSigmas = 1.282;
// Above this decile (dB) in any source, the variance of the sum is taken
// from its mean and median alone: the moment formula goes astray for such
// wide laws.
constexpr double kWideDecile_dB = 12.0;

struct Side {
  double F_T;
  double D_T;
};

// One side of the sum; `decile` picks that side's decile of a source.
Side combine_side(std::span<const NoiseSource> sources,
                  double NoiseSource::*decile) {
  double alpha = 0.0;  // the mean power of the sum
  double beta = 0.0;   // its variance
  double gamma = 0.0;  // the sum of the median powers
  bool wide = false;
  for (const NoiseSource& s : sources) {
    const double sigma = s.*decile / kDecileSigmas;
    const double mean = std::exp(s.F / kC + sigma * sigma / (2.0 * kC * kC));
    alpha += mean;
    beta += mean * mean * (std::exp(sigma * sigma / (kC * kC)) - 1.0);
    gamma += std::exp(s.F / kC);
    wide = wide || s.*decile > kWideDecile_dB;
  }
  const double sigma_T =
      wide ? kC * std::sqrt(2.0 * std::log(alpha / gamma))
           : kC * std::sqrt(std::log1p(beta / (alpha * alpha)));
  return {kC * (std::log(alpha) - sigma_T * sigma_T / (2.0 * kC * kC)),
          kDecileSigmas * sigma_T};
}

}  // namespace

CombinedNoise combine_noise(std::span<const NoiseSource> sources) {
  const Side upper = combine_side(sources, &NoiseSource::Du);
  const Side lower = combine_side(sources, &NoiseSource::Dl);
  return {std::min(upper.F_T, lower.F_T), upper.D_T, lower.D_T};
}

}  // namespace looprange
