// Test support: Arb's Airy functions (acb_hypgeom_airy, 128-bit), the
// reference the model's own Airy functions and height gains are checked
// against.
#ifndef LOOPRANGE_PROPAGATION_ARB_AIRY_TEST_SUPPORT_H_
#define LOOPRANGE_PROPAGATION_ARB_AIRY_TEST_SUPPORT_H_

#include <acb_hypgeom.h>

#include <complex>
#include <numbers>

#include "propagation/airy.h"

namespace looprange {

inline std::complex<double> arb_to_complex(const acb_t value) {
  return {arf_get_d(arb_midref(acb_realref(value)), ARF_RND_NEAR),
          arf_get_d(arb_midref(acb_imagref(value)), ARF_RND_NEAR)};
}

// Ai and Ai' from Arb; with `ratio`, Ai'/Ai in place of Ai' (formed before
// the conversion to double, which may underflow or overflow).
inline AiryValues arb_airy(std::complex<double> z, bool ratio = false) {
  acb_t ai, ai_prime, arg;
  acb_init(ai);
  acb_init(ai_prime);
  acb_init(arg);
  acb_set_d_d(arg, z.real(), z.imag());
  acb_hypgeom_airy(ai, ai_prime, nullptr, nullptr, arg, 128);
  if (ratio) acb_div(ai_prime, ai_prime, ai, 128);
  const AiryValues v{arb_to_complex(ai), arb_to_complex(ai_prime)};
  acb_clear(ai);
  acb_clear(ai_prime);
  acb_clear(arg);
  return v;
}

// w(t) = Ai(t e^(-2 pi i / 3)), the function whose roots the residue
// series' modes are, from Arb.
inline std::complex<double> arb_w(std::complex<double> t) {
  return arb_airy(t * std::polar(1.0, -2.0 * std::numbers::pi / 3.0)).ai;
}

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_ARB_AIRY_TEST_SUPPORT_H_
