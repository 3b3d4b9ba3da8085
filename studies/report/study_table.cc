#include "studies/report/study_table.h"

#include <algorithm>
#include <type_traits>

#include "studies/report/engineering_text.h"
#include "studies/report/text_writer.h"

namespace looprange::studies {
namespace {

constexpr std::string_view kColumnGap = "  ";

void pad_to(std::string& out, std::size_t start, int width) {
  const std::size_t used = out.size() - start;
  if (used < static_cast<std::size_t>(width))
    out.append(static_cast<std::size_t>(width) - used, ' ');
}

void append_right(std::string& out, std::string_view text, int width) {
  if (text.size() < static_cast<std::size_t>(width))
    out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
}

// A number right-aligned where the numbers of its column end, then its
// unit; "-" for nothing in the number's place, a quantity without a number
// right-aligned to the end of the cell, where the units end.
void append_number_cell(std::string& out, const StudyColumn& column,
                        const Value& value) {
  const int unit_space = column.unit_width > 0 ? column.unit_width + 1 : 0;
  const int number_width = column.width - unit_space;
  const std::size_t start = out.size();
  if (const auto* number = std::get_if<double>(&value)) {
    const EngineeringText text = engineering_text(*number, column.unit);
    append_right(out, text.number, number_width);
    if (!text.unit.empty()) out.append(" ").append(text.unit);
  } else if (std::holds_alternative<std::monostate>(value)) {
    append_right(out, "-", number_width);
  } else {
    std::string text;
    append_text_value(text, value);
    append_right(out, text, column.width);
  }
  pad_to(out, start, column.width);
}

void append_cell(std::string& out, const StudyColumn& column,
                 const Value& value) {
  const std::size_t start = out.size();
  switch (column.kind) {
    case CellKind::number:
      append_number_cell(out, column, value);
      return;
    case CellKind::count: {
      std::string text;
      append_text_value(text, value);
      append_right(out, text, column.width);
      return;
    }
    case CellKind::text:
      append_text_value(out, value);
      pad_to(out, start, column.width);
      return;
  }
}

// Trailing blanks of a padded last column are of no use to anyone.
void end_line(std::string& out) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += '\n';
}

}  // namespace

StudyColumn study_column(std::string_view key, CellKind kind,
                         std::string_view unit, int text_width) {
  StudyColumn column{key, kind, unit};
  int widest = text_width;
  if (kind == CellKind::number) {
    column.unit_width = engineering_unit_width(unit);
    widest = std::max(widest, kEngineeringNumberWidth +
                                  (column.unit_width > 0 ? 1 : 0) +
                                  column.unit_width);
  }
  column.width = std::max(static_cast<int>(key.size()), widest);
  return column;
}

void append_study_header(std::string& out,
                         std::span<const StudyColumn> columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const StudyColumn& c = columns[i];
    if (i > 0) out += kColumnGap;
    const std::size_t start = out.size();
    if (c.kind == CellKind::text) {
      out.append(c.key);
      pad_to(out, start, c.width);
    } else {
      append_right(out, c.key, c.width);
    }
  }
  end_line(out);
}

void append_study_row(std::string& out, std::span<const StudyColumn> columns,
                      std::span<const Value> values) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += kColumnGap;
    append_cell(out, columns[i], values[i]);
  }
  end_line(out);
}

void append_study_error(std::string& out, std::span<const StudyColumn> columns,
                        std::span<const Value> values,
                        std::string_view message) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += kColumnGap;
    append_cell(out, columns[i], values[i]);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out.append(kColumnGap).append("error: ").append(message).append("\n");
}

}  // namespace looprange::studies
