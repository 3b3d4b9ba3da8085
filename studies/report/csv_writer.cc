#include "studies/report/csv_writer.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "studies/report/shortest_number.h"
#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

bool needs_quotes(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
      text.back() == '\t')
    return true;
  // One pass: the texts are short, and there are many.
  return std::any_of(text.begin(), text.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
}

}  // namespace

void append_csv_text(std::string& out, std::string_view text) {
  if (!needs_quotes(text)) {
    out.append(text);
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void CsvRecordWriter::reserve(std::size_t size) {
  if (used_ + size > sizeof buffer_) flush();
}

void CsvRecordWriter::flush() {
  out_.append(buffer_, used_);
  used_ = 0;
}

void CsvRecordWriter::add(const Value& value) {
  reserve(1 + kShortestNumberSize);
  if (!first_) buffer_[used_++] = ',';
  first_ = false;
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          used_ = write_shortest(buffer_ + used_, v) - buffer_;
        } else if constexpr (std::is_same_v<T, long>) {
          used_ =
              std::to_chars(buffer_ + used_, buffer_ + sizeof buffer_, v).ptr -
              buffer_;
        } else if constexpr (std::is_same_v<T, bool>) {
          const std::string_view word = v ? "true" : "false";
          word.copy(buffer_ + used_, word.size());
          used_ += word.size();
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          flush();
          append_csv_text(out_, v);
        } else if constexpr (std::is_same_v<T, Named>) {
          flush();
          append_csv_text(out_, v.code);
        } else if constexpr (std::is_same_v<T, TextList>) {
          flush();
          std::string joined;
          append_joined(joined, v);
          append_csv_text(out_, joined);
        }
      },
      value);
}

void CsvRecordWriter::end() {
  reserve(1);
  buffer_[used_++] = '\n';
  flush();
}

void append_csv_record(std::string& out, std::span<const Value> values) {
  CsvRecordWriter record(out);
  for (const Value& value : values) record.add(value);
  record.end();
}

void CsvRecords::write_start(std::string& out, std::span<const Value>) {
  CsvRecordWriter keys(out);
  for (std::size_t i : shown()) keys.add(columns()[i].key);
  keys.end();
  if (!choice().units) return;
  CsvRecordWriter units(out);
  for (std::size_t i : shown()) units.add(columns()[i].unit);
  units.end();
}

// Each value straight into the record: a study may stream millions.
void CsvRecords::write_row(std::string& out, std::span<const Value> values) {
  CsvRecordWriter record(out);
  for (std::size_t i : shown()) record.add(values[i]);
  record.end();
}

void CsvRecords::write_error(std::string& out, std::span<const Value> values,
                             std::string_view message) {
  CsvRecordWriter record(out);
  for (std::size_t i : shown()) {
    switch (columns()[i].role) {
      case ColumnRole::row:
      case ColumnRole::label:
        record.add(values[i]);
        break;
      case ColumnRole::value:
        record.add(Value());
        break;
      case ColumnRole::error:
        record.add(message);
        break;
    }
  }
  record.end();
}

void CsvRecords::write_end(std::string&, std::span<const std::string>) {}

}  // namespace looprange::studies
