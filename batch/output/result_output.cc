#include "batch/output/result_output.h"

#include <algorithm>
#include <vector>

#include "batch/input/checked.h"
#include "batch/output/column_choice.h"
#include "batch/output/csv_writer.h"
#include "batch/output/json_writer.h"

namespace looprange::batch {
namespace {

constexpr std::size_t kRowWidth = 6;
constexpr std::string_view kRowKey = "row";
constexpr std::string_view kErrorKey = "error";
// Of a carried column in text, at least: labels are mostly short.
constexpr int kCarriedWidth = 8;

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
// JSON has no header.
void check_units(const OutputChoice& choice) {
  if (choice.units && choice.format != OutputFormat::csv)
    throw InputError{"--units: applies to --format csv only"};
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
  check_units(choice);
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

RowOutput::RowOutput(TextOutput& out, const OutputChoice& choice,
                     std::vector<std::string> carried)
    : out_(out), choice_(choice), carried_(std::move(carried)) {
  check_units(choice);
  std::vector<Column> all{{kRowKey}};
  for (std::size_t i = 0; i < carried_.size(); ++i)
    all.push_back({carried_[i], nullptr, i});
  for (const ResultColumn& c : result_columns()) all.push_back({c.key, &c});
  all.push_back({kErrorKey});

  if (choice.columns.empty()) {
    columns_ = all;
  } else {
    std::vector<std::string_view> all_keys;
    for (const Column& c : all) all_keys.push_back(c.key);
    for (std::size_t i : choose_columns(choice.columns, all_keys))
      columns_.push_back(all[i]);
    const auto has = [this](std::string_view key) {
      return std::any_of(columns_.begin(), columns_.end(),
                         [key](const Column& c) { return c.key == key; });
    };
    // A row without its number or its error could not be told apart.
    if (!has(kRowKey)) columns_.insert(columns_.begin(), all.front());
    if (!has(kErrorKey)) columns_.push_back(all.back());
  }

  for (const Column& column : columns_) {
    keys_.push_back(column.key);
    if (column.key == kErrorKey && !column.carried) continue;  // text: a line
    if (column.carried) {
      text_columns_.push_back(
          {column.key, "",
           std::max(static_cast<int>(column.key.size()), kCarriedWidth), true});
    } else if (column.result == nullptr) {
      text_columns_.push_back(
          {column.key, "", static_cast<int>(kRowWidth), false});
    } else {
      const ResultColumn& c = *column.result;
      const int width = std::max({c.text_width, static_cast<int>(c.key.size()),
                                  static_cast<int>(c.unit.size()) + 2});
      text_columns_.push_back(
          {c.key, c.unit, width, c.kind == ColumnKind::text});
    }
  }
}

Value RowOutput::value_of(const Column& column, long row,
                          const ScenarioResult* result,
                          std::span<const std::string_view> carried,
                          std::string_view error) const {
  if (column.carried)
    return *column.carried < carried.size() ? Value(carried[*column.carried])
                                            : Value();
  if (column.result != nullptr)
    return result ? column.result->value_of(*result) : Value();
  if (column.key == kRowKey) return static_cast<double>(row);
  return error.empty() ? Value() : Value(error);
}

void RowOutput::start() {
  started_ = true;
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      append_text_table_header(text, text_columns_);
      break;
    case OutputFormat::csv: {
      const std::vector<Value> header(keys_.begin(), keys_.end());
      append_csv_record(text, header);
      if (choice_.units) {
        std::vector<Value> units;
        for (const Column& c : columns_)
          units.push_back(c.result ? c.result->unit : std::string_view());
        append_csv_record(text, units);
      }
      break;
    }
    case OutputFormat::json:
      text += "[\n";
      break;
  }
}

void RowOutput::begin_row() {
  if (!started_) start();
  if (choice_.format == OutputFormat::json && rows_ > 0) out_.buffer() += ",\n";
  ++rows_;
}

void RowOutput::add_result(long row, const ScenarioResult& result,
                           std::span<const std::string_view> carried) {
  if (choice_.format == OutputFormat::csv) {
    // Each value straight into the record: a study may stream millions.
    begin_row();
    std::string& text = out_.buffer();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) text += ',';
      append_csv_value(text, value_of(columns_[i], row, &result, carried, ""));
    }
    text += '\n';
    out_.commit();
    return;
  }
  std::vector<Value> values;
  std::vector<std::string_view> keys;
  for (const Column& column : columns_) {
    // No "error" in a result object or a text row.
    if (choice_.format != OutputFormat::csv && column.key == kErrorKey &&
        !column.carried)
      continue;
    values.push_back(value_of(column, row, &result, carried, ""));
    keys.push_back(column.key);
  }

  begin_row();
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      append_text_table_row(text, text_columns_, values);
      break;
    case OutputFormat::csv:
      append_csv_record(text, values);
      break;
    case OutputFormat::json:
      append_json_object(text, keys, values, JsonLayout::compact);
      break;
  }
  out_.commit();
}

void RowOutput::add_error(long row, std::string_view message,
                          std::span<const std::string_view> carried) {
  // What labels the row: its number and the carried texts.
  std::vector<Value> labels;
  std::vector<std::string_view> label_keys;
  std::vector<TextColumn> label_columns;
  std::size_t text_index = 0;
  for (const Column& column : columns_) {
    const bool in_text = !(column.key == kErrorKey && !column.carried);
    if ((column.key == kRowKey && !column.carried) || column.carried) {
      labels.push_back(value_of(column, row, nullptr, carried, ""));
      label_keys.push_back(column.key);
      label_columns.push_back(text_columns_[text_index]);
    }
    if (in_text) ++text_index;
  }

  begin_row();
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      // The row and its labels in their columns, then the message.
      append_text_table_row(text, label_columns, labels);
      while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
      text.append("  error: ").append(message).append("\n");
      break;
    case OutputFormat::csv: {
      std::vector<Value> values;
      for (const Column& column : columns_)
        values.push_back(value_of(column, row, nullptr, carried, message));
      append_csv_record(text, values);
      break;
    }
    case OutputFormat::json:
      label_keys.push_back(kErrorKey);
      labels.push_back(message);
      append_json_object(text, label_keys, labels, JsonLayout::compact);
      break;
  }
  out_.commit();
}

void RowOutput::finish() {
  if (!started_) start();
  if (choice_.format == OutputFormat::json)
    out_.write(rows_ > 0 ? "\n]\n" : "]\n");
}

}  // namespace looprange::batch
