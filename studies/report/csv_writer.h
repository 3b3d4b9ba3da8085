// CSV output (RFC 4180): fields separated by commas, records ended by a
// newline, a field quoted when it holds a comma, a quote, a line break or
// blanks at either end, with its quotes doubled. Numbers in full precision,
// yes/no as true/false, nothing and a quantity without a number as an empty
// field, a list of texts as one field, the texts separated by blanks.
#ifndef LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_

#include <span>
#include <string>
#include <string_view>

#include "studies/report/value_text.h"

namespace looprange::studies {

void append_csv_text(std::string& out, std::string_view text);

// Writes one record into `out`, value by value: numbers, flags and the
// commas go through a buffer of its own, a record's texts straight to
// `out` (a batch writes millions of records, mostly numbers).
class CsvRecordWriter {
 public:
  explicit CsvRecordWriter(std::string& out) : out_(out) {}
  CsvRecordWriter(const CsvRecordWriter&) = delete;
  CsvRecordWriter& operator=(const CsvRecordWriter&) = delete;

  void add(const Value& value);
  // Ends the record with "\n"; nothing is added after it.
  void end();

 private:
  // Makes room for `size` more bytes in the buffer, moving what it holds
  // to `out` when needed.
  void reserve(std::size_t size);
  void flush();

  std::string& out_;
  char buffer_[512];
  std::size_t used_ = 0;
  bool first_ = true;
};

// One record: the values separated by commas, then "\n".
void append_csv_record(std::string& out, std::span<const Value> values);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_CSV_WRITER_H_
