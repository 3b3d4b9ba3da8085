#include "studies/report/item_rows.h"

#include <algorithm>

#include "studies/report/csv_writer.h"
#include "studies/report/json_writer.h"

namespace looprange::studies {
namespace {

bool in_table(std::span<const TextColumn> table, std::string_view key) {
  return std::any_of(table.begin(), table.end(),
                     [key](const TextColumn& c) { return c.key == key; });
}

std::vector<std::string_view> keys_of(std::span<const OutputItem> items) {
  std::vector<std::string_view> keys;
  for (const OutputItem& item : items) keys.push_back(item.key);
  return keys;
}

std::vector<Value> values_of(std::span<const OutputItem> items) {
  std::vector<Value> values;
  for (const OutputItem& item : items) values.push_back(item.value);
  return values;
}

}  // namespace

ItemRows::ItemRows(TextOutput& out, const OutputChoice& choice,
                   std::span<const TextColumn> table,
                   std::span<const std::string> notes)
    : out_(out),
      choice_(choice),
      format_(choice.format),
      table_(table),
      notes_(notes) {
  check_output_choice(choice);
}

void ItemRows::start(std::span<const OutputItem> items) {
  started_ = true;
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text:
      // The shared items as a single result shows them, lists (the codes
      // of the notes) left to the sentences at the end.
      for (const OutputItem& item : items) {
        if (in_table(table_, item.key) ||
            std::holds_alternative<std::monostate>(item.value) ||
            std::holds_alternative<TextList>(item.value))
          continue;
        std::string label(item.label);
        label.append(" (").append(item.key).append(")");
        append_text_line(text, label, item.value, item.unit);
      }
      text += '\n';
      append_text_table_header(text, table_);
      break;
    case OutputFormat::csv: {
      const std::vector<std::string_view> keys = keys_of(items);
      append_csv_record(text, std::vector<Value>(keys.begin(), keys.end()));
      if (choice_.units) {
        std::vector<Value> units;
        for (const OutputItem& item : items) units.push_back(item.unit);
        append_csv_record(text, units);
      }
      break;
    }
    case OutputFormat::json:
      text += "[\n";
      break;
  }
}

void ItemRows::add_row(std::span<const OutputItem> items) {
  write_row(chosen_items(items, choice_.columns), !started_);
}

void ItemRows::write_row(std::span<const OutputItem> items, bool first) {
  if (first) start(items);
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text: {
      std::vector<Value> values;
      for (const TextColumn& column : table_) {
        const auto item = std::find_if(
            items.begin(), items.end(),
            [&](const OutputItem& i) { return i.key == column.key; });
        // A column --columns left out stays, empty.
        values.push_back(item == items.end() ? Value() : item->value);
      }
      append_text_table_row(text, table_, values);
      break;
    }
    case OutputFormat::csv:
      append_csv_record(text, values_of(items));
      break;
    case OutputFormat::json:
      if (!first) text += ",\n";
      append_json_object(text, keys_of(items), values_of(items),
                         JsonLayout::compact);
      break;
  }
  out_.commit();
}

void ItemRows::finish() {
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text:
      if (!notes_.empty()) text += '\n';
      for (const std::string& note : notes_) text.append(note).append("\n");
      break;
    case OutputFormat::csv:
      break;
    case OutputFormat::json:
      text += "\n]\n";
      break;
  }
  out_.commit();
}

}  // namespace looprange::studies
