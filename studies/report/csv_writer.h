// CSV output (RFC 4180): fields separated by commas, records ended by a
// newline, a field quoted when it holds the separator, a quote, a line
// break or blanks at either end, with its quotes doubled. For a spreadsheet
// where the comma is the decimal mark, the separator may be a semicolon or
// a tab instead, and the numbers' decimal point a comma (CsvStyle,
// --csv-separator and --decimal-comma). Numbers in full precision,
// yes/no as true/false, nothing and a quantity without a number as an empty
// field, a code as itself, a list of texts as one field, the texts
// separated by blanks. The output is a header line of the keys (with
// --units a second one of the units), then a record a row; a study's error
// row has its row number, its labels and the message in the error column.
#ifndef LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/report/record_writer.h"
#include "studies/report/shortest_number.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

void append_csv_text(std::string& out, std::string_view text,
                     char separator = ',');

// The last number written in one column, and its text once it repeated. A
// study's columns mostly repeat their value from row to row (the frequency,
// the ground, the outer axis of a sweep, what follows from them alone): the
// same bits are given the text they had, copied rather than written again.
struct NumberMemo {
  std::uint64_t bits = 0;
  std::size_t size = 0;  // 0: no text kept
  char text[kShortestNumberSize];
};

// Writes one record into `out`, value by value: numbers, flags, the commas
// and short texts that need no quotes go through a buffer of its own, the
// other texts straight to `out` (a batch writes millions of records, mostly
// numbers and a few words).
class CsvRecordWriter {
 public:
  explicit CsvRecordWriter(std::string& out, CsvStyle style = {})
      : out_(out), style_(style) {}
  CsvRecordWriter(const CsvRecordWriter&) = delete;
  CsvRecordWriter& operator=(const CsvRecordWriter&) = delete;

  void add(const Value& value);
  // The same, a number's text copied from `memo` when it holds the same
  // value, else written and kept there.
  void add(const Value& value, NumberMemo& memo);
  // Ends the record with "\n"; nothing is added after it.
  void end();

 private:
  // Makes room for `size` more bytes in the buffer, moving what it holds
  // to `out` when needed.
  void reserve(std::size_t size) {
    if (used_ + size > sizeof buffer_) flush();
  }
  void flush();
  void add_value(const Value& value, NumberMemo* memo);
  void add_number(double value, NumberMemo* memo);
  void add_text(std::string_view text);

  std::string& out_;
  CsvStyle style_;
  // A batch's record of some 45 columns is about 500 bytes: room for one
  // whole, so that it moves to `out` at once.
  char buffer_[2048];
  std::size_t used_ = 0;
  bool first_ = true;
};

// One record: the values separated by the style's separator, then "\n".
void append_csv_record(std::string& out, std::span<const Value> values,
                       CsvStyle style = {});

class CsvRecords : public RecordWriter {
 public:
  CsvRecords(TextOutput& out, const OutputChoice& choice, RecordCount count)
      : RecordWriter(out, choice, count, false) {}

 private:
  void write_start(std::string& out, std::span<const Value> first) override;
  void write_row(std::string& out, std::span<const Value> values) override;
  void write_error(std::string& out, std::span<const Value> values,
                   std::string_view message) override;
  void write_end(std::string& out, std::span<const std::string> notes) override;

  std::vector<NumberMemo> memos_;  // by column
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_
