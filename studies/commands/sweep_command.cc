// looprange-batch sweep: one or two inputs over a range, the others fixed.

#include <optional>

#include "studies/commands/command.h"
#include "studies/commands/study_report.h"
#include "studies/commands/sweep_report.h"
#include "studies/options/input_table.h"
#include "studies/report/progress.h"
#include "studies/study/row_output.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {
namespace {

// A sweep varies its axes.
StudyInputs study_inputs(const SweepPlan& plan) {
  StudyInputs study;
  for (const SweepAxis& axis : plan.axes) study.varying.push_back(axis.field);
  study.curve = plan.has_curve();
  study.inverse = plan.point(0, 0).separation.has_value();
  return study;
}

}  // namespace

int run_sweep_command(const InputOptions& options, TextOutput& out) {
  const bool report_wanted_too = report_wanted(options);
  const SweepPlan plan = read_sweep(options);
  RowOutput rows(out, read_output_choice(options), {}, study_inputs(plan));
  std::optional<SweepReport> report;
  if (report_wanted_too) report.emplace(options, plan, rows);
  ProgressLine progress(plan.row_count(),
                        progress_wanted(options.given(kQuiet), true));
  const long faults = run_sweep(plan, [&](const SweepPoint& point) {
    if (point.result)
      rows.add_result(point.row, *point.result, {}, point.inputs);
    else
      rows.add_error(point.row, point.error);
    if (report) report->add(point);
    progress.row_done();
  });
  progress.finish();
  rows.finish();
  if (report) report->write(rows);
  if (faults == 0) return kExitSuccess;
  report_error("some sweep points could not be computed (see their rows)");
  return kExitBadInput;
}

std::string sweep_footer() {
  return sweep_help("Rows are numbered from 1 in the 'row' column.");
}

}  // namespace looprange::studies
