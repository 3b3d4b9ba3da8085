#include "propagation/flat_earth_attenuation.h"

#include <cerf.h>

#include <array>
#include <cmath>
#include <numbers>

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

const double kSqrtPi = std::sqrt(std::numbers::pi);
const Complex kEighthTurn = std::polar(1.0, std::numbers::pi / 4.0);

// Below this |q| the power series replaces the correction form.
constexpr double kSeriesBelowQ = 0.1;

// Faddeeva w(z) = exp(-z^2) erfc(-iz). libcerf speaks C99 complex; the
// conversion is kept here so the rest of the file stays standard C++.
Complex faddeeva(Complex z) {
  __extension__ double _Complex cz;
  __extension__ __real__ cz = z.real();
  __extension__ __imag__ cz = z.imag();
  __extension__ const double _Complex r = w_of_z(cz);
  return {__extension__ __real__ r, __extension__ __imag__ r};
}

// The correction form from e^(i pi/4) q, 4 q^3 and 4 q^6.
Complex corrected(Complex eighth_turn_q, Complex four_q3, Complex four_q6,
                  double x) {
  // sqrt(p) = v; with arg q in [-3pi/4, -pi/4] v is the principal root of p.
  const Complex v = eighth_turn_q * std::sqrt(x);
  const Complex p = v * v;
  const Complex F = sommerfeld_norton(-v);
  const Complex i_sqrt_pi_p = 1i * kSqrtPi * v;
  const Complex first = (1.0 - i_sqrt_pi_p - (1.0 + 2.0 * p) * F) / four_q3;
  const Complex second = (1.0 - i_sqrt_pi_p * (1.0 - p) - 2.0 * p +
                          5.0 / 6.0 * p * p + (p * p / 2.0 - 1.0) * F) /
                         four_q6;
  return F + first + second;
}

}  // namespace

std::complex<double> sommerfeld_norton(std::complex<double> u) {
  return 1.0 + 1i * kSqrtPi * u * faddeeva(u);
}

std::complex<double> curvature_correction(std::complex<double> q, double x) {
  const Complex q3 = q * q * q;
  return corrected(kEighthTurn * q, 4.0 * q3, 4.0 * q3 * q3, x);
}

std::complex<double> curvature_power_series(std::complex<double> q, double x) {
  // With v = q y: v^n / q^3k = q^(n-3k) y^n.
  const Complex y = kEighthTurn * std::sqrt(x);
  const Complex v = q * y;
  std::array<Complex, 10> yn{1.0}, qn{1.0}, vn{1.0};
  for (int n = 1; n < 10; ++n) {
    yn[n] = yn[n - 1] * y;
    qn[n] = qn[n - 1] * q;
    vn[n] = vn[n - 1] * v;
  }
  const double s = kSqrtPi;
  const Complex terms[] = {
      1.0,
      -1i * s * vn[1],
      -2.0 * vn[2],
      1i * s * (vn[3] + yn[3] / 4.0),
      4.0 / 3.0 * (vn[4] + qn[1] * yn[4] / 2.0),
      -1i * (s / 4.0) * (vn[5] + 3.0 / 4.0 * qn[2] * yn[5]),
      -8.0 / 15.0 * (vn[6] + qn[3] * yn[6] + 7.0 / 32.0 * yn[6]),
      1i * (s / 6.0) *
          (vn[7] + 5.0 / 4.0 * qn[4] * yn[7] + 27.0 / 32.0 * qn[1] * yn[7]),
      16.0 / 105.0 *
          (vn[8] + 3.0 / 2.0 * qn[5] * yn[8] + 27.0 / 32.0 * qn[2] * yn[8]),
      -1i * (s / 24.0) *
          (vn[9] + 7.0 / 4.0 * qn[6] * yn[9] + 5.0 / 4.0 * qn[3] * yn[9] +
           21.0 / 64.0 * yn[9]),
  };
  Complex sum = 0.0;
  for (int n = 9; n >= 0; --n) sum += terms[n];
  return sum;
}

std::complex<double> flat_earth_attenuation(std::complex<double> q, double x) {
  return std::abs(q) > kSeriesBelowQ ? curvature_correction(q, x)
                                     : curvature_power_series(q, x);
}

FlatEarthAttenuation::FlatEarthAttenuation(std::complex<double> q)
    : q_(q),
      power_series_(!(std::abs(q) > kSeriesBelowQ)),
      eighth_turn_q_(kEighthTurn * q),
      four_q3_(4.0 * (q * q * q)),
      four_q6_(four_q3_ * (q * q * q)) {}

std::complex<double> FlatEarthAttenuation::operator()(double x) const {
  return power_series_ ? curvature_power_series(q_, x)
                       : corrected(eighth_turn_q_, four_q3_, four_q6_, x);
}

}  // namespace looprange
