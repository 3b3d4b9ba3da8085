// Number conversions of the report lines: fixed point (%W.Pf) and exponent
// form (%W.Pe), the same on every machine and independent of the C locale.
#ifndef LOOPRANGE_TEXTIO_NUMBER_FORMAT_H_
#define LOOPRANGE_TEXTIO_NUMBER_FORMAT_H_

#include <string>

namespace looprange {

// Both conversions round twice: first to 16 significant digits (correctly
// rounded), then that decimal half away from zero at the last digit shown,
// so 0.15 with one decimal shows 0.2 and 2.5 with none shows 3.
// The value zero, +0 and -0 alike, is shown without a sign; a negative value
// that rounds to zero keeps its sign (-0.04 with %5.1f is " -0.0").
// Results are right-aligned in at least `width` characters; a longer number
// widens the field and is never cut. Values must be finite.

// Appends `value` in fixed point with `precision` decimals; a large value
// is written in full, however many digits that takes.
void append_fixed(std::string& out, double value, int width, int precision);

// Appends `value` as one digit, `precision` decimals, then e, the exponent's
// sign and at least three exponent digits: 4.23e-5 with %7.1e is 4.2e-005.
void append_exponent(std::string& out, double value, int width, int precision);

std::string format_fixed(double value, int width, int precision);
std::string format_exponent(double value, int width, int precision);

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_NUMBER_FORMAT_H_
