#include "studies/study/row_output.h"

#include <algorithm>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

// Of the row number, in text: rows of a study are at most 10 000 000.
constexpr int kRowWidth = 6;
// Of a carried column in text, at least: labels are mostly short.
constexpr int kCarriedWidth = 12;
// Of a path in text, at least.
constexpr int kPathWidth = 40;

// The text column of an input that varies from row to row: headed by its
// option name, as the command line or the file named it; names as wide as
// the longest of them, a path as --path reads it.
Column varying_input_column(const InputDescriptor& input) {
  Column column = input_column(input);
  column.key = input.name;
  column.in_data = false;
  if (input.kind == InputKind::name)
    for (std::string_view name : input.names->names())
      column.text_width =
          std::max(column.text_width, static_cast<int>(name.size()));
  // A path: wide enough for two sections of standard grounds; a longer one
  // pushes the rest of its row to the right.
  if (input.kind == InputKind::text) column.text_width = kPathWidth;
  return column;
}

// Whether text shows the result column unless --columns or --all chooses.
bool in_study_text(const ResultColumn& column, const StudyInputs& study) {
  return column.key == "d_interference" || column.key == "regime" ||
         column.key == "H_dBuA_max" ||
         (study.curve &&
          (column.key == "d_curve" || column.key == "H_dBuA_max_curve"));
}

}  // namespace

// The columns in their order: the row, the carried texts, the varying
// inputs, the results, the error.
RowOutput::RowOutput(TextOutput& out, const OutputChoice& choice,
                     std::vector<std::string> carried, StudyInputs study)
    : carried_(std::move(carried)),
      inputs_(std::move(study.varying)),
      inverse_(study.inverse),
      writer_(make_record_writer(out, choice, RecordCount::rows)) {
  std::vector<Column> columns;
  columns.push_back({.key = "row",
                     .kind = ColumnKind::count,
                     .text_width = kRowWidth,
                     .role = ColumnRole::row});
  for (const std::string& name : carried_)
    columns.push_back(
        {.key = name, .text_width = kCarriedWidth, .role = ColumnRole::label});
  for (const ScenarioField* field : inputs_)
    columns.push_back(varying_input_column(*field->input));
  for (const ResultColumn& c : result_columns()) {
    Column column = c;
    column.in_text = in_study_text(c, study);
    columns.push_back(column);
  }
  if (inverse_)
    for (const ResultColumn& c : limit_columns()) {
      Column column = c;
      column.in_text = in_study_text(c, study);
      columns.push_back(column);
    }
  columns.push_back(
      {.key = "error", .role = ColumnRole::error, .in_text = false});
  writer_->begin(columns);
  values_.resize(columns.size());
  columns_ = std::move(columns);
}

void RowOutput::also_into(ReportDocument& report) {
  report_ = &report;
  std::vector<Column> shown;
  std::vector<std::string> keys;
  const std::size_t first_input = 1 + carried_.size();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& column = columns_[i];
    if (!column.in_text && column.role != ColumnRole::row) continue;
    report_columns_.push_back(i);
    shown.push_back(column);
    // A varying input is headed by its option name; its value is that of
    // its result column, where it has one, else the input's own.
    if (i >= first_input && i < first_input + inputs_.size()) {
      const InputDescriptor& input = *inputs_[i - first_input]->input;
      keys.emplace_back(input.key.empty() ? input.name : input.key);
    } else if (column.kind == ColumnKind::number ||
               column.kind == ColumnKind::count)
      keys.emplace_back(column.key);
    else
      keys.emplace_back();
  }
  report_values_.resize(report_columns_.size());
  report.begin_rows(shown, keys);
}

namespace {

void keep_extreme(std::optional<RowOutput::Extreme>& extreme, long row,
                  double value, bool lower) {
  if (!extreme || (lower ? value < extreme->value : value > extreme->value))
    extreme = RowOutput::Extreme{row, value};
}

}  // namespace

void RowOutput::summarise(long row, const ScenarioResult& result) {
  ++summary_.results;
  const double range_m = result.rec.d_interference.value();
  keep_extreme(summary_.shortest, row, range_m, true);
  keep_extreme(summary_.longest, row, range_m, false);
  if (result.curve && result.curve->d_curve) {
    keep_extreme(summary_.shortest_curve, row, *result.curve->d_curve, true);
    keep_extreme(summary_.longest_curve, row, *result.curve->d_curve, false);
  }
  if (result.limit) {
    keep_extreme(summary_.lowest_limit, row, result.limit->H_dBuA_max, true);
    if (result.limit->H_dBuA_max_curve)
      keep_extreme(summary_.lowest_limit_curve, row,
                   *result.limit->H_dBuA_max_curve, true);
  }
  if (result.presets.from_library()) summary_.library_used = true;
  for (const Note note : result.notes.notes()) {
    auto at = std::find_if(summary_.notes.begin(), summary_.notes.end(),
                           [note](const auto& n) { return n.first == note; });
    if (at == summary_.notes.end())
      summary_.notes.emplace_back(note, 1);
    else
      ++at->second;
  }
}

void RowOutput::set_labels(long row,
                           std::span<const std::string_view> carried) {
  values_[0] = row;
  for (std::size_t i = 0; i < carried_.size(); ++i)
    values_[1 + i] = i < carried.size() ? Value(carried[i]) : Value();
}

void RowOutput::add_result(long row, const ScenarioResult& result,
                           std::span<const std::string_view> carried,
                           const ScenarioInputs* inputs) {
  set_labels(row, carried);
  std::size_t i = 1 + carried_.size();
  for (const ScenarioField* field : inputs_)
    values_[i++] = inputs ? field_value(*inputs, *field) : Value();
  for (const ResultColumn& column : result_columns())
    values_[i++] = column.value_of(result);
  if (inverse_)
    for (const ResultColumn& column : limit_columns())
      values_[i++] = column.value_of(result);
  values_[i] = Value();
  writer_->row(values_);
  if (report_) {
    summarise(row, result);
    if (summary_.in_report < kMostReportRows) {
      ++summary_.in_report;
      for (std::size_t k = 0; k < report_columns_.size(); ++k)
        report_values_[k] = values_[report_columns_[k]];
      report_->row(row, report_values_);
    }
  }
}

void RowOutput::add_error(long row, std::string_view message,
                          std::span<const std::string_view> carried) {
  set_labels(row, carried);
  writer_->error_row(values_, terminal_safe(message));
  if (report_) {
    ++summary_.errors;
    if (summary_.in_report < kMostReportRows) {
      ++summary_.in_report;
      // The carried labels shown, which follow the row's number.
      std::size_t labels = 0;
      while (1 + labels < report_columns_.size() &&
             report_columns_[1 + labels] <= carried_.size()) {
        report_values_[labels] = values_[report_columns_[1 + labels]];
        ++labels;
      }
      report_->error_row(row, message,
                         std::span(report_values_.data(), labels));
    }
  }
}

void RowOutput::finish() {
  writer_->end();
  if (report_) report_->end_rows();
}

}  // namespace looprange::studies
