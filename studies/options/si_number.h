// Numbers as a user types them in an option or a scenario file: a decimal
// number with an optional SI prefix letter that scales it, as in "125k" or
// "13.56M" (Hz), "10m" (10 mS/m as S/m), and optionally the value's unit
// ("13.56MHz", "3 km").
//
// Which bare prefixes a value takes is up to its caller: none on a dB
// level, and none but "k" on a distance, where a lone "m" is the metre.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SI_NUMBER_H_
#define LOOPRANGE_STUDIES_OPTIONS_SI_NUMBER_H_

#include <string_view>

#include "studies/messages/checked.h"

namespace looprange::studies {

// The decimal mark a number may have: the point, or the point and the
// comma alike, as in a scenario file written by a spreadsheet where the
// comma is the decimal mark ("13,56M", "0,5"), whose fields are then
// separated by semicolons or tabs.
enum class DecimalMark { point, point_or_comma };

// Reads `text` (blanks around it are ignored): an optional sign, digits with
// an optional decimal mark (`mark`), an optional exponent (e or E, optional
// sign, digits), then at most one letter of `prefixes` from p n u m k M G. The
// prefix shifts the decimal exponent before rounding, so "13.56M" is exactly
// the double nearest 13560000. Infinities, NaN, hexadecimal and numbers
// beyond the range of a double are refused, the reason saying why: "'12x'
// is not a number".
//
// A value with a `unit` ("Hz", "m", "dBuA/m") may end in it, after a blank
// or not, as engineers write it: in any case when it is longer than a
// letter ("MHz", "khz", "dBµA/m"), with any prefix but on a dB level ("10mm"
// is 0.01 m; "K" is kilo too). Written out, the unit says what a lone "m"
// cannot, so `prefixes` limits only a prefix without it; a bare "m" after a
// distance is the metre. Another unit is refused with the one the value
// takes: "'3kHz': kHz is not a unit of this value, which takes metres (m)".
Checked<double> parse_si_number(std::string_view text,
                                std::string_view prefixes,
                                std::string_view unit = {},
                                DecimalMark mark = DecimalMark::point);

// Whether `written` is `unit` as engineers write it: micro as u or as the
// Greek letter, and any case on a unit of more than one letter ("hz" and
// "dBµA/m" are Hz and dBuA/m; "M" is not m).
bool is_written_unit(std::string_view written, std::string_view unit);

// How messages name a unit: "metres (m)", "hertz (Hz)", "dBuA/m".
std::string unit_words(std::string_view unit);

// The power of ten a prefix letter of p n u m k M G stands for; 0 for any
// other character.
int si_prefix_exponent(char letter);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SI_NUMBER_H_
