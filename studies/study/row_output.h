// The results of many scenarios (batch, sweep), streamed as they are
// computed: a text table, CSV records or a JSON array with one object a
// line; each row carries its number, and a failed scenario an error row in
// its place, so a study keeps its other results.
#ifndef LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_
#define LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/scenario_fields.h"
#include "studies/report/result_output.h"
#include "studies/report/study_table.h"
#include "studies/report/value_text.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"
#include "textio/text_output.h"

namespace looprange::studies {

// What the text table of a study shows unless --columns or --all chooses
// its columns: the inputs that vary from row to row (a sweep's axes, the
// input columns of a scenario file), in their order, and whether a row can
// have a range on the ground-wave curve (a ground known at ground level).
struct StudyInputs {
  std::vector<const ScenarioField*> varying;
  bool curve = false;
};

// Columns of CSV and JSON: "row", the carried columns (texts a scenario file
// labels its scenarios with, as they are), the result columns
// (result_columns.h), then "error", empty unless the scenario failed;
// --columns chooses among them, and "row" and "error" come first and last
// unless it places them. An error row has only the row number, the carried
// texts and the message; a JSON error object only those keys.
//
// Text, for people, shows the row number, the carried texts, the inputs
// that vary, d_interference, the regime in words and, where the curve
// applies, d_curve; --columns chooses among the columns of CSV, --all shows
// them all, and "row" comes first unless --columns places it. Numbers are in
// engineering form (study_table.h); an error row is the row number, the
// carried texts and "error: " with the message.
class RowOutput {
 public:
  // `carried` names the carried columns, none by default; names must
  // differ from each other and from the other columns. Throws InputError
  // when the choice does not apply (--units but to CSV, --all but to text,
  // --all with --columns, a key --columns does not know), before any row.
  RowOutput(TextOutput& out, const OutputChoice& choice,
            std::vector<std::string> carried = {}, StudyInputs study = {});

  // `carried` holds a text per carried column, or none (all empty);
  // `inputs` gives the varying inputs' values to text, "-" without them.
  void add_result(long row, const ScenarioResult& result,
                  std::span<const std::string_view> carried = {},
                  const ScenarioInputs* inputs = nullptr);
  void add_error(long row, std::string_view message,
                 std::span<const std::string_view> carried = {});
  // Ends the output: the header alone when no row came, and the end of
  // the JSON array.
  void finish();

 private:
  // A column of the output: the row number, a carried column, a result
  // column, an input (text) or the error.
  struct Column {
    std::string_view key;
    const ResultColumn* result = nullptr;
    std::optional<std::size_t> carried{};  // its place among the carried
    const ScenarioField* input = nullptr;
  };

  // The columns of text, and their layout into study_columns_.
  std::vector<Column> text_columns(const std::vector<Column>& all,
                                   const StudyInputs& study);
  void start();
  void begin_row();
  Value value_of(const Column& column, long row, const ScenarioResult* result,
                 std::span<const std::string_view> carried,
                 std::string_view error,
                 const ScenarioInputs* inputs = nullptr) const;

  TextOutput& out_;
  OutputChoice choice_;
  std::vector<std::string> carried_;
  std::vector<Column> columns_;
  std::vector<std::string_view> keys_;
  std::vector<StudyColumn> study_columns_;  // text: one per column
  bool started_ = false;
  long rows_ = 0;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_
