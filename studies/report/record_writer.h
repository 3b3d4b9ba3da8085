// The one writer of results: every output of the tool is a sequence of
// records over the same columns (column.h), written in the format that
// --format chose: text for people, CSV, a JSON array or JSON Lines. A
// single result (range, noise, groundwave at one distance) is one record;
// a study (batch, sweep, groundwave over distances) a record a row,
// streamed as the rows are computed, with an error row where a row has no
// result. The writer for the format is picked once, by make_record_writer().
#ifndef LOOPRANGE_STUDIES_REPORT_RECORD_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_RECORD_WRITER_H_

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "textio/text_output.h"

namespace looprange::studies {

// What every subcommand's --format chooses, and its names there.
enum class OutputFormat { text, csv, json, jsonl };
inline constexpr std::pair<std::string_view, OutputFormat> kOutputFormats[]{
    {"text", OutputFormat::text},
    {"csv", OutputFormat::csv},
    {"json", OutputFormat::json},
    {"jsonl", OutputFormat::jsonl},
};

// How CSV records are written: the separator is ',', ';' or '\t'; a
// decimal comma goes with ';' or '\t' only (for a spreadsheet where the
// comma is the decimal mark).
struct CsvStyle {
  char separator = ',';
  bool decimal_comma = false;
};

// What a command's output options choose.
struct OutputChoice {
  OutputFormat format = OutputFormat::text;
  // --columns: keys separated by commas, in the order wanted; empty: the
  // usual columns.
  std::string columns;
  bool units = false;  // --units: a CSV header line of units under the keys
  bool all = false;    // --all: every column in a text table
  // --csv-separator and --decimal-comma.
  CsvStyle csv;
  bool csv_separator_given = false;
};

// How many records an output holds: one (a single result) or any number
// (the rows of a study). Text writes a single result as a line a column,
// and JSON as one object rather than an array.
enum class RecordCount { one, rows };

class RecordWriter {
 public:
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;
  virtual ~RecordWriter() = default;

  // The columns of every record, in their order. Chooses those the output
  // shows: --columns names them (any of the columns in_data; a study's row
  // number is added first where it leaves it out, and in CSV and JSON its
  // error last), --all shows every column in_data in text, and otherwise
  // text shows the columns in_text and CSV and JSON those in_data. Text
  // never has the error as a column. Throws an input_error() naming
  // --columns for a key it does not know; writes nothing.
  void begin(std::span<const Column> columns);

  // One record: a value for each column given to begin(), in its order.
  void row(std::span<const Value> values);
  // A row without result: `values` as for row(), of which only the row
  // number's and the labels' count, and why.
  void error_row(std::span<const Value> values, std::string_view message);
  // Ends the output, the header alone when no record came. `notes` are
  // sentences for people, which text writes after the records and CSV and
  // JSON leave out (their records carry the notes' codes).
  void end(std::span<const std::string> notes = {});

 protected:
  // `for_people`: text, which chooses its columns for people (begin()).
  RecordWriter(TextOutput& out, const OutputChoice& choice, RecordCount count,
               bool for_people);

  const OutputChoice& choice() const { return choice_; }
  RecordCount count() const { return count_; }
  // The columns given to begin(), and the places among them of those the
  // output shows, in the order it shows them.
  std::span<const Column> columns() const { return columns_; }
  std::span<const std::size_t> shown() const { return shown_; }

  // Each format's own: the start of the output before the first record
  // (`first` holds its values; empty when there is none), a record, an
  // error row, the end. Each appends to `out`.
  virtual void write_start(std::string& out, std::span<const Value> first) = 0;
  virtual void write_row(std::string& out, std::span<const Value> values) = 0;
  virtual void write_error(std::string& out, std::span<const Value> values,
                           std::string_view message) = 0;
  virtual void write_end(std::string& out,
                         std::span<const std::string> notes) = 0;

 private:
  void start(std::span<const Value> first);

  TextOutput& out_;
  OutputChoice choice_;
  RecordCount count_;
  bool for_people_;
  std::vector<Column> columns_;
  std::vector<std::size_t> shown_;
  bool started_ = false;
};

// The writer of the chosen format. Throws an input_error() when the choice does
// not apply: --units, --csv-separator or --decimal-comma but to CSV,
// --decimal-comma with ',' as the separator, --all but to text, --all with
// --columns.
std::unique_ptr<RecordWriter> make_record_writer(TextOutput& out,
                                                 const OutputChoice& choice,
                                                 RecordCount count);

// A record built column by column: values[i] is columns[i]'s.
struct Record {
  std::vector<Column> columns;
  std::vector<Value> values;

  void add(const Column& column, const Value& value) {
    columns.push_back(column);
    values.push_back(value);
  }
};

// A single result: one record, then the notes. Throws an input_error() as
// make_record_writer() and begin() do.
void write_record(TextOutput& out, const OutputChoice& choice,
                  const Record& record, std::span<const std::string> notes);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_RECORD_WRITER_H_
