#include "propagation/flat_earth_attenuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "propagation/residue_series.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

double dB(Complex W) { return 20.0 * std::log10(std::abs(W)); }

// The switch from the correction form to the power series at |q| = 0.1
// hardly shows: on both sides of it the two forms agree within 0.005 dB up
// to x = 0.385. Over the last 7 % before the switch to the residue series
// (x = 0.41293) the step grows to 0.0066 dB: there each form is 0.003 dB
// off the converged residue series, on opposite sides (see below).
TEST(FlatEarthAttenuation, FormsAgreeWhereTheyMeetAtQOfOneTenth) {
  for (double degrees : {-135.0, -110.0, -90.0, -70.0, -45.0})
    for (double q_abs : {0.0999, 0.1, 0.1001})
      for (double x : {1e-6, 1e-3, 0.01, 0.1, 0.2, 0.3, 0.385, 0.4, 0.41293}) {
        const Complex q = std::polar(q_abs, degrees * std::numbers::pi / 180.0);
        EXPECT_NEAR(dB(curvature_correction(q, x)),
                    dB(curvature_power_series(q, x)),
                    x <= 0.385 ? 0.005 : 0.007)
            << "q " << q << ", x " << x;
      }
}

// At the switch distance the residue series holds too, summed to 1e-8: at
// |q| = 0.1 each form is within 0.004 dB of it.
TEST(FlatEarthAttenuation, BothFormsCloseToTheResidueSeriesAtTheSwitch) {
  const double x = 0.41293;
  for (double degrees : {-135.0, -90.0, -45.0}) {
    const Complex q = std::polar(0.1, degrees * std::numbers::pi / 180.0);
    const double exact = dB(ResidueSeries(q, x).attenuation(x));
    EXPECT_NEAR(dB(curvature_correction(q, x)), exact, 0.004) << q;
    EXPECT_NEAR(dB(curvature_power_series(q, x)), exact, 0.004) << q;
  }
}

// The power series is used on its side of the switch, the correction form
// on the other: each equals the form it stands for.
TEST(FlatEarthAttenuation, ChoosesTheFormByQ) {
  const double x = 0.2;
  const Complex below = std::polar(0.0999, -1.0);
  const Complex above = std::polar(0.1001, -1.0);
  EXPECT_EQ(flat_earth_attenuation(below, x), curvature_power_series(below, x));
  EXPECT_EQ(flat_earth_attenuation(above, x), curvature_correction(above, x));
}

// Over one ground at many distances: the same W, bit for bit, on both
// sides of the switch between the forms and over a perfect conductor.
TEST(FlatEarthAttenuation, OneGroundGivesTheSameValues) {
  for (double q_abs : {0.0, 0.05, 0.0999, 0.1, 0.1001, 0.5, 60.0})
    for (double degrees : {-135.0, -90.0, -45.0}) {
      const Complex q = std::polar(q_abs, degrees * std::numbers::pi / 180.0);
      const FlatEarthAttenuation over(q);
      for (double x : {0.0, 1e-9, 1e-3, 0.05, 0.2, 0.41293}) {
        const Complex W = over(x), expected = flat_earth_attenuation(q, x);
        EXPECT_EQ(W.real(), expected.real()) << "q " << q << ", x " << x;
        EXPECT_EQ(W.imag(), expected.imag()) << "q " << q << ", x " << x;
      }
    }
}

// Over a perfect conductor (q = 0) only the curvature is left: the series
// is whole there and continuous as q -> 0 (W moves by about sqrt(pi x) |q|);
// at x = 0 W is 1 for any q.
TEST(FlatEarthAttenuation, PerfectConductorAndZeroDistance) {
  for (double x : {0.0, 0.01, 0.41}) {
    const Complex at_zero = flat_earth_attenuation(0.0, x);
    ASSERT_TRUE(std::isfinite(at_zero.real()) && std::isfinite(at_zero.imag()))
        << x;
    EXPECT_LT(
        std::abs(flat_earth_attenuation(std::polar(1e-9, -2.0), x) - at_zero),
        1e-8)
        << x;
  }
  for (double q_abs : {0.0, 0.05, 0.5, 60.0})
    EXPECT_EQ(flat_earth_attenuation(std::polar(q_abs, -2.0), 0.0),
              Complex(1.0))
        << q_abs;
}

// F runs from 1 at u = 0 to -1/(2 u^2) far out (the 1/d^2 tail of the
// flat-earth ground wave), with u in the upper half plane.
TEST(SommerfeldNorton, LimitsOfTheFlatEarthFunction) {
  EXPECT_EQ(sommerfeld_norton(0.0), Complex(1.0));
  for (double angle : {1.6, 2.2, 3.1}) {
    const Complex u = std::polar(300.0, angle);
    EXPECT_LT(std::abs(sommerfeld_norton(u) * (-2.0 * u * u) - 1.0), 1e-4) << u;
  }
}

}  // namespace
}  // namespace looprange
