// The results of many scenarios (batch, sweep) as the records of the one
// writer (record_writer.h), streamed as they are computed: each row carries
// its number, and a failed scenario an error row in its place, so a study
// keeps its other results.
#ifndef LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_
#define LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/report/report_document.h"
#include "studies/report/value_text.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"
#include "textio/text_output.h"

namespace looprange::studies {

// What the text table of a study shows unless --columns or --all chooses
// its columns: the inputs that vary from row to row (a sweep's axes, the
// input columns of a scenario file), in their order, and whether a row can
// have a range on the field curve (a ground known at ground level).
// A study whose rows may have a separation (inverse rows) adds the columns
// of the answer (limit_columns()) after the result's, and shows
// H_dBuA_max (and H_dBuA_max_curve where the curve applies) in text.
struct StudyInputs {
  std::vector<const ScenarioField*> varying;
  bool curve = false;
  bool inverse = false;
};

// The columns: "row", the carried columns (texts a scenario file labels its
// scenarios with, as they are), the result columns (result_columns.h),
// then "error", empty unless the scenario failed; CSV and JSON have them
// all. Text, for people, shows the row number, the carried texts, the
// inputs that vary, d_interference, the regime in words and, where the
// curve applies, d_curve; --all shows the columns of CSV instead, and
// --columns chooses among them.
class RowOutput {
 public:
  // `carried` names the carried columns, none by default; names must
  // differ from each other and from the other columns. Throws an input_error()
  // when the choice does not apply (--units but to CSV, --all but to text,
  // --all with --columns, a key --columns does not know), before any row.
  RowOutput(TextOutput& out, const OutputChoice& choice,
            std::vector<std::string> carried = {}, StudyInputs study = {});

  // `carried` holds a text per carried column, or none (all empty);
  // `inputs` gives the varying inputs' values to text, "-" without them.
  void add_result(long row, const ScenarioResult& result,
                  std::span<const std::string_view> carried = {},
                  const ScenarioInputs* inputs = nullptr);
  // The row of a scenario that has no result: `message` says why, made
  // terminal_safe() (text_helpers.h).
  void add_error(long row, std::string_view message,
                 std::span<const std::string_view> carried = {});
  // Ends the output: the header alone when no row came, and the end of
  // the JSON array.
  void finish();

  // The rows go to `report`'s table too, with the columns text shows,
  // from the next row on; at most kMostReportRows of them, the others
  // counted in the summary. finish() ends the table.
  void also_into(ReportDocument& report);
  static constexpr long kMostReportRows = 2000;

  // What the rows came to, for a report's summary: the shortest and
  // longest range and the lowest limit found, each with its row.
  struct Extreme {
    long row = 0;
    double value = 0;
  };
  struct Summary {
    long results = 0;
    long errors = 0;
    long in_report = 0;
    std::optional<Extreme> shortest, longest;              // d_interference
    std::optional<Extreme> shortest_curve, longest_curve;  // d_curve
    std::optional<Extreme> lowest_limit;                   // H_dBuA_max
    std::optional<Extreme> lowest_limit_curve;             // H_dBuA_max_curve
    std::vector<std::pair<Note, long>> notes;  // each note, its rows
    bool library_used = false;  // a row took a limit mask's row or a victim
  };
  const Summary& summary() const { return summary_; }

 private:
  void summarise(long row, const ScenarioResult& result);

  // The row number and the carried texts into values_.
  void set_labels(long row, std::span<const std::string_view> carried);

  std::vector<std::string> carried_;
  std::vector<const ScenarioField*> inputs_;
  bool inverse_ = false;
  std::unique_ptr<RecordWriter> writer_;
  std::vector<Value> values_;  // of the row being written
  std::vector<Column> columns_;
  ReportDocument* report_ = nullptr;
  std::vector<std::size_t> report_columns_;  // shown in the report
  std::vector<Value> report_values_;
  Summary summary_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_ROW_OUTPUT_H_
