#include "studies/study/row_output.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "studies/report/column_choice.h"
#include "studies/report/csv_writer.h"
#include "studies/report/json_writer.h"

namespace looprange::studies {
namespace {

constexpr int kRowWidth = 6;
constexpr std::string_view kRowKey = "row";
constexpr std::string_view kErrorKey = "error";
// Of a carried column in text, at least: labels are mostly short.
constexpr int kCarriedWidth = 12;
constexpr int kFlagWidth = 3;  // "yes"
// Of d_curve: its "> 10000 km".
constexpr int kNoNumberWidth = 10;

// The text column of an input: numbers in its unit, names as wide as the
// longest of them, flags yes/no.
StudyColumn input_study_column(const InputDescriptor& input) {
  switch (input.kind) {
    case InputKind::number:
    case InputKind::whole_number:
      return study_column(input.name, CellKind::number, input.limits.unit);
    case InputKind::name: {
      int widest = 0;
      for (std::string_view name : input.names->names())
        widest = std::max(widest, static_cast<int>(name.size()));
      return study_column(input.name, CellKind::text, "", widest);
    }
    case InputKind::flag:
    case InputKind::text:
      break;
  }
  return study_column(input.name, CellKind::text, "", kFlagWidth);
}

}  // namespace

RowOutput::RowOutput(TextOutput& out, const OutputChoice& choice,
                     std::vector<std::string> carried, StudyInputs study)
    : out_(out), choice_(choice), carried_(std::move(carried)) {
  check_output_choice(choice);
  std::vector<Column> all{{kRowKey}};
  for (std::size_t i = 0; i < carried_.size(); ++i)
    all.push_back({carried_[i], nullptr, i});
  for (const ResultColumn& c : result_columns()) all.push_back({c.key, &c});
  all.push_back({kErrorKey});

  if (choice.format == OutputFormat::text) {
    columns_ = text_columns(all, study);
  } else if (choice.columns.empty()) {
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
  for (const Column& column : columns_) keys_.push_back(column.key);
}

std::vector<RowOutput::Column> RowOutput::text_columns(
    const std::vector<Column>& all, const StudyInputs& study) {
  const auto is_row = [](const Column& c) {
    return c.key == kRowKey && !c.carried;
  };
  // An error is a line of its own in text, never a column.
  const auto is_error = [](const Column& c) {
    return c.key == kErrorKey && !c.carried;
  };
  std::vector<Column> columns;
  if (choice_.all) {
    std::copy_if(all.begin(), all.end(), std::back_inserter(columns),
                 [&](const Column& c) { return !is_error(c); });
  } else if (!choice_.columns.empty()) {
    std::vector<std::string_view> all_keys;
    for (const Column& c : all) all_keys.push_back(c.key);
    for (std::size_t i : choose_columns(choice_.columns, all_keys))
      if (!is_error(all[i])) columns.push_back(all[i]);
    if (std::none_of(columns.begin(), columns.end(), is_row))
      columns.insert(columns.begin(), all.front());
  } else {
    for (const Column& c : all)
      if (is_row(c) || c.carried) columns.push_back(c);
    for (const ScenarioField* field : study.varying)
      columns.push_back({field->input->name, nullptr, std::nullopt, field});
    for (const Column& c : all) {
      if (!c.result) continue;
      if (c.key == "d_interference" || c.key == "regime" ||
          (study.curve && c.key == "d_curve"))
        columns.push_back(c);
    }
  }

  for (const Column& c : columns) {
    if (is_row(c)) {
      study_columns_.push_back(
          study_column(c.key, CellKind::count, "", kRowWidth));
    } else if (c.carried) {
      study_columns_.push_back(
          study_column(c.key, CellKind::text, "", kCarriedWidth));
    } else if (c.input) {
      study_columns_.push_back(input_study_column(*c.input->input));
    } else {
      const ResultColumn& r = *c.result;
      study_columns_.push_back(
          r.kind == ColumnKind::number
              ? study_column(r.key, CellKind::number, r.unit,
                             r.key == "d_curve" ? kNoNumberWidth : 0)
              : study_column(
                    r.key, CellKind::text, "",
                    r.kind == ColumnKind::flag ? kFlagWidth : r.text_width));
    }
  }
  return columns;
}

Value RowOutput::value_of(const Column& column, long row,
                          const ScenarioResult* result,
                          std::span<const std::string_view> carried,
                          std::string_view error,
                          const ScenarioInputs* inputs) const {
  if (column.carried)
    return *column.carried < carried.size() ? Value(carried[*column.carried])
                                            : Value();
  if (column.input)
    return inputs ? field_value(*inputs, *column.input) : Value();
  if (column.result != nullptr) {
    if (!result) return Value();
    // People read the regime in words; scripts its code.
    if (choice_.format == OutputFormat::text && column.result->words_of)
      return column.result->words_of(*result);
    return column.result->value_of(*result);
  }
  if (column.key == kRowKey) return static_cast<double>(row);
  return error.empty() ? Value() : Value(error);
}

void RowOutput::start() {
  started_ = true;
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      append_study_header(text, study_columns_);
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
                           std::span<const std::string_view> carried,
                           const ScenarioInputs* inputs) {
  if (choice_.format == OutputFormat::csv) {
    // Each value straight into the record: a study may stream millions.
    begin_row();
    CsvRecordWriter record(out_.buffer());
    for (const Column& column : columns_)
      record.add(value_of(column, row, &result, carried, ""));
    record.end();
    out_.commit();
    return;
  }
  std::vector<Value> values;
  std::vector<std::string_view> keys;
  for (const Column& column : columns_) {
    // No "error" in a result object.
    if (choice_.format == OutputFormat::json && column.key == kErrorKey &&
        !column.carried)
      continue;
    values.push_back(value_of(column, row, &result, carried, "", inputs));
    keys.push_back(column.key);
  }

  begin_row();
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      append_study_row(text, study_columns_, values);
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
  std::vector<StudyColumn> label_columns;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& column = columns_[i];
    if ((column.key == kRowKey && !column.carried) || column.carried) {
      labels.push_back(value_of(column, row, nullptr, carried, ""));
      label_keys.push_back(column.key);
      if (choice_.format == OutputFormat::text)
        label_columns.push_back(study_columns_[i]);
    }
  }

  begin_row();
  std::string& text = out_.buffer();
  switch (choice_.format) {
    case OutputFormat::text:
      append_study_error(text, label_columns, labels, message);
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

}  // namespace looprange::studies
