#include "studies/report/csv_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

bool needs_quotes(std::string_view text, char separator) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
      text.back() == '\t')
    return true;
  // One pass, a bit of a mask a character: the texts are short, and there
  // are many. The separators, the quote and the line ends are all below 64.
  const std::uint64_t quoted =
      std::uint64_t{1} << separator | std::uint64_t{1} << '"' |
      std::uint64_t{1} << '\r' | std::uint64_t{1} << '\n';
  return std::any_of(text.begin(), text.end(), [quoted](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 64 && (quoted >> byte & 1) != 0;
  });
}

}  // namespace

void append_csv_text(std::string& out, std::string_view text, char separator) {
  if (!needs_quotes(text, separator)) {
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

void CsvRecordWriter::flush() {
  out_.append(buffer_, used_);
  used_ = 0;
}

// The buffer has room for kShortestNumberSize bytes here (add_value): the
// memo's text is copied whole, a constant size that compiles to a few
// moves, and only its length counts. A number is kept in the memo only
// once it repeats: the columns that change every row copy nothing.
void CsvRecordWriter::add_number(double value, NumberMemo* memo) {
  char* const start = buffer_ + used_;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  if (memo && memo->size > 0 && memo->bits == bits) {
    std::memcpy(start, memo->text, sizeof memo->text);
    used_ += memo->size;
    return;
  }
  char* const end = write_shortest(start, value);
  if (style_.decimal_comma) std::replace(start, end, '.', ',');
  used_ = end - buffer_;
  if (!memo) return;
  if (memo->bits != bits) {
    memo->bits = bits;
    memo->size = 0;
    return;
  }
  memo->size = static_cast<std::size_t>(end - start);
  std::memcpy(memo->text, start, sizeof memo->text);
}

void CsvRecordWriter::add_text(std::string_view text) {
  if (text.empty()) return;
  // A long text would flush the buffer anyway: it goes straight to `out`.
  if (text.size() > sizeof buffer_ / 4 ||
      needs_quotes(text, style_.separator)) {
    flush();
    append_csv_text(out_, text, style_.separator);
    return;
  }
  reserve(text.size());
  std::memcpy(buffer_ + used_, text.data(), text.size());
  used_ += text.size();
}

void CsvRecordWriter::add(const Value& value) { add_value(value, nullptr); }

void CsvRecordWriter::add(const Value& value, NumberMemo& memo) {
  add_value(value, &memo);
}

void CsvRecordWriter::add_value(const Value& value, NumberMemo* memo) {
  reserve(1 + kShortestNumberSize);
  if (!first_) buffer_[used_++] = style_.separator;
  first_ = false;
  std::visit(
      [this, memo](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          add_number(v, memo);
        } else if constexpr (std::is_same_v<T, long>) {
          used_ =
              std::to_chars(buffer_ + used_, buffer_ + sizeof buffer_, v).ptr -
              buffer_;
        } else if constexpr (std::is_same_v<T, bool>) {
          const std::string_view word = v ? "true" : "false";
          word.copy(buffer_ + used_, word.size());
          used_ += word.size();
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          add_text(v);
        } else if constexpr (std::is_same_v<T, Named>) {
          add_text(v.code);
        } else if constexpr (std::is_same_v<T, TextList>) {
          std::string joined;
          append_joined(joined, v);
          add_text(joined);
        }
      },
      value);
}

void CsvRecordWriter::end() {
  reserve(1);
  buffer_[used_++] = '\n';
  flush();
}

void append_csv_record(std::string& out, std::span<const Value> values,
                       CsvStyle style) {
  CsvRecordWriter record(out, style);
  for (const Value& value : values) record.add(value);
  record.end();
}

void CsvRecords::write_start(std::string& out, std::span<const Value>) {
  CsvRecordWriter keys(out, choice().csv);
  for (std::size_t i : shown()) keys.add(columns()[i].key);
  keys.end();
  if (!choice().units) return;
  CsvRecordWriter units(out, choice().csv);
  for (std::size_t i : shown()) units.add(columns()[i].unit);
  units.end();
}

// Each value straight into the record: a study may stream millions.
void CsvRecords::write_row(std::string& out, std::span<const Value> values) {
  if (memos_.size() != values.size()) memos_.assign(values.size(), {});
  CsvRecordWriter record(out, choice().csv);
  for (std::size_t i : shown()) record.add(values[i], memos_[i]);
  record.end();
}

void CsvRecords::write_error(std::string& out, std::span<const Value> values,
                             std::string_view message) {
  CsvRecordWriter record(out, choice().csv);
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
