/*
 * Splits CSV text into records in one forward pass. The scanner's loop skips a blank line or reads
 * a record, which reads its fields one by one. All steps share one position and one line count: a
 * field stops on its delimiter, a record after its line end. A malformed record carries its error,
 * and reading goes on with the next line.
 */
#include "batch/input/csv_reader.h"

namespace looprange::batch {
namespace {

class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {
    // Left in place, the mark would become part of the first column's name.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
  }

  std::vector<CsvRecord> records() {
    std::vector<CsvRecord> records;
    while (pos_ < text_.size()) {
      if (blank_line()) {
        skip_rest_of_line();
        continue;
      }
      records.push_back(record());
    }
    return records;
  }

 private:
  // Nothing but blanks up to the end of the line or of the text.
  bool blank_line() const {
    std::size_t i = pos_;
    while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) ++i;
    return i >= text_.size() || text_[i] == '\n' || text_[i] == '\r';
  }

  // Needs pos_ inside the text; callers test that first.
  bool at_line_end() const {
    return text_[pos_] == '\n' || text_[pos_] == '\r';
  }

  void skip_line_end() {
    // CRLF is one line end and counts once; a CR alone also ends a line.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() &&
        text_[pos_ + 1] == '\n')
      ++pos_;
    ++pos_;
    ++line_;
  }

  CsvRecord record() {
    CsvRecord record;
    // Taken before the fields are read, since a quoted line break raises line_.
    record.line = line_;
    for (;;) {
      record.fields.push_back(field(record.error));
      if (!record.error.empty()) {
        skip_rest_of_line();
        return record;
      }
      if (pos_ >= text_.size()) return record;
      // A comma promises another field even at the end of the text, so "1," gives "1" and an empty
      // field.
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      skip_line_end();
      return record;
    }
  }

  std::string field(std::string& error) {
    std::string value;
    // A quote is special only as the first character of a field; in a"b it is kept as it stands.
    if (pos_ < text_.size() && text_[pos_] == '"') {
      const long opening_line = line_;
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) {
          error = "the quoted field opened on line " +
                  std::to_string(opening_line) + " is not closed";
          return value;
        }
        const char c = text_[pos_++];
        if (c == '"') {
          if (pos_ < text_.size() && text_[pos_] == '"') {
            value += '"';
            ++pos_;
            continue;
          }
          break;
        }
        if (c == '\n') ++line_;
        value += c;
      }
      if (pos_ < text_.size() && text_[pos_] != ',' && !at_line_end())
        error = "text after the closing quote of a field";
      return value;
    }
    while (pos_ < text_.size() && text_[pos_] != ',' && !at_line_end())
      value += text_[pos_++];
    return value;
  }

  void skip_rest_of_line() {
    while (pos_ < text_.size() && !at_line_end()) ++pos_;
    if (pos_ < text_.size()) skip_line_end();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

}  // namespace

std::vector<CsvRecord> read_csv(std::string_view text) {
  return CsvScanner(text).records();
}

}  // namespace looprange::batch
