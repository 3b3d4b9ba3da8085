// The hand-written Airy functions against Arb's (acb_hypgeom_airy, 128-bit).
#include "propagation/airy.h"

#include <arb_fpwrap.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "propagation/arb_airy_test_support.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

double relative_error(Complex value, Complex reference) {
  return std::abs(value - reference) / std::abs(reference);
}

// Over the left half plane, where the roots of the residue series lie, the
// series and the expansions meet near |z| = 7 with about 1e-11 to spare; on
// the right, where Ai decays, they cannot do better than about 3e-8 at
// |z| = 5.7.
TEST(Airy, AgreesWithArbOverThePlane) {
  for (double r :
       {0.3, 1.0, 2.5, 4.0, 5.6, 5.8, 6.9, 7.1, 9.0, 15.0, 40.0, 90.0}) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Complex z = std::polar(r, degrees * std::numbers::pi / 180.0);
      const AiryValues v = airy(z);
      const AiryValues reference = arb_airy(z);
      const double tolerance = z.real() <= 1e-9 ? 1e-10 : 5e-8;
      EXPECT_LT(relative_error(v.ai, reference.ai), tolerance) << z;
      EXPECT_LT(relative_error(v.ai_prime, reference.ai_prime), tolerance) << z;
    }
  }
}

// Far out Ai leaves the double range, but the scaled pair keeps the ratio.
TEST(Airy, ScaledValuesKeepTheRatioBeyondTheDoubleRange) {
  for (double r : {3.0, 50.0, 150.0, 400.0})
    for (double angle : {0.0, 1.0, 2.0, 2.9, -2.9, -1.5}) {
      const Complex z = std::polar(r, angle);
      const AiryValues v = airy_scaled(z);
      const Complex reference = arb_airy(z, true).ai_prime;
      EXPECT_LT(relative_error(v.ai_prime / v.ai, reference), 1e-10) << z;
    }
}

TEST(Airy, ZerosAgreeWithArb) {
  for (int s : {1, 2, 3, 4, 5, 6, 10, 100, 256, 257, 300}) {
    double ai_zero = 0, ai_prime_zero = 0;
    ASSERT_EQ(arb_fpwrap_double_airy_ai_zero(&ai_zero, s, 0), FPWRAP_SUCCESS);
    ASSERT_EQ(arb_fpwrap_double_airy_ai_prime_zero(&ai_prime_zero, s, 0),
              FPWRAP_SUCCESS);
    EXPECT_NEAR(airy_ai_zero(s), ai_zero, 1e-13 * std::abs(ai_zero)) << s;
    EXPECT_NEAR(airy_ai_prime_zero(s), ai_prime_zero,
                1e-13 * std::abs(ai_prime_zero))
        << s;
  }
  EXPECT_TRUE(std::isnan(airy_ai_zero(0)));
  EXPECT_TRUE(std::isnan(airy_ai_prime_zero(-1)));
}

}  // namespace
}  // namespace looprange
