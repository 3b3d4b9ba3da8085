#include "batch/output/result_output.h"

#include <algorithm>
#include <array>
#include <vector>

#include "batch/output/csv_writer.h"
#include "batch/output/json_writer.h"
#include "batch/output/result_columns.h"

namespace looprange::batch {
namespace {

constexpr std::size_t kRowWidth = 6;
// A row's values: its number, the results, the error.
constexpr std::size_t kValueCount = kResultColumnCount + 2;

void write_text(std::string& out, std::span<const OutputItem> items,
                std::span<const std::string> notes) {
  for (const OutputItem& item : items) {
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

void write_single_result(TextOutput& out, OutputFormat format,
                         std::span<const OutputItem> items,
                         std::span<const std::string> notes) {
  std::vector<std::string_view> keys;
  std::vector<Value> values;
  for (const OutputItem& item : items) {
    keys.push_back(item.key);
    values.push_back(item.value);
  }
  std::string& text = out.buffer();
  switch (format) {
    case OutputFormat::text:
      write_text(text, items, notes);
      break;
    case OutputFormat::csv: {
      const std::vector<Value> header(keys.begin(), keys.end());
      append_csv_record(text, header);
      append_csv_record(text, values);
      break;
    }
    case OutputFormat::json:
      append_json_object(text, keys, values, JsonLayout::pretty);
      text += '\n';
      break;
  }
  out.commit();
}

RowOutput::RowOutput(TextOutput& out, OutputFormat format)
    : out_(out), format_(format) {
  keys_.push_back("row");
  text_columns_.push_back({"row", "", static_cast<int>(kRowWidth), false});
  for (const ResultColumn& c : result_columns()) {
    keys_.push_back(c.key);
    const int width = std::max({c.text_width, static_cast<int>(c.key.size()),
                                static_cast<int>(c.unit.size()) + 2});
    text_columns_.push_back({c.key, c.unit, width, c.is_text});
  }
  keys_.push_back("error");
}

void RowOutput::start() {
  started_ = true;
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text:
      append_text_table_header(text, text_columns_);
      break;
    case OutputFormat::csv: {
      const std::vector<Value> header(keys_.begin(), keys_.end());
      append_csv_record(text, header);
      break;
    }
    case OutputFormat::json:
      text += "[\n";
      break;
  }
}

void RowOutput::begin_row() {
  if (!started_) start();
  if (format_ == OutputFormat::json && rows_ > 0) out_.buffer() += ",\n";
  ++rows_;
}

void RowOutput::add_result(long row, const ScenarioResult& result) {
  std::array<Value, kValueCount> values;
  const auto columns = result_columns();
  values[0] = static_cast<double>(row);
  for (std::size_t i = 0; i < columns.size(); ++i)
    values[i + 1] = columns[i].value_of(result);
  // values.back() stays nothing: no error.

  begin_row();
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text:
      append_text_table_row(text, text_columns_,
                            std::span(values).first(text_columns_.size()));
      break;
    case OutputFormat::csv:
      append_csv_record(text, values);
      break;
    case OutputFormat::json:
      // No "error" key in a result object.
      append_json_object(text, std::span(keys_).first(values.size() - 1),
                         std::span(values).first(values.size() - 1),
                         JsonLayout::compact);
      break;
  }
  out_.commit();
}

void RowOutput::add_error(long row, std::string_view message) {
  begin_row();
  std::string& text = out_.buffer();
  switch (format_) {
    case OutputFormat::text: {
      const std::string number = std::to_string(row);
      text.append(number.size() < kRowWidth ? kRowWidth - number.size() : 0,
                  ' ');
      text.append(number).append("  error: ").append(message).append("\n");
      break;
    }
    case OutputFormat::csv: {
      std::array<Value, kValueCount> values;
      values.front() = static_cast<double>(row);
      values.back() = message;
      append_csv_record(text, values);
      break;
    }
    case OutputFormat::json: {
      const std::string_view keys[] = {"row", "error"};
      const Value values[] = {static_cast<double>(row), message};
      append_json_object(text, keys, values, JsonLayout::compact);
      break;
    }
  }
  out_.commit();
}

void RowOutput::finish() {
  if (!started_) start();
  if (format_ == OutputFormat::json) out_.write(rows_ > 0 ? "\n]\n" : "]\n");
}

}  // namespace looprange::batch
