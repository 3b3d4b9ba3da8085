// JSON output (RFC 8259): strings escaped, numbers in full precision (the
// shortest text that reads back to the same double), nothing and a quantity
// without a number as null, a list of texts as an array of strings.
// Bytes that are not valid UTF-8 (a scenario file in another encoding,
// echoed in a message) are written as U+FFFD, so the output always parses.
// A code is its string. A single result is one object, a member a line; the
// rows of a study an array with an object a line, or with --format jsonl
// (JSON Lines) an object a line and nothing around them, so that each line
// is whole as soon as its row is written. An error row's object holds the
// row number, the labels and the error, a result's everything but it.
#ifndef LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/report/record_writer.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

void append_json_string(std::string& out, std::string_view text);
void append_json_value(std::string& out, const Value& value);

enum class JsonLayout {
  pretty,   // one member a line, indented by two blanks
  compact,  // the whole object on one line
};

// An object of keys[i]: values[i]; both spans have the same length. No
// newline follows the closing brace.
void append_json_object(std::string& out,
                        std::span<const std::string_view> keys,
                        std::span<const Value> values, JsonLayout layout);

class JsonRecords : public RecordWriter {
 public:
  enum class Layout {
    array,  // --format json
    lines,  // --format jsonl
  };
  JsonRecords(TextOutput& out, const OutputChoice& choice, RecordCount count,
              Layout layout)
      : RecordWriter(out, choice, count, false), layout_(layout) {}

 private:
  void write_start(std::string& out, std::span<const Value> first) override;
  void write_row(std::string& out, std::span<const Value> values) override;
  void write_error(std::string& out, std::span<const Value> values,
                   std::string_view message) override;
  void write_end(std::string& out, std::span<const std::string> notes) override;

  // What comes before a record: the separator in an array.
  void separate(std::string& out);

  Layout layout_;
  long records_ = 0;
  // The members of the record being written, kept from record to record.
  std::vector<std::string_view> keys_;
  std::vector<Value> values_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_
