// Text output for people: aligned columns, every number rounded to six
// significant digits and followed (or headed) by its unit, yes/no for
// flags, "-" where a quantity does not apply, a quantity without a number
// as its text, a list of texts separated by blanks.
#ifndef LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_

#include <span>
#include <string>
#include <string_view>

#include "studies/report/value_text.h"

namespace looprange::studies {

void append_text_value(std::string& out, const Value& value);

// One line of a single result: the label (left, padded), the value (right
// aligned in a fixed column) and its unit.
//   "Interference range (d_interference)          94.2133 m"
void append_text_line(std::string& out, std::string_view label,
                      const Value& value, std::string_view unit);

// A column of a table of results. A value wider than the column pushes the
// rest of its line to the right; widths are chosen so that this is rare.
struct TextColumn {
  std::string_view key;
  std::string_view unit;  // shown as [unit] under the key; may be empty
  int width;
  bool left_aligned;  // texts; numbers and flags are right-aligned
};

// Two header lines: the keys, then the units.
void append_text_table_header(std::string& out,
                              std::span<const TextColumn> columns);
void append_text_table_row(std::string& out,
                           std::span<const TextColumn> columns,
                           std::span<const Value> values);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_
