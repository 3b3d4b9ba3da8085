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
// Of a carried column in text, at least: labels are mostly short.
constexpr int kCarriedWidth = 8;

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

RowOutput::RowOutput(TextOutput& out, OutputFormat format,
                     std::vector<std::string> carried)
    : out_(out), format_(format), carried_(std::move(carried)) {
  keys_.push_back("row");
  text_columns_.push_back({"row", "", static_cast<int>(kRowWidth), false});
  for (const std::string& name : carried_) {
    keys_.push_back(name);
    text_columns_.push_back(
        {name, "", std::max(static_cast<int>(name.size()), kCarriedWidth),
         true});
  }
  for (const ResultColumn& c : result_columns()) {
    keys_.push_back(c.key);
    const int width = std::max({c.text_width, static_cast<int>(c.key.size()),
                                static_cast<int>(c.unit.size()) + 2});
    text_columns_.push_back({c.key, c.unit, width, c.is_text});
  }
  keys_.push_back("error");
  values_.resize(keys_.size());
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

void RowOutput::set_row_values(long row,
                               std::span<const std::string_view> carried) {
  std::fill(values_.begin(), values_.end(), Value{});
  values_[0] = static_cast<double>(row);
  for (std::size_t i = 0; i < carried.size() && i < carried_.size(); ++i)
    values_[1 + i] = carried[i];
}

void RowOutput::add_result(long row, const ScenarioResult& result,
                           std::span<const std::string_view> carried) {
  set_row_values(row, carried);
  const auto columns = result_columns();
  const std::size_t first = 1 + carried_.size();
  for (std::size_t i = 0; i < columns.size(); ++i)
    values_[first + i] = columns[i].value_of(result);
  // values_.back() stays nothing: no error.

  begin_row();
  std::string& text = out_.buffer();
  const std::size_t no_error = values_.size() - 1;
  switch (format_) {
    case OutputFormat::text:
      append_text_table_row(text, text_columns_,
                            std::span(values_).first(text_columns_.size()));
      break;
    case OutputFormat::csv:
      append_csv_record(text, values_);
      break;
    case OutputFormat::json:
      // No "error" key in a result object.
      append_json_object(text, std::span(keys_).first(no_error),
                         std::span(values_).first(no_error),
                         JsonLayout::compact);
      break;
  }
  out_.commit();
}

void RowOutput::add_error(long row, std::string_view message,
                          std::span<const std::string_view> carried) {
  set_row_values(row, carried);
  values_.back() = message;
  begin_row();
  std::string& text = out_.buffer();
  const std::size_t labelled = 1 + carried_.size();
  switch (format_) {
    case OutputFormat::text:
      // The row and its labels in their columns, then the message.
      append_text_table_row(text, std::span(text_columns_).first(labelled),
                            std::span(values_).first(labelled));
      while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
      text.append("  error: ").append(message).append("\n");
      break;
    case OutputFormat::csv:
      append_csv_record(text, values_);
      break;
    case OutputFormat::json: {
      std::vector<std::string_view> keys(keys_.begin(),
                                         keys_.begin() + labelled);
      keys.push_back("error");
      std::vector<Value> values(values_.begin(), values_.begin() + labelled);
      values.push_back(message);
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
