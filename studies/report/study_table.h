// The text table of a study (batch, sweep), for people: a line of column
// keys, then a line a row, each number in engineering form with its unit in
// the cell (13.56 MHz, 12.92 km, 60 dBuA/m). Widths are fixed by the
// columns alone, so that rows are written as they are computed: numbers
// right-aligned with their units in a column of their own, texts and
// yes/no left-aligned, "-" where a value does not apply. A value wider
// than its column pushes the rest of its line to the right.
#ifndef LOOPRANGE_STUDIES_REPORT_STUDY_TABLE_H_
#define LOOPRANGE_STUDIES_REPORT_STUDY_TABLE_H_

#include <span>
#include <string>
#include <string_view>

#include "studies/report/value_text.h"

namespace looprange::studies {

enum class CellKind {
  count,   // a whole number in full: the row number
  number,  // engineering form in the column's unit
  text,    // texts, yes/no and lists of texts
};

struct StudyColumn {
  std::string_view key;
  CellKind kind = CellKind::text;
  std::string_view unit;  // of a number column; empty for plain numbers
  int width = 0;          // of the whole cell
  int unit_width = 0;     // of the unit part of a number cell
};

// A column wide enough for its key, for every number in engineering form
// without an exponent, and for texts of `text_width` (texts, and numbers'
// texts such as "> 10000 km").
StudyColumn study_column(std::string_view key, CellKind kind,
                         std::string_view unit = "", int text_width = 0);

// The line of keys.
void append_study_header(std::string& out,
                         std::span<const StudyColumn> columns);

// One row: a value for each column.
void append_study_row(std::string& out, std::span<const StudyColumn> columns,
                      std::span<const Value> values);

// A row without result: the values of its first columns (the row number
// and its labels), then "error: " and the message.
void append_study_error(std::string& out, std::span<const StudyColumn> columns,
                        std::span<const Value> values,
                        std::string_view message);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_STUDY_TABLE_H_
