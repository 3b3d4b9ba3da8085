// Which units take SI prefixes, and which prefixes, in one table: tables of
// results (engineering_text.h) write 13.56 MHz, 12.92 km and 353.3 mW;
// chart axes (charts/chart_units.h) scale frequencies to kHz or MHz and
// small conductivities to mS/m, and leave every other unit as it is. Levels
// in dB, degrees, m3 and plain numbers take no prefix anywhere.
#ifndef LOOPRANGE_STUDIES_REPORT_UNIT_PREFIXES_H_
#define LOOPRANGE_STUDIES_REPORT_UNIT_PREFIXES_H_

#include <string_view>

namespace looprange::studies {

struct PrefixedUnit {
  std::string_view unit;     // as the results and the inputs name it: "Hz"
  std::string_view written;  // the unit a prefix is written before: "Hz"
  int shift;                 // the decimal exponent of `unit` in `written`
  // Tables: the exponent of the largest prefix (distances stop at km, as
  // engineers write 12000 km, not 12 Mm), and the exponent of the value
  // from which it is written with an exponent instead ("5e+09 m").
  int largest_prefix;
  int exponent_form_from;
  // Charts: the prefix letters an axis may use; none, the unit as it is.
  std::string_view chart_prefixes;
};

// The unit's entry; nullptr for a unit that takes no prefix.
const PrefixedUnit* prefixed_unit(std::string_view unit);

// The SI prefixes, one every third power of ten from a (1e-18) to E
// (1e18); micro is written u.
inline constexpr int kSmallestPrefix = -18;
inline constexpr int kLargestPrefix = 18;

// The prefix of a multiple of 3 from kSmallestPrefix to kLargestPrefix:
// "k" for 3, "" for 0, "u" for -6.
std::string_view prefix_of(int exponent);

// The exponent of a prefix letter of prefix_of(); 0 for any other.
int exponent_of(char prefix);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_UNIT_PREFIXES_H_
