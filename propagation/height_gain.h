// The height-gain of an antenna above the ground in the ground wave: Fock's
// reduced height, his height-gain function of a mode of the residue series,
// and its first two terms, the factor of the flat-earth formula.
//
// With w(t) = Ai(t e^(-2pi i/3)) (up to a constant) and t_s a root of
// w'(t) = q w(t), mode s is raised by
//   H_s(y) = w(t_s - y) / w(t_s) = 1 - q y + t_s y^2 / 2 - ...,
// y = k h / nu the reduced height (nu = (k a_e / 2)^(1/3)); the flat-earth
// formula takes g(y) = 1 - q y, the same for every mode.
#ifndef LOOPRANGE_PROPAGATION_HEIGHT_GAIN_H_
#define LOOPRANGE_PROPAGATION_HEIGHT_GAIN_H_

#include <complex>

namespace looprange {

// Fock's reduced height of an antenna height_m above the ground:
// k h / nu, k in rad/m.
double reduced_height(double k_per_m, double nu, double height_m);

// g(y) = 1 - q y; exactly 1 at y = 0.
std::complex<double> flat_earth_height_gain(std::complex<double> q, double y);

// H_s(y) for the root t of w' = q w, from its Taylor series about t,
//   H = sum c_n (-y)^n, c_0 = 1, c_1 = q,
//   (n + 2)(n + 1) c_(n+2) = t c_n + c_(n-1)
// (Airy's equation w'' = t w and w' = q w at the root), summed until its
// terms fall below the last bit. No Airy function is called, so the
// relative accuracy is that of t even where w(t) is all but zero (poor
// ground at HF). Exactly 1 at y = 0.
std::complex<double> mode_height_gain(std::complex<double> q,
                                      std::complex<double> t, double y);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_HEIGHT_GAIN_H_
