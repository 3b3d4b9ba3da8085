// The Airy function Ai and its derivative for complex arguments, written for
// the residue series of the ground-wave model, which needs some 400
// evaluations per ground and frequency: Arb's acb_hypgeom_airy takes 15 to
// 30 us a call here, this under 0.5 us. Accuracy (checked against Arb in
// airy_test.cc): a relative error below 1e-10 over the left half plane,
// where the roots of the model lie, below 5e-8 elsewhere.
#ifndef LOOPRANGE_PROPAGATION_AIRY_H_
#define LOOPRANGE_PROPAGATION_AIRY_H_

#include <complex>

namespace looprange {

struct AiryValues {
  std::complex<double> ai;        // Ai(z)
  std::complex<double> ai_prime;  // Ai'(z)
};

// Ai(z) and Ai'(z). Where they leave the double range (|z| beyond about 100
// away from the negative real axis) the result is infinite or zero.
AiryValues airy(std::complex<double> z);

// Ai(z) and Ai'(z) times one common nonzero factor, finite for any finite
// z (the factor keeps them in the double range): for their ratios.
AiryValues airy_scaled(std::complex<double> z);

// The s-th zero (s >= 1) of Ai and of Ai' on the negative real axis:
// a_1 = -2.338107..., a'_1 = -1.018793... s = 0 returns NaN.
double airy_ai_zero(int s);
double airy_ai_prime_zero(int s);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AIRY_H_
