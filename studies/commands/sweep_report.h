// The --report of a sweep: its fixed inputs and axes, the criterion as at
// its first row, the summary and table of its rows, its notes, the chart
// of its answer against the first swept input, the data files it read and
// the method. Fed point by point while the sweep runs.
#ifndef LOOPRANGE_STUDIES_COMMANDS_SWEEP_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_SWEEP_REPORT_H_

#include <optional>
#include <set>
#include <string>

#include "studies/charts/sweep_chart.h"
#include "studies/options/input_options.h"
#include "studies/report/report_document.h"
#include "studies/study/row_output.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {

class SweepReport {
 public:
  // The rows of `rows` go into the report's table from now on.
  SweepReport(const InputOptions& options, const SweepPlan& plan,
              RowOutput& rows);

  void add(const SweepPoint& point);

  // Writes the page, after rows.finish(); throws an output_error() when
  // the file cannot be written.
  void write(const RowOutput& rows);

 private:
  const InputOptions& options_;
  const SweepPlan& plan_;
  ReportDocument table_;
  std::optional<SweepChart> chart_;
  std::string chart_refusal_;
  std::optional<ScenarioInputs> first_inputs_;
  std::optional<ScenarioResult> first_;
  long first_row_ = 0;
  std::set<int> months_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_SWEEP_REPORT_H_
