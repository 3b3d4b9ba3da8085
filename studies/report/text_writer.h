// Text output, for people. Every number is in engineering form with its
// unit (engineering_text.h: 13.56 MHz, 12.92 km, 60 dBuA/m), a row number
// in full, yes/no for flags, texts and codes' words as they are with their
// control bytes escaped (\r, \x1b: nothing a terminal would act on), a list
// of texts separated by blanks.
//
// A single result is a line a column, its label and key, the value right-
// aligned and its unit:
//   "Interference range (d_interference)               93.57 m"
// leaving out what does not apply and lists (the codes of the notes, whose
// sentences end the output). The rows of a study are a table: a line of
// keys, then a line a row, "-" where a value does not apply and "error: "
// with the message after the row number and labels of a row without
// result; the columns shared by every row come first, once, as the lines
// of a single result. Widths are fixed by the columns alone, so that rows
// are written as they are computed: numbers right-aligned with their units
// in a column of their own, texts and yes/no left-aligned. A value wider
// than its column pushes the rest of its line to the right.
#ifndef LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/report/record_writer.h"

namespace looprange::studies {

class TextRecords : public RecordWriter {
 public:
  TextRecords(TextOutput& out, const OutputChoice& choice, RecordCount count)
      : RecordWriter(out, choice, count, true) {}

 private:
  // A column of the table: its place among the columns, and its widths.
  struct Cell {
    std::size_t column;
    int width;       // of the whole cell
    int unit_width;  // of a number's unit, the number being right of it
  };

  void write_start(std::string& out, std::span<const Value> first) override;
  void write_row(std::string& out, std::span<const Value> values) override;
  void write_error(std::string& out, std::span<const Value> values,
                   std::string_view message) override;
  void write_end(std::string& out, std::span<const std::string> notes) override;

  void append_cell(std::string& out, const Cell& cell, const Value& value);

  std::vector<Cell> table_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_TEXT_WRITER_H_
