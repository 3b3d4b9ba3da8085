#include "propagation/residue_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "propagation/airy.h"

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

TEST(ResidueSeries, RootsAgreeWithAnIndependentComputation) {
  for (const RootCase& c : kRoots) {
    const Complex q(c.q_real, c.q_imag);
    // A small x_min asks for many roots.
    const ResidueSeries series(q, 0.3);
    ASSERT_TRUE(series.failure().empty()) << q;
    ASSERT_GE(series.roots().size(), static_cast<std::size_t>(c.s)) << q;
    const Complex expected(c.t_real, c.t_imag);
    EXPECT_LT(std::abs(series.roots()[c.s - 1] - expected),
              1e-10 * std::abs(expected))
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
      const ResidueSeries series(q, 0.41);
      EXPECT_TRUE(series.failure().empty()) << q;
      EXPECT_GT(series.roots().size(), 50u) << q;
      EXPECT_TRUE(std::isfinite(std::abs(series.attenuation(0.41)))) << q;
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
