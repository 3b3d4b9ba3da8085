// log10, sqrt and pow for the interference model. They never stop the run:
// an argument outside a function's domain is reported on the error output
// ("log10: SING error") and a substitute value is returned, so the
// calculation goes on and the arithmetic that follows decides.
#ifndef LOOPRANGE_MODEL_MATH_FUNCTIONS_H_
#define LOOPRANGE_MODEL_MATH_FUNCTIONS_H_

#include "model/real.h"

namespace looprange {

// log10 of 0: "SING error"; of a negative number: "DOMAIN error"; both
// return minus the largest finite double.
Real log10(Real x);

// sqrt of a negative number: "DOMAIN error", returns 0.
Real sqrt(Real x);

// pow of a negative base with a non-integer exponent, or of a zero base with
// an exponent of zero or less: "DOMAIN error", returns 0. A result beyond
// the double range is the largest finite double with the result's sign,
// silently; one below it is what the C library gives (subnormal or 0).
Real pow(Real base, Real exponent);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_MATH_FUNCTIONS_H_
