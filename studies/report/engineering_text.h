// Numbers as an engineer writes them in a table of results: four
// significant digits with the SI prefix their size calls for (13.56 MHz,
// 12.92 km, 353.3 mW), levels in dB to a tenth of a dB and never prefixed
// (60 dBuA/m), plain numbers and units that take no prefix (m3, deg) to
// four significant digits. The same text on every machine and in every
// locale.
#ifndef LOOPRANGE_STUDIES_REPORT_ENGINEERING_TEXT_H_
#define LOOPRANGE_STUDIES_REPORT_ENGINEERING_TEXT_H_

#include <string>
#include <string_view>

namespace looprange::studies {

// A value as its number and its unit, apart so that a table can align
// them: {"13.56", "MHz"}.
struct EngineeringText {
  std::string number;
  std::string unit;  // the unit with its prefix; empty for a plain number
};

// `value` in `unit` (a result column's or an input's unit: Hz, m, W,
// A/m, S/m take prefixes, nW is a plain unit that keeps its own; dB...
// units take none; any other unit is kept as it is). A value whose prefix
// would lie beyond a (1e-18) or E (1e18), or for metres beyond k, is
// written with an exponent in the plain unit ("5e-25 W"); zero is "0" in
// the plain unit; a rounded zero has no sign. NaN and infinities are
// "nan", "inf", "-inf" with the plain unit.
EngineeringText engineering_text(double value, std::string_view unit);

// "13.56 MHz"; the number alone for a plain number.
std::string engineering_string(double value, std::string_view unit);

// How wide the numbers of a table column are, sign and decimal point
// included, when they need no exponent: "-999.9".
inline constexpr int kEngineeringNumberWidth = 6;

// The widest unit text engineering_text() writes for `unit` with a number
// that needs no exponent: "MHz" for Hz (3), "dBuA/m" for dBuA/m (6).
int engineering_unit_width(std::string_view unit);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_ENGINEERING_TEXT_H_
