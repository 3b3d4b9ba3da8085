// Numbers as a user types them in an option or a scenario file: a decimal
// number with an optional SI prefix letter that scales it, as in "125k" or
// "13.56M" (Hz), "10m" (10 mS/m as S/m).
//
// Which prefixes a value takes is up to its caller: none on a dB level, and
// none but "k" on a distance, where "10m" would be read as 10 millimetres
// by the program and as 10 metres by its user.
#ifndef LOOPRANGE_BATCH_INPUT_SI_NUMBER_H_
#define LOOPRANGE_BATCH_INPUT_SI_NUMBER_H_

#include <string_view>

#include "batch/input/checked.h"

namespace looprange::batch {

// Reads `text` (blanks around it are ignored): an optional sign, digits with
// an optional decimal point, an optional exponent (e or E, optional sign,
// digits), then at most one letter of `prefixes` from p n u m k M G. The
// prefix shifts the decimal exponent before rounding, so "13.56M" is exactly
// the double nearest 13560000. Infinities, NaN, hexadecimal and numbers
// beyond the range of a double are refused, the reason saying why: "'12x'
// is not a number".
Checked<double> parse_si_number(std::string_view text,
                                std::string_view prefixes);

// The power of ten a prefix letter of p n u m k M G stands for; 0 for any
// other character.
int si_prefix_exponent(char letter);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_SI_NUMBER_H_
