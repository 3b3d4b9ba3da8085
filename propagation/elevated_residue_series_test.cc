#include "propagation/elevated_residue_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "propagation/arb_airy_test_support.h"
#include "propagation/ground.h"
#include "propagation/groundwave.h"
#include "propagation/height_gain.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

double dB(Complex W) { return 20.0 * std::log10(std::abs(W)); }

struct Elevated {
  GroundwavePath path;
  double y_tx, y_rx, x_switch;
};

Elevated elevated(const Ground& g, double freq_Hz, double h_tx, double h_rx) {
  const GroundwavePath path = groundwave_path({freq_Hz, g.sigma, g.epsilon_r});
  return {path, reduced_height(path.k_per_m, path.nu, h_tx),
          reduced_height(path.k_per_m, path.nu, h_rx),
          path.x_per_m * path.switch_distance_m};
}

// As summed for the output, within 1e-4 dB of the converged series (every
// term to 1e-12 of the sum), from the switch distance, where the most terms
// count and the height gains add most of them, to 10 000 km; both as a
// single evaluation and on a curve (roots found at the switch distance).
TEST(ElevatedResidueSeries, OutputWithinATenThousandthOfADecibelOfConverged) {
  const double heights[][2] = {{0, 50}, {10, 30}, {50, 50}};
  double worst = 0.0;
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 100e3, 1e6, 5e6, 13.56e6, 30e6})
      for (const auto& h : heights) {
        const Elevated e = elevated(g, f, h[0], h[1]);
        const ElevatedResidueSeries curve(e.path.q, e.y_tx, e.y_rx, e.x_switch);
        ASSERT_TRUE(curve.failure().empty()) << curve.failure();
        for (int k = 0; k <= 12; ++k) {
          const double x =
              e.x_switch * std::pow(1e7 / e.path.switch_distance_m, k / 12.0);
          const double exact =
              dB(ElevatedResidueSeries(e.path.q, e.y_tx, e.y_rx, x,
                                       SeriesAccuracy::converged)
                     .attenuation(x));
          const double single =
              dB(ElevatedResidueSeries(e.path.q, e.y_tx, e.y_rx, x)
                     .attenuation(x));
          EXPECT_NEAR(single, exact, 1e-4) << g.name << ' ' << f << ' ' << x;
          EXPECT_NEAR(dB(curve.attenuation(x)), exact, 1e-4)
              << g.name << ' ' << f << ' ' << x;
          worst = std::max(worst, std::abs(single - exact));
        }
      }
  EXPECT_LT(worst, 5e-5);
}

// Both heights 0: the ground-level series, term for term and to the same
// tolerance, so that the same tolerance holds at every height (to the last
// bit while both find their roots alike; 1e-9 leaves room for a change of
// the ground-level series' root finder).
TEST(ElevatedResidueSeries, AtGroundLevelTheGroundLevelSeries) {
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 1e6, 30e6}) {
      const Elevated e = elevated(g, f, 0, 0);
      const ResidueSeries ground(e.path.q, e.x_switch);
      const ElevatedResidueSeries raised(e.path.q, 0.0, 0.0, e.x_switch);
      for (double x : {e.x_switch, 1.0, 7.5, 100.0}) {
        const Complex a = ground.attenuation(x), b = raised.attenuation(x);
        EXPECT_LT(std::abs(b - a), 1e-9 * std::abs(a))
            << g.name << ' ' << f << ", x " << x;
      }
    }
}

// The series summed here with H_s = w(t_s - y) / w(t_s) from Arb, every
// term down to 1e-12 of the sum: the model's within 1e-4 dB, just past the
// switch distance and farther out, over sea at 30 MHz with both antennas
// at 50 m (the largest step at the switch), very dry ground at 30 MHz
// (|q| 66, H_s near 15) and land at 100 kHz.
TEST(ElevatedResidueSeries, AgreesWithASumOfArbsAiryFunctions) {
  const struct {
    const char* ground;
    double freq_Hz, h_tx, h_rx;
  } cases[] = {{"sea-low-salinity", 30e6, 50, 50},
               {"very-dry-ground", 30e6, 10, 50},
               {"land-3ms", 100e3, 1.5, 10}};
  for (const auto& c : cases) {
    const Elevated e =
        elevated(*find_ground(c.ground), c.freq_Hz, c.h_tx, c.h_rx);
    const ElevatedResidueSeries series(e.path.q, e.y_tx, e.y_rx, e.x_switch);
    for (double x : {e.x_switch, 2.0 * e.x_switch, 5.0}) {
      Complex sum = 0.0;
      for (int s = 1; s <= 400; ++s) {
        const Complex t =
            residue_series_root(e.path.q, s, SeriesAccuracy::converged).t;
        const Complex w = arb_w(t);
        const Complex term = std::exp(-1i * x * t) * (arb_w(t - e.y_tx) / w) *
                             (arb_w(t - e.y_rx) / w) /
                             (t - e.path.q * e.path.q);
        sum += term;
        if (std::abs(term) < 1e-12 * std::abs(sum)) break;
      }
      const Complex expected = std::sqrt(std::numbers::pi * x) *
                               std::polar(1.0, -std::numbers::pi / 4) * sum;
      EXPECT_NEAR(dB(series.attenuation(x)), dB(expected), 1e-4)
          << c.ground << ' ' << c.freq_Hz << ", x " << x;
    }
  }
}

}  // namespace
}  // namespace looprange
