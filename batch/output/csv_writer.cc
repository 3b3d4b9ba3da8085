#include "batch/output/csv_writer.h"

#include <algorithm>
#include <type_traits>

#include "batch/output/value_text.h"

namespace looprange::batch {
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

void append_csv_value(std::string& out, const Value& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          append_shortest(out, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          out.append(v ? "true" : "false");
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          append_csv_text(out, v);
        } else if constexpr (std::is_same_v<T, TextList>) {
          std::string joined;
          append_joined(joined, v);
          append_csv_text(out, joined);
        }
      },
      value);
}

void append_csv_record(std::string& out, std::span<const Value> values) {
  bool first = true;
  for (const Value& value : values) {
    if (!first) out += ',';
    first = false;
    append_csv_value(out, value);
  }
  out += '\n';
}

}  // namespace looprange::batch
