#include "studies/report/text_writer.h"

#include <type_traits>

#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

constexpr std::size_t kLabelWidth = 42;
constexpr std::size_t kValueWidth = 28;
constexpr std::string_view kColumnGap = "  ";

void append_aligned(std::string& out, std::string_view text, std::size_t width,
                    bool left_aligned) {
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (!left_aligned) out.append(pad, ' ');
  out.append(text);
  if (left_aligned) out.append(pad, ' ');
}

// Trailing blanks of a padded last column are of no use to anyone.
void end_line(std::string& out) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
}

}  // namespace

void append_text_value(std::string& out, const Value& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          append_readable(out, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "yes" : "no";
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          out += v;
        } else if constexpr (std::is_same_v<T, NoNumber>) {
          out += v.text;
        } else if constexpr (std::is_same_v<T, TextList>) {
          append_joined(out, v);
        } else {
          out += '-';
        }
      },
      value);
}

void append_text_line(std::string& out, std::string_view label,
                      const Value& value, std::string_view unit) {
  std::string text;
  append_text_value(text, value);
  append_aligned(out, label, kLabelWidth, true);
  out += ' ';
  append_aligned(out, text, kValueWidth, false);
  // A quantity without a number says its unit in its text.
  if (!unit.empty() && !std::holds_alternative<NoNumber>(value))
    out.append(" ").append(unit);
  end_line(out);
}

void append_text_table_header(std::string& out,
                              std::span<const TextColumn> columns) {
  std::string unit;
  for (std::size_t pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const TextColumn& c = columns[i];
      if (i > 0) out += kColumnGap;
      unit.clear();
      if (!c.unit.empty()) unit.append("[").append(c.unit).append("]");
      append_aligned(out, pass == 0 ? c.key : std::string_view(unit),
                     static_cast<std::size_t>(c.width), c.left_aligned);
    }
    end_line(out);
  }
}

void append_text_table_row(std::string& out,
                           std::span<const TextColumn> columns,
                           std::span<const Value> values) {
  std::string text;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += kColumnGap;
    text.clear();
    append_text_value(text, values[i]);
    append_aligned(out, text, static_cast<std::size_t>(columns[i].width),
                   columns[i].left_aligned);
  }
  end_line(out);
}

}  // namespace looprange::studies
