#include "studies/report/text_writer.h"

#include <algorithm>
#include <type_traits>

#include "studies/messages/text_helpers.h"
#include "studies/report/engineering_text.h"

namespace looprange::studies {
namespace {

// A single result's line: the label padded to this, a blank, the value
// right-aligned in the next (as wide as the longest regime in words).
constexpr std::size_t kLabelWidth = 42;
constexpr std::size_t kValueWidth = 29;
constexpr std::string_view kColumnGap = "  ";
constexpr int kFlagWidth = 3;  // "yes"

// A value as people read it, and the unit that follows a number.
struct Shown {
  std::string text;
  std::string unit;
};

Shown shown_value(const Column& column, const Value& value) {
  Shown shown;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>) {
          EngineeringText text = engineering_text(v, column.unit);
          shown = {std::move(text.number), std::move(text.unit)};
        } else if constexpr (std::is_same_v<T, long>) {
          shown.text = std::to_string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          shown.text = v ? "yes" : "no";
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          append_escaped(shown.text, v);
        } else if constexpr (std::is_same_v<T, NoNumber>) {
          append_escaped(shown.text, v.text);
        } else if constexpr (std::is_same_v<T, Named>) {
          append_escaped(shown.text, v.words);
        } else if constexpr (std::is_same_v<T, TextList>) {
          std::string joined;
          append_joined(joined, v);
          append_escaped(shown.text, joined);
        } else {
          shown.text = "-";
        }
      },
      value);
  return shown;
}

void append_right(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
}

void pad_to(std::string& out, std::size_t start, std::size_t width) {
  const std::size_t used = out.size() - start;
  if (used < width) out.append(width - used, ' ');
}

// Trailing blanks of a padded last column are of no use to anyone.
void end_line(std::string& out) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
}

// "Label (key)", the value and its unit; nothing for a value that does not
// apply, or a list (for scripts: people read the notes' sentences).
void append_line(std::string& out, const Column& column, const Value& value) {
  if (std::holds_alternative<std::monostate>(value) ||
      std::holds_alternative<TextList>(value))
    return;
  const std::size_t start = out.size();
  if (!column.label.empty()) out.append(column.label).append(" (");
  append_escaped(out, column.key);
  if (!column.label.empty()) out += ')';
  pad_to(out, start, kLabelWidth);
  out += ' ';
  const Shown shown = shown_value(column, value);
  append_right(out, shown.text, kValueWidth);
  if (!shown.unit.empty()) out.append(" ").append(shown.unit);
  end_line(out);
}

}  // namespace

void TextRecords::write_start(std::string& out, std::span<const Value> first) {
  bool lines = false;
  for (std::size_t i : shown()) {
    const Column& column = columns()[i];
    if (count() == RecordCount::rows && !column.shared) {
      int width = column.text_width;
      int unit_width = 0;
      if (column.kind == ColumnKind::number) {
        unit_width = engineering_unit_width(column.unit);
        width = std::max(width, kEngineeringNumberWidth +
                                    (unit_width > 0 ? 1 : 0) + unit_width);
      } else if (column.kind == ColumnKind::flag) {
        width = std::max(width, kFlagWidth);
      }
      width = std::max(width, static_cast<int>(column.key.size()));
      table_.push_back({i, width, unit_width});
      continue;
    }
    lines = true;
    if (!first.empty()) append_line(out, column, first[i]);
  }
  if (table_.empty()) return;
  if (lines) out += '\n';
  for (std::size_t k = 0; k < table_.size(); ++k) {
    const Cell& cell = table_[k];
    const Column& column = columns()[cell.column];
    if (k > 0) out += kColumnGap;
    std::string key;
    append_escaped(key, column.key);
    const auto width = static_cast<std::size_t>(cell.width);
    if (column.kind == ColumnKind::text || column.kind == ColumnKind::flag) {
      const std::size_t start = out.size();
      out.append(key);
      pad_to(out, start, width);
    } else {
      append_right(out, key, width);
    }
  }
  end_line(out);
}

// A number right-aligned where the numbers of its column end, then its
// unit; "-" for nothing in the number's place, a quantity without a number
// right-aligned to the end of the cell, where the units end. Counts are
// right-aligned, texts and flags left-aligned.
void TextRecords::append_cell(std::string& out, const Cell& cell,
                              const Value& value) {
  const Column& column = columns()[cell.column];
  const auto width = static_cast<std::size_t>(cell.width);
  const std::size_t start = out.size();
  const Shown shown = shown_value(column, value);
  switch (column.kind) {
    case ColumnKind::number: {
      const bool number = std::holds_alternative<double>(value) ||
                          std::holds_alternative<std::monostate>(value);
      const int unit_space = cell.unit_width > 0 ? cell.unit_width + 1 : 0;
      append_right(
          out, shown.text,
          number ? static_cast<std::size_t>(cell.width - unit_space) : width);
      if (!shown.unit.empty()) out.append(" ").append(shown.unit);
      break;
    }
    case ColumnKind::count:
      append_right(out, shown.text, width);
      break;
    case ColumnKind::flag:
    case ColumnKind::text:
      out.append(shown.text);
      break;
  }
  pad_to(out, start, width);
}

void TextRecords::write_row(std::string& out, std::span<const Value> values) {
  if (table_.empty()) return;
  for (std::size_t k = 0; k < table_.size(); ++k) {
    if (k > 0) out += kColumnGap;
    append_cell(out, table_[k], values[table_[k].column]);
  }
  end_line(out);
}

void TextRecords::write_error(std::string& out, std::span<const Value> values,
                              std::string_view message) {
  bool first = true;
  for (const Cell& cell : table_) {
    const ColumnRole role = columns()[cell.column].role;
    if (role != ColumnRole::row && role != ColumnRole::label) continue;
    if (!first) out += kColumnGap;
    first = false;
    append_cell(out, cell, values[cell.column]);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out.append(kColumnGap).append("error: ");
  append_escaped(out, message);
  out += '\n';
}

void TextRecords::write_end(std::string& out,
                            std::span<const std::string> notes) {
  if (!notes.empty()) out += '\n';
  for (const std::string& note : notes) out.append(note).append("\n");
}

}  // namespace looprange::studies
