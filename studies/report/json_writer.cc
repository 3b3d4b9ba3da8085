#include "studies/report/json_writer.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8_sequence_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  std::size_t length;
  unsigned lowest_second = 0x80, highest_second = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest_second = 0xA0;   // no overlong forms
    if (lead == 0xED) highest_second = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest_second = 0x90;
    if (lead == 0xF4) highest_second = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < lowest_second || byte(1) > highest_second) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

void append_escape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') {
        append_escape(out, c);
      } else {
        out += static_cast<char>(c);
      }
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = utf8_sequence_length(text);
    if (length == 0) {
      out += "\\ufffd";
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  out += '"';
}

void append_json_value(std::string& out, const Value& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          // JSON has no infinities and no NaN; a Real never holds them, so
          // this only guards against a caller's mistake.
          if (std::isfinite(v)) {
            append_shortest(out, v);
          } else {
            out += "null";
          }
        } else if constexpr (std::is_same_v<T, long>) {
          char text[24];
          out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          append_json_string(out, v);
        } else if constexpr (std::is_same_v<T, Named>) {
          append_json_string(out, v.code);
        } else if constexpr (std::is_same_v<T, TextList>) {
          out += '[';
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ',';
            append_json_string(out, v[i]);
          }
          out += ']';
        } else {
          out += "null";
        }
      },
      value);
}

void append_json_object(std::string& out,
                        std::span<const std::string_view> keys,
                        std::span<const Value> values, JsonLayout layout) {
  const bool pretty = layout == JsonLayout::pretty;
  out += '{';
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += ',';
    if (pretty) out += "\n  ";
    append_json_string(out, keys[i]);
    out += pretty ? ": " : ":";
    append_json_value(out, values[i]);
  }
  if (pretty) out += '\n';
  out += '}';
}

// A single result in an array is an object of its own, as readable as
// JSON gets; the rows of a study are compact, one a line.
void JsonRecords::write_start(std::string& out, std::span<const Value>) {
  if (layout_ == Layout::array && count() == RecordCount::rows) out += "[\n";
}

void JsonRecords::separate(std::string& out) {
  if (layout_ == Layout::array && records_ > 0) out += ",\n";
  ++records_;
}

void JsonRecords::write_row(std::string& out, std::span<const Value> values) {
  separate(out);
  keys_.clear();
  values_.clear();
  for (std::size_t i : shown()) {
    if (columns()[i].role == ColumnRole::error) continue;
    keys_.push_back(columns()[i].key);
    values_.push_back(values[i]);
  }
  const bool one = layout_ == Layout::array && count() == RecordCount::one;
  append_json_object(out, keys_, values_,
                     one ? JsonLayout::pretty : JsonLayout::compact);
  if (layout_ == Layout::lines || one) out += '\n';
}

void JsonRecords::write_error(std::string& out, std::span<const Value> values,
                              std::string_view message) {
  separate(out);
  keys_.clear();
  values_.clear();
  std::string_view error_key = "error";
  for (std::size_t i : shown()) {
    const Column& column = columns()[i];
    if (column.role == ColumnRole::error) error_key = column.key;
    if (column.role != ColumnRole::row && column.role != ColumnRole::label)
      continue;
    keys_.push_back(column.key);
    values_.push_back(values[i]);
  }
  keys_.push_back(error_key);
  values_.push_back(message);
  append_json_object(out, keys_, values_, JsonLayout::compact);
  if (layout_ == Layout::lines) out += '\n';
}

void JsonRecords::write_end(std::string& out, std::span<const std::string>) {
  if (layout_ == Layout::array && count() == RecordCount::rows)
    out += records_ > 0 ? "\n]\n" : "]\n";
}

}  // namespace looprange::studies
