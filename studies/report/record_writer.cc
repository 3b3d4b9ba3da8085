#include "studies/report/record_writer.h"

#include <algorithm>

#include "studies/messages/checked.h"
#include "studies/report/column_choice.h"
#include "studies/report/csv_writer.h"
#include "studies/report/json_writer.h"
#include "studies/report/text_writer.h"

namespace looprange::studies {
namespace {

// Units only head CSV columns: text shows them beside the values, and
// JSON has no header. CSV and JSON always have every column.
void check_output_choice(const OutputChoice& choice) {
  if (choice.units && choice.format != OutputFormat::csv)
    throw input_error("--units: applies to --format csv only");
  if (choice.csv_separator_given && choice.format != OutputFormat::csv)
    throw input_error("--csv-separator: applies to --format csv only");
  if (choice.csv.decimal_comma && choice.format != OutputFormat::csv)
    throw input_error("--decimal-comma: applies to --format csv only");
  if (choice.csv.decimal_comma && choice.csv.separator == ',')
    throw input_error(
        "--decimal-comma: the comma cannot separate the fields too: add "
        "--csv-separator ';' (or tab)");
  if (choice.all && choice.format != OutputFormat::text)
    throw input_error(
        "--all: applies to --format text only; CSV and JSON have every "
        "column");
  if (choice.all && !choice.columns.empty())
    throw input_error(
        "--all: shows every column, --columns the ones it names: give one "
        "of them");
}

// The places of the columns the output shows (RecordWriter::begin()).
std::vector<std::size_t> shown_columns(std::span<const Column> columns,
                                       const OutputChoice& choice,
                                       bool for_people) {
  std::vector<std::size_t> shown;
  const auto is = [&columns](std::size_t i, ColumnRole role) {
    return columns[i].role == role;
  };
  if (choice.columns.empty()) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      const bool wanted = !for_people ? c.in_data
                          : choice.all
                              ? c.in_data && c.role != ColumnRole::error
                              : c.in_text && c.role != ColumnRole::error;
      if (wanted) shown.push_back(i);
    }
    return shown;
  }
  std::vector<std::size_t> data;
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].in_data) continue;
    data.push_back(i);
    keys.push_back(columns[i].key);
  }
  for (std::size_t k : choose_columns(choice.columns, keys))
    if (!for_people || !is(data[k], ColumnRole::error))
      shown.push_back(data[k]);
  // A row without its number, or in CSV and JSON without its error, could
  // not be told apart.
  const auto has = [&](ColumnRole role) {
    return std::any_of(shown.begin(), shown.end(),
                       [&](std::size_t i) { return is(i, role); });
  };
  for (std::size_t i : data) {
    if (is(i, ColumnRole::row) && !has(ColumnRole::row))
      shown.insert(shown.begin(), i);
    if (is(i, ColumnRole::error) && !for_people && !has(ColumnRole::error))
      shown.push_back(i);
  }
  return shown;
}

}  // namespace

RecordWriter::RecordWriter(TextOutput& out, const OutputChoice& choice,
                           RecordCount count, bool for_people)
    : out_(out), choice_(choice), count_(count), for_people_(for_people) {}

void RecordWriter::begin(std::span<const Column> columns) {
  columns_.assign(columns.begin(), columns.end());
  shown_ = shown_columns(columns_, choice_, for_people_);
}

void RecordWriter::start(std::span<const Value> first) {
  started_ = true;
  write_start(out_.buffer(), first);
}

void RecordWriter::row(std::span<const Value> values) {
  if (!started_) start(values);
  write_row(out_.buffer(), values);
  out_.commit();
}

void RecordWriter::error_row(std::span<const Value> values,
                             std::string_view message) {
  if (!started_) start(values);
  write_error(out_.buffer(), values, message);
  out_.commit();
}

void RecordWriter::end(std::span<const std::string> notes) {
  if (!started_) start({});
  write_end(out_.buffer(), notes);
  out_.commit();
}

std::unique_ptr<RecordWriter> make_record_writer(TextOutput& out,
                                                 const OutputChoice& choice,
                                                 RecordCount count) {
  check_output_choice(choice);
  switch (choice.format) {
    case OutputFormat::text:
      return std::make_unique<TextRecords>(out, choice, count);
    case OutputFormat::csv:
      return std::make_unique<CsvRecords>(out, choice, count);
    case OutputFormat::json:
      return std::make_unique<JsonRecords>(out, choice, count,
                                           JsonRecords::Layout::array);
    case OutputFormat::jsonl:
      break;
  }
  return std::make_unique<JsonRecords>(out, choice, count,
                                       JsonRecords::Layout::lines);
}

void write_record(TextOutput& out, const OutputChoice& choice,
                  const Record& record, std::span<const std::string> notes) {
  const std::unique_ptr<RecordWriter> writer =
      make_record_writer(out, choice, RecordCount::one);
  writer->begin(record.columns);
  writer->row(record.values);
  writer->end(notes);
}

}  // namespace looprange::studies
