// looprange-batch sweep: one or two inputs over a range, the others fixed.

#include "studies/commands/command.h"
#include "studies/options/input_options.h"
#include "studies/options/input_table.h"
#include "studies/report/progress.h"
#include "studies/study/row_output.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {
namespace {

// A sweep varies its axes; the curve applies at ground level unless E1kW,
// fixed or swept, stands in for the ground.
StudyInputs study_inputs(const SweepPlan& plan) {
  StudyInputs study;
  bool E1kW = plan.fixed.E1kW.has_value();
  for (const SweepAxis& axis : plan.axes) {
    study.varying.push_back(axis.field);
    E1kW = E1kW || axis.member == &ScenarioInputs::E1kW;
  }
  study.curve = !plan.fixed.airborne && !E1kW;
  return study;
}

struct SweepCommand {
  static constexpr bool kWritesRows = true;
  SweepOptions sweep;
  InputOptions options{{{&kQuiet}}};
  OutputChoice output;

  int run(TextOutput& out) const {
    const SweepPlan plan = sweep.read();
    RowOutput rows(out, output, {}, study_inputs(plan));
    ProgressLine progress(plan.row_count(),
                          progress_wanted(options.given(kQuiet), true));
    const long faults = run_sweep(plan, [&](const SweepPoint& point) {
      if (point.result)
        rows.add_result(point.row, *point.result, {}, point.inputs);
      else
        rows.add_error(point.row, point.error);
      progress.row_done();
    });
    progress.finish();
    rows.finish();
    if (faults == 0) return kExitSuccess;
    report_error("some sweep points could not be computed (see their rows)");
    return kExitBadInput;
  }

  void add_options(CLI::App& app) {
    sweep.add_to(app);
    options.add_to(app);
  }
  std::string footer() const {
    return sweep_help("Rows are numbered from 1 in the 'row' column.");
  }
};

}  // namespace

Command add_sweep_command(CLI::App& program) {
  return add_command<SweepCommand>(
      program, "sweep", "One or two inputs over a range, the rest fixed");
}

}  // namespace looprange::studies
