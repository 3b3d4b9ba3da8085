#include "studies/report/csv_writer.h"

#include <algorithm>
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
        } else if constexpr (std::is_same_v<T, bool>) {
          const std::string_view word = v ? "true" : "false";
          word.copy(buffer_ + used_, word.size());
          used_ += word.size();
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          flush();
          append_csv_text(out_, v);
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

}  // namespace looprange::studies
