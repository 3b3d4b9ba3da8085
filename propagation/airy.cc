#include "propagation/airy.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace looprange {
namespace {

using Complex = std::complex<double>;

constexpr double kAi0 = 0.35502805388781723926;            // Ai(0)
constexpr double kMinusAiPrime0 = 0.25881940379280679840;  // -Ai'(0)
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Ai and Ai' times exp(-log_scale), so that values far beyond the double
// range keep their ratio.
struct ScaledAiry {
  Complex ai;
  Complex ai_prime;
  Complex log_scale;
};

// Near the origin the Maclaurin series is used, further out the asymptotic
// expansions. The series loses about exp(|zeta| + max(Re zeta, 0)) of its
// precision to cancellation (zeta = 2/3 z^(3/2); Re zeta > 0 where Ai
// decays), the expansions cannot do better than about exp(-2|zeta|): the
// series is kept while 3|zeta| + max(Re zeta, 0) < 37, out to |z| = 6.96 on
// the left half plane and 5.72 on the positive real axis, where the two
// meet near 1e-11 and 3e-8.
//
// Here and below, magnitudes that are only compared are compared squared:
// std::abs of a complex number is glibc's hypot, a fifth of an evaluation
// when it was taken for every term.
bool use_maclaurin(Complex z) {
  if (std::norm(z) <= 5.5 * 5.5) return true;
  if (std::norm(z) >= 7.0 * 7.0) return false;
  const Complex zeta = (2.0 / 3.0) * z * std::sqrt(z);
  // 3|zeta| < 37 - max(Re zeta, 0), both sides squared.
  const double room = 37.0 - std::max(zeta.real(), 0.0);
  return room > 0.0 && 9.0 * std::norm(zeta) < room * room;
}

// Ai = Ai(0) f - (-Ai'(0)) g with the two series solutions of w'' = z w,
// f = sum 3^k (1/3)_k z^3k / (3k)!, g = sum 3^k (2/3)_k z^(3k+1) / (3k+1)!.
ScaledAiry maclaurin(Complex z) {
  const Complex z3 = z * z * z;
  Complex f_term = 1.0, g_term = z, fp_term = 0.5 * z * z, gp_term = 1.0;
  Complex f = f_term, g = g_term, fp = fp_term, gp = gp_term;
  for (int k = 1; k < 200; ++k) {
    const double k3 = 3.0 * k;
    f_term *= z3 / ((k3 - 1.0) * k3);
    g_term *= z3 / (k3 * (k3 + 1.0));
    // f' starts at k = 1 with z^2/2: its k-th term is fp_term after k-1 steps.
    fp_term *= z3 / (k3 * (k3 + 2.0));
    gp_term *= z3 / (k3 * (k3 - 2.0));
    f += f_term;
    g += g_term;
    fp += fp_term;
    gp += gp_term;
    // Stop once every term is far below the sums (only their overall size
    // counts: Ai is formed from them with cancellation anyway).
    const double terms = std::norm(f_term) + std::norm(g_term) +
                         std::norm(fp_term) + std::norm(gp_term);
    const double sums =
        std::norm(f) + std::norm(g) + std::norm(fp) + std::norm(gp);
    if (terms <= 1e-4 * kEpsilon * kEpsilon * sums) break;
  }
  return {kAi0 * f - kMinusAiPrime0 * g, kAi0 * fp - kMinusAiPrime0 * gp, 0.0};
}

// The coefficients of the asymptotic expansions:
// u_k = (2k+1)(2k+3)...(6k-1) / (216^k k!), v_k = -(6k+1)/(6k-1) u_k.
constexpr int kTerms = 40;
struct ExpansionCoefficients {
  std::array<double, kTerms> u{}, v{};
  constexpr ExpansionCoefficients() {
    u[0] = v[0] = 1.0;
    for (int k = 1; k < kTerms; ++k) {
      u[k] = u[k - 1] * (6.0 * k - 5.0) * (6.0 * k - 3.0) * (6.0 * k - 1.0) /
             ((2.0 * k - 1.0) * 216.0 * k);
      v[k] = -(6.0 * k + 1.0) / (6.0 * k - 1.0) * u[k];
    }
  }
};
constexpr ExpansionCoefficients kCoefficients;

// The sums sum (sign)^k c_k zeta^-k of the expansions, split into even and
// odd k, stopped at the smallest term (the expansions diverge).
struct ExpansionSums {
  Complex u_even, u_odd, v_even, v_odd;
};
ExpansionSums expansion_sums(Complex zeta) {
  const Complex inverse = 1.0 / zeta;
  ExpansionSums sums{1.0, 0.0, 1.0, 0.0};
  Complex power = 1.0;
  double previous_squared = INFINITY;
  for (int k = 1; k < kTerms; ++k) {
    power *= inverse;
    const Complex u_term = kCoefficients.u[k] * power;
    const Complex v_term = kCoefficients.v[k] * power;
    const double size_squared = std::max(std::norm(u_term), std::norm(v_term));
    if (size_squared >= previous_squared) break;
    previous_squared = size_squared;
    if (k % 2 == 0) {
      sums.u_even += u_term;
      sums.v_even += v_term;
    } else {
      sums.u_odd += u_term;
      sums.v_odd += v_term;
    }
    if (size_squared <= (0.25 * kEpsilon) * (0.25 * kEpsilon)) break;
  }
  return sums;
}

// |arg z| <= 2pi/3, where Ai decays or grows like exp(-zeta):
// Ai ~ exp(-zeta) / (2 sqrt(pi) z^(1/4)) sum (-1)^k u_k zeta^-k,
// Ai' ~ -z^(1/4) exp(-zeta) / (2 sqrt(pi)) sum (-1)^k v_k zeta^-k.
ScaledAiry exponential_expansion(Complex z) {
  const Complex root4 = std::sqrt(std::sqrt(z));
  const Complex zeta = (2.0 / 3.0) * z * std::sqrt(z);
  const ExpansionSums s = expansion_sums(zeta);
  const double c = 0.5 / std::sqrt(std::numbers::pi);
  return {c * (s.u_even - s.u_odd) / root4, -c * root4 * (s.v_even - s.v_odd),
          -zeta};
}

// |arg(-z)| < pi/3, where Ai oscillates: with w = -z, a = zeta - pi/4,
// Ai ~ (cos a sum(-1)^k u_2k zeta^-2k + sin a sum(-1)^k u_2k+1 zeta^-2k-1)
//      / (sqrt(pi) w^(1/4)),
// Ai' ~ w^(1/4) (sin a sum(-1)^k v_2k zeta^-2k
//                - cos a sum(-1)^k v_2k+1 zeta^-2k-1) / sqrt(pi).
// The alternating signs of the even and odd sums come from the powers of
// zeta^-2 taken with the sign of i^2; cos a and sin a are scaled by the
// larger of exp(+-ia).
ScaledAiry oscillatory_expansion(Complex z) {
  using namespace std::complex_literals;
  const Complex w = -z;
  const Complex root4 = std::sqrt(std::sqrt(w));
  const Complex zeta = (2.0 / 3.0) * w * std::sqrt(w);
  const Complex a = zeta - std::numbers::pi / 4.0;
  // With zeta -> i zeta the plain sums of the exponential expansion give the
  // alternating ones: sum u_k (i/zeta)^k splits into even and odd parts.
  const ExpansionSums s = expansion_sums(-1i * zeta);
  const Complex u_even = s.u_even, u_odd = -1i * s.u_odd;
  const Complex v_even = s.v_even, v_odd = -1i * s.v_odd;
  Complex cos_a, sin_a, log_scale;
  if (a.imag() > 0.0) {
    const Complex e = std::exp(2.0i * a);
    cos_a = 0.5 * (1.0 + e);
    sin_a = 0.5i * (1.0 - e);
    log_scale = -1i * a;
  } else {
    const Complex e = std::exp(-2.0i * a);
    cos_a = 0.5 * (1.0 + e);
    sin_a = -0.5i * (1.0 - e);
    log_scale = 1i * a;
  }
  const double c = 1.0 / std::sqrt(std::numbers::pi);
  return {c * (cos_a * u_even + sin_a * u_odd) / root4,
          c * root4 * (sin_a * v_even - cos_a * v_odd), log_scale};
}

ScaledAiry scaled_airy(Complex z) {
  if (use_maclaurin(z)) return maclaurin(z);
  // |arg z| <= 2pi/3 is Re z >= -|z|/2, or |Im z| >= -sqrt(3) Re z (no
  // square to overflow).
  if (z.real() >= 0.0 || std::abs(z.imag()) >= -std::numbers::sqrt3 * z.real())
    return exponential_expansion(z);
  return oscillatory_expansion(z);
}

}  // namespace

AiryValues airy(std::complex<double> z) {
  const ScaledAiry s = scaled_airy(z);
  if (s.log_scale == 0.0) return {s.ai, s.ai_prime};
  const Complex scale = std::exp(s.log_scale);
  return {s.ai * scale, s.ai_prime * scale};
}

AiryValues airy_scaled(std::complex<double> z) {
  const ScaledAiry s = scaled_airy(z);
  return {s.ai, s.ai_prime};
}

namespace {

// The zeros from their asymptotic expansions (a_s = -T(3pi(4s-1)/8),
// a'_s = -U(3pi(4s-3)/8)), refined by Newton's method with Ai'' = z Ai.
double refine_ai_zero(double x) {
  for (int i = 0; i < 20; ++i) {
    const AiryValues v = airy(x);
    const double step = v.ai.real() / v.ai_prime.real();
    x -= step;
    if (std::abs(step) <= 4.0 * kEpsilon * std::abs(x)) break;
  }
  return x;
}
double refine_ai_prime_zero(double x) {
  for (int i = 0; i < 20; ++i) {
    const AiryValues v = airy(x);
    const double step = v.ai_prime.real() / (x * v.ai.real());
    x -= step;
    if (std::abs(step) <= 4.0 * kEpsilon * std::abs(x)) break;
  }
  return x;
}
double ai_zero_estimate(int s) {
  const double t = 3.0 * std::numbers::pi * (4.0 * s - 1.0) / 8.0;
  const double t2 = 1.0 / (t * t);
  return -std::cbrt(t * t) * (1.0 + t2 * (5.0 / 48.0 - t2 * 5.0 / 36.0));
}
double ai_prime_zero_estimate(int s) {
  const double t = 3.0 * std::numbers::pi * (4.0 * s - 3.0) / 8.0;
  const double t2 = 1.0 / (t * t);
  // For s = 1 the expansion barely converges: its first two terms suffice.
  if (s == 1) return -std::cbrt(t * t) * (1.0 - t2 * 7.0 / 48.0);
  return -std::cbrt(t * t) * (1.0 - t2 * (7.0 / 48.0 - t2 * 35.0 / 288.0));
}

// The zeros are needed again for every ground and frequency: the first
// ones are worked out once.
constexpr int kTabulatedZeros = 256;
struct ZeroTable {
  std::array<double, kTabulatedZeros> ai{}, ai_prime{};
  ZeroTable() {
    for (int s = 1; s <= kTabulatedZeros; ++s) {
      ai[s - 1] = refine_ai_zero(ai_zero_estimate(s));
      ai_prime[s - 1] = refine_ai_prime_zero(ai_prime_zero_estimate(s));
    }
  }
};
const ZeroTable& zero_table() {
  static const ZeroTable table;
  return table;
}

}  // namespace

double airy_ai_zero(int s) {
  if (s < 1) return NAN;
  if (s <= kTabulatedZeros) return zero_table().ai[s - 1];
  return refine_ai_zero(ai_zero_estimate(s));
}

double airy_ai_prime_zero(int s) {
  if (s < 1) return NAN;
  if (s <= kTabulatedZeros) return zero_table().ai_prime[s - 1];
  return refine_ai_prime_zero(ai_prime_zero_estimate(s));
}

}  // namespace looprange
