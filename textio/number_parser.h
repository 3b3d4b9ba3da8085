// Turns a numeric reply into a double, the way a radio engineer types
// numbers at the console: "125", "-3.5", "1e3", "1d3", "12 dB".
#ifndef LOOPRANGE_TEXTIO_NUMBER_PARSER_H_
#define LOOPRANGE_TEXTIO_NUMBER_PARSER_H_

#include <string_view>

namespace looprange {

// Converts the leading decimal number of `reply`, after any white space:
// an optional sign, digits with an optional point (at least one digit on
// either side of it), and an optional exponent: e, E, d or D, an optional
// sign and digits; an exponent letter without digits counts as exponent 0.
// Whatever follows the number is ignored; a reply without one is 0.
// Only the first 18 significant digits count, the rest are taken as zeros;
// the result is the correctly rounded double. Beyond the double range the
// result is plus or minus the largest finite double; a value too small for
// a double, or all zero, is plus zero. Never infinite, never NaN.
double parse_number(std::string_view reply);

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_NUMBER_PARSER_H_
