// A value of a result as the writers take it, and numbers as the batch
// front end writes them, the same on every machine and in every locale: in
// full (CSV, JSON, messages) or rounded for reading (text output).
#ifndef LOOPRANGE_STUDIES_REPORT_VALUE_TEXT_H_
#define LOOPRANGE_STUDIES_REPORT_VALUE_TEXT_H_

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace looprange::studies {

// A quantity without a number: nothing in CSV and JSON, its text in text
// output, which carries the unit ("> 10000 km": a range beyond the end of
// the field curve).
struct NoNumber {
  std::string_view text;
};

// A code for scripts with its words for people: CSV and JSON write the code
// ("regime_40dB"), text the words ("ground wave, 40 dB/decade").
struct Named {
  std::string_view code;
  std::string_view words;
};

// Several texts (the codes of a result's notes): a JSON array of strings,
// in CSV and text the texts separated by blanks.
using TextList = std::span<const std::string_view>;

// A number, a whole number (a row number: written in full everywhere), a
// yes/no, a text, nothing where a quantity does not apply (E_1kW of an
// airborne receiver), a quantity without a number, a code with its words,
// or a list of texts. Texts are views: the result they belong to outlives
// the write.
using Value = std::variant<std::monostate, double, long, bool, std::string_view,
                           NoNumber, Named, TextList>;

// The texts of a list separated by blanks.
void append_joined(std::string& out, TextList texts);

// The shortest text that reads back to the same double: "0.1", "125000",
// "1e+20", "-3.5e-07".
void append_shortest(std::string& out, double value);
std::string shortest_text(double value);

// Six significant digits, without trailing zeros: fixed point from 1e-3 to
// below 1e9 ("94.2133", "13560000", "0.00125"), exponent form outside it
// ("3.84671e-12").
void append_readable(std::string& out, double value);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_VALUE_TEXT_H_
