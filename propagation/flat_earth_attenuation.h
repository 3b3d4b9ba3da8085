// The ground-wave attenuation factor W at short range: the flat-earth
// Sommerfeld-Norton function F with a correction for the earth's curvature
// (two terms of the small-curvature expansion), for Fock's normalised
// distance x up to about 0.41, beyond which the residue series takes over.
//
// Everything follows from q, the normalised surface impedance, and x: the
// numerical distance is p = i q^2 x and u = -sqrt(p) = -e^(i pi/4) q sqrt(x).
#ifndef LOOPRANGE_PROPAGATION_FLAT_EARTH_ATTENUATION_H_
#define LOOPRANGE_PROPAGATION_FLAT_EARTH_ATTENUATION_H_

#include <complex>

namespace looprange {

// F = 1 + i sqrt(pi) u w(u), w the Faddeeva function, for u with
// Im u >= 0 (where w is bounded): 1 at u = 0, -1/(2 u^2) far out.
std::complex<double> sommerfeld_norton(std::complex<double> u);

// W at x >= 0: the correction form for |q| > 0.1, the power series below,
// where the corrections cancel badly.
std::complex<double> flat_earth_attenuation(std::complex<double> q, double x);

// flat_earth_attenuation(q, x) at any number of distances over one ground,
// what depends on q alone (the form, q^3, q^6) worked out once: the same
// values, bit for bit, in less time.
class FlatEarthAttenuation {
 public:
  explicit FlatEarthAttenuation(std::complex<double> q);

  std::complex<double> operator()(double x) const;

 private:
  std::complex<double> q_;
  bool power_series_;
  // For the correction form: e^(i pi/4) q, 4 q^3, 4 q^6.
  std::complex<double> eighth_turn_q_, four_q3_, four_q6_;
};

// The two forms, each for any q and x >= 0 (the correction form divides by
// q^3 and q^6, so q = 0 gives NaN there):
//   W = F + [1 - i sqrt(pi p) - (1 + 2p) F] / (4 q^3)
//         + [1 - i sqrt(pi p)(1 - p) - 2p + 5/6 p^2 + (p^2/2 - 1) F] / (4 q^6)
std::complex<double> curvature_correction(std::complex<double> q, double x);
//   W = sum_{n=0..9} A_n v^n, v = e^(i pi/4) q sqrt(x), the A_n holding
//   powers of 1/q^3 that the powers of v make whole, so q = 0 is allowed.
std::complex<double> curvature_power_series(std::complex<double> q, double x);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_FLAT_EARTH_ATTENUATION_H_
