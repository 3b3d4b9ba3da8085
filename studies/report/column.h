// A column of the tool's output: how every writer (record_writer.h) names,
// shows and chooses it. The same type describes a result's columns, a
// study's row number and labels, and the items of groundwave and noise.
#ifndef LOOPRANGE_STUDIES_REPORT_COLUMN_H_
#define LOOPRANGE_STUDIES_REPORT_COLUMN_H_

#include <string_view>

namespace looprange::studies {

enum class ColumnKind {
  number,  // engineering form with its unit in text, full precision else
  count,   // a whole number written in full: a row number
  flag,    // yes/no in text, true/false else
  text,    // a text, a code with its words, or a list of texts
};

// What a column is to a row of a study.
enum class ColumnRole {
  value,  // a value of the result
  label,  // names the row (a batch file's carried texts): an error row
          // keeps it
  row,    // the row number: a label that --columns cannot leave out;
          // first unless it places it
  error,  // why the row has no result; CSV's column (empty on a result
          // row, last unless --columns places it), JSON's key of an error
          // row only; text writes "error: " and the message instead
};

struct Column {
  std::string_view key;         // CSV header and JSON key; text tables' heading
  std::string_view label = {};  // for people: "Frequency" in "Frequency (freq)"
  std::string_view unit = {};   // of a number; empty for a plain number
  ColumnKind kind = ColumnKind::text;
  // The widest usual text of the column, for text tables: of a text, or of
  // a number column's quantity without a number ("> 10000 km"). Number
  // widths follow from the unit.
  int text_width = 0;
  ColumnRole role = ColumnRole::value;
  // Shown in text unless --columns or --all chooses the columns.
  bool in_text = true;
  // A column of CSV and JSON, which --columns and --all choose from; a
  // column that is not is text's alone (a study's varying inputs).
  bool in_data = true;
  // The same in every record: a text table shows it once, as a line above
  // the table, from the first record.
  bool shared = false;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_COLUMN_H_
