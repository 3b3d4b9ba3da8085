// Results in the chosen output format. One result (range, groundwave,
// noise): text lines with units and notes for the reader, a CSV header with
// one record, or one JSON object. The results of many scenarios (batch,
// sweep), streamed as they are computed: a text table, CSV records or a
// JSON array with one object a line; each row carries its number, and a
// failed scenario an error row in its place, so a study keeps its other
// results.
#ifndef LOOPRANGE_BATCH_OUTPUT_RESULT_OUTPUT_H_
#define LOOPRANGE_BATCH_OUTPUT_RESULT_OUTPUT_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/output/result_columns.h"
#include "batch/output/text_writer.h"
#include "batch/output/value_text.h"
#include "batch/scenario.h"
#include "textio/text_output.h"

namespace looprange::batch {

// What every subcommand's --format chooses, and its names there.
enum class OutputFormat { text, csv, json };
inline constexpr std::pair<std::string_view, OutputFormat> kOutputFormats[]{
    {"text", OutputFormat::text},
    {"csv", OutputFormat::csv},
    {"json", OutputFormat::json},
};

// What a command's output options choose.
struct OutputChoice {
  OutputFormat format = OutputFormat::text;
  // --columns: keys separated by commas, in the order wanted; empty: the
  // usual columns.
  std::string columns;
  bool units = false;  // --units: a CSV header line of units under the keys
};

struct OutputItem {
  std::string_view key;    // CSV column and JSON key
  std::string_view label;  // text output: "Label (key)"
  std::string_view unit;
  Value value;
  bool in_text = true;  // shown in text unless --columns chooses the items
};

// The items --columns (`columns`) chooses, in its order; all of them when
// it is empty. Throws InputError naming --columns for a key that is none
// of theirs.
std::vector<OutputItem> chosen_items(std::span<const OutputItem> items,
                                     std::string_view columns);

// Throws InputError when --units is given for another format than CSV.
void check_units(const OutputChoice& choice);

// One result. In text, items that are nothing or not in_text and lists are
// left out and
// the notes follow the values, one a line; CSV and JSON carry every item
// (a result's notes as the list of their codes) and not the note lines.
// --columns chooses the items and their order; throws InputError naming
// --columns or --units when a choice does not apply.
void write_single_result(TextOutput& out, const OutputChoice& choice,
                         std::span<const OutputItem> items,
                         std::span<const std::string> notes);

// Columns: "row", the carried columns (texts a scenario file labels its
// scenarios with, as they are), the result columns (result_columns.h),
// then "error", empty unless the scenario failed; --columns chooses among
// them, and "row" and "error" come first and last unless it places them.
// An error row has only the row number, the carried texts and the message;
// a JSON error object only those keys.
class RowOutput {
 public:
  // `carried` names the carried columns, none by default; names must
  // differ from each other and from the other columns. Throws InputError
  // when the choice does not apply, before any row.
  RowOutput(TextOutput& out, const OutputChoice& choice,
            std::vector<std::string> carried = {});

  // `carried` holds a text per carried column, or none (all empty).
  void add_result(long row, const ScenarioResult& result,
                  std::span<const std::string_view> carried = {});
  void add_error(long row, std::string_view message,
                 std::span<const std::string_view> carried = {});
  // Ends the output: the header alone when no row came, and the end of
  // the JSON array.
  void finish();

 private:
  // A column of the output: the row number, a carried column, a result
  // column or the error.
  struct Column {
    std::string_view key;
    const ResultColumn* result = nullptr;
    std::optional<std::size_t> carried{};  // its place among the carried
  };

  void start();
  void begin_row();
  Value value_of(const Column& column, long row, const ScenarioResult* result,
                 std::span<const std::string_view> carried,
                 std::string_view error) const;

  TextOutput& out_;
  OutputChoice choice_;
  std::vector<std::string> carried_;
  std::vector<Column> columns_;
  std::vector<std::string_view> keys_;
  std::vector<TextColumn> text_columns_;
  bool started_ = false;
  long rows_ = 0;
};

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_OUTPUT_RESULT_OUTPUT_H_
