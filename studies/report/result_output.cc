#include "studies/report/result_output.h"

#include <vector>

#include "studies/messages/checked.h"
#include "studies/report/column_choice.h"
#include "studies/report/csv_writer.h"
#include "studies/report/json_writer.h"
#include "studies/report/text_writer.h"

namespace looprange::studies {
namespace {

void write_text(std::string& out, std::span<const OutputItem> items,
                bool chosen, std::span<const std::string> notes) {
  for (const OutputItem& item : items) {
    if (!item.in_text && !chosen) continue;
    // A list (the codes of the notes) is for scripts: people read the
    // sentences below.
    if (std::holds_alternative<std::monostate>(item.value) ||
        std::holds_alternative<TextList>(item.value))
      continue;
    std::string label(item.label);
    label.append(" (").append(item.key).append(")");
    append_text_line(out, label, item.value, item.unit);
  }
  if (!notes.empty()) out += '\n';
  for (const std::string& note : notes) out.append(note).append("\n");
}

}  // namespace

// Units only head CSV columns: text shows them beside the values, and
// JSON has no header. CSV and JSON always have every column.
void check_output_choice(const OutputChoice& choice) {
  if (choice.units && choice.format != OutputFormat::csv)
    throw InputError{"--units: applies to --format csv only"};
  if (choice.all && choice.format != OutputFormat::text)
    throw InputError{
        "--all: applies to --format text only; CSV and JSON have every "
        "column"};
  if (choice.all && !choice.columns.empty())
    throw InputError{
        "--all: shows every column, --columns the ones it names: give one "
        "of them"};
}

std::vector<OutputItem> chosen_items(std::span<const OutputItem> items,
                                     std::string_view columns) {
  if (columns.empty()) return {items.begin(), items.end()};
  std::vector<std::string_view> keys;
  for (const OutputItem& item : items) keys.push_back(item.key);
  std::vector<OutputItem> chosen;
  for (std::size_t i : choose_columns(columns, keys))
    chosen.push_back(items[i]);
  return chosen;
}

void write_single_result(TextOutput& out, const OutputChoice& choice,
                         std::span<const OutputItem> all_items,
                         std::span<const std::string> notes) {
  check_output_choice(choice);
  const std::vector<OutputItem> items = chosen_items(all_items, choice.columns);
  std::vector<Value> keys, units, values;
  for (const OutputItem& item : items) {
    keys.push_back(item.key);
    units.push_back(item.unit);
    values.push_back(item.value);
  }
  std::string& text = out.buffer();
  switch (choice.format) {
    case OutputFormat::text:
      write_text(text, items, !choice.columns.empty(), notes);
      break;
    case OutputFormat::csv:
      append_csv_record(text, keys);
      if (choice.units) append_csv_record(text, units);
      append_csv_record(text, values);
      break;
    case OutputFormat::json: {
      std::vector<std::string_view> names;
      for (const OutputItem& item : items) names.push_back(item.key);
      append_json_object(text, names, values, JsonLayout::pretty);
      text += '\n';
      break;
    }
  }
  out.commit();
}

}  // namespace looprange::studies
