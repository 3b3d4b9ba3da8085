#include "propagation/residue_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "propagation/airy.h"
#include "propagation/ground.h"
#include "propagation/groundwave.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

struct RootCase {
  double q_real, q_imag;
  int s;
  double t_real, t_imag;
};
// Worked out with mpmath by following each root from q = 0.
constexpr RootCase kRoots[] = {
#include "propagation/testdata/residue_roots.inc"
};

// The converged roots to 1e-10 of their size, those of the output (Newton's
// method stopped a step earlier) to 1e-9.
TEST(ResidueSeries, RootsAgreeWithAnIndependentComputation) {
  const struct {
    SeriesAccuracy accuracy;
    double tolerance;
  } accuracies[] = {{SeriesAccuracy::converged, 1e-10},
                    {SeriesAccuracy::output, 1e-9}};
  for (const auto& a : accuracies)
    for (const RootCase& c : kRoots) {
      const Complex q(c.q_real, c.q_imag);
      // A small x_min asks for many roots.
      const ResidueSeries series(q, 0.3, a.accuracy);
      ASSERT_TRUE(series.failure().empty()) << q;
      ASSERT_GE(series.roots().size(), static_cast<std::size_t>(c.s)) << q;
      const Complex expected(c.t_real, c.t_imag);
      EXPECT_LT(std::abs(series.roots()[c.s - 1] - expected),
                a.tolerance * std::abs(expected))
          << "q " << q << ", s " << c.s;
    }
}

// Over the whole range of q the grounds and frequencies give (|q| 0.003 to
// about 100, arg q -3pi/4 to -pi/4), Newton's method finds every root in its
// place, so the model never has to refuse.
TEST(ResidueSeries, FindsTheRootsForEveryQOfTheModel) {
  for (double log_q = -4.0; log_q <= 2.05; log_q += 0.25)
    for (int degrees = -135; degrees <= -45; degrees += 10) {
      const Complex q =
          std::polar(std::pow(10.0, log_q), degrees * std::numbers::pi / 180);
      const ResidueSeries series(q, 0.41, SeriesAccuracy::converged);
      EXPECT_TRUE(series.failure().empty()) << q;
      EXPECT_GT(series.roots().size(), 50u) << q;
      EXPECT_TRUE(std::isfinite(std::abs(series.attenuation(0.41)))) << q;
      const ResidueSeries output(q, 0.41);
      EXPECT_TRUE(output.failure().empty()) << q;
      EXPECT_TRUE(std::isfinite(std::abs(output.attenuation(0.41)))) << q;
    }
}

// At q = 1.73125 e^(-19.293 i deg), outside the grounds' range, the first two
// roots merge into a double root at t = q^2: the roots cannot come out
// distinct, and the series says so instead of giving a value.
TEST(ResidueSeries, RefusesWhereTheRootsCannotBeToldApart) {
  const Complex q = std::polar(1.73125, -19.293 * std::numbers::pi / 180);
  const ResidueSeries series(q, 1.0);
  EXPECT_FALSE(series.failure().empty());
  EXPECT_TRUE(std::isnan(series.attenuation(2.0).real()));
}

double dB(Complex W) { return 20.0 * std::log10(std::abs(W)); }

// The series as the model sums it, stopped at what its output needs,
// against the converged series: within 1e-4 dB (5e-5 at worst) over the
// grounds and frequencies of ITU-R P.368's curves, from the switch
// distance, where the most terms count, to 10 000 km; both as a single
// evaluation (the roots found for its own x) and on a curve (the roots
// found at the switch distance serve every x beyond).
TEST(ResidueSeries, OutputWithinATenThousandthOfADecibelOfTheConvergedSeries) {
  const double frequencies[] = {10e3,  15e3,  20e3,  30e3,  40e3,  50e3,  75e3,
                                100e3, 150e3, 200e3, 300e3, 400e3, 500e3, 750e3,
                                1e6,   1.5e6, 2e6,   3e6,   4e6,   5e6,   7.5e6,
                                10e6,  15e6,  20e6,  30e6};
  double worst = 0.0;
  for (const Ground& g : standard_grounds())
    for (double f : frequencies) {
      const GroundwavePath path = groundwave_path({f, g.sigma, g.epsilon_r});
      const double x_switch = path.x_per_m * path.switch_distance_m;
      const ResidueSeries curve(path.q, x_switch);
      for (int k = 0; k <= 40; ++k) {
        const double x =
            x_switch * std::pow(1e7 / path.switch_distance_m, k / 40.0);
        const double exact = dB(
            ResidueSeries(path.q, x, SeriesAccuracy::converged).attenuation(x));
        const double single = dB(ResidueSeries(path.q, x).attenuation(x));
        const double on_curve = dB(curve.attenuation(x));
        EXPECT_NEAR(single, exact, 1e-4)
            << g.name << ' ' << f << " Hz, x " << x;
        EXPECT_NEAR(on_curve, exact, 1e-4)
            << g.name << ' ' << f << " Hz, x " << x;
        worst = std::max(
            {worst, std::abs(single - exact), std::abs(on_curve - exact)});
      }
    }
  EXPECT_LT(worst, 5e-5);
  // The tolerances are not so loose that nothing is left out.
  EXPECT_GT(worst, 1e-6);
}

// The same at the corners of the model's domain: conductivity 0 and 1e8
// S/m, epsilon_r 1 and 1000, 9 kHz and 30 MHz, N_s 250 and 400 (at 400
// the switch distance falls at x = 0.35, the least of all).
TEST(ResidueSeries, OutputWithinATenThousandthOfADecibelAtTheDomainsCorners) {
  for (double sigma : {0.0, 1e8})
    for (double epsilon_r : {1.0, 1000.0})
      for (double f : {9e3, 30e6})
        for (double refractivity : {250.0, 400.0}) {
          const GroundwavePath path =
              groundwave_path({f, sigma, epsilon_r, refractivity});
          const double x_switch = path.x_per_m * path.switch_distance_m;
          for (double x : {x_switch, 1.0, 10.0, 100.0}) {
            const double exact =
                dB(ResidueSeries(path.q, x, SeriesAccuracy::converged)
                       .attenuation(x));
            EXPECT_NEAR(dB(ResidueSeries(path.q, x).attenuation(x)), exact,
                        1e-4)
                << sigma << ' ' << epsilon_r << ' ' << f << ' ' << refractivity
                << ", x " << x;
          }
        }
}

// Far out the first term alone remains: W -> sqrt(pi x) e^(-i pi/4)
// e^(-i x t_1) / (t_1 - q^2). For q = 0 the roots are those of Ai'.
TEST(ResidueSeries, FirstTermAloneFarOut) {
  const ResidueSeries series(0.0, 0.5);
  const Complex t1 =
      -airy_ai_prime_zero(1) * std::polar(1.0, -std::numbers::pi / 3);
  const double x = 30.0;
  const Complex expected = std::sqrt(std::numbers::pi * x) *
                           std::polar(1.0, -std::numbers::pi / 4) *
                           std::exp(Complex(0, -x) * t1) / t1;
  EXPECT_LT(std::abs(series.attenuation(x) / expected - 1.0), 1e-8);
  EXPECT_TRUE(std::isnan(series.attenuation(0.4).real()));  // below x_min
}

}  // namespace
}  // namespace looprange
