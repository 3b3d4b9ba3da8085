// looprange-batch chart sweep: one result of a sweep drawn against the
// swept input, the sweep given as to `sweep`.

#include "studies/charts/chart_file_options.h"
#include "studies/charts/sweep_chart.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/report/progress.h"
#include "studies/scenario/result_columns.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {
namespace {

// "d_interference against frequency, 200 points", for the line saying what
// was written.
std::string description(const InputOptions& options, const SweepPlan& plan,
                        const SweepChart& chart) {
  const bool compare_curve = options.given(kCompareCurve);
  std::string what(compare_curve ? "d_interference and d_curve"
                                 : options.name(kOutputValue));
  what += " against " + std::string(plan.outer().field->input->name);
  if (const SweepAxis* inner = plan.inner())
    what += " by " + std::string(inner->field->input->name) + ", " +
            std::to_string(chart.curves_drawn()) + " curves";
  what += ", " + std::to_string(chart.points_drawn());
  if (compare_curve)
    what += " and " + std::to_string(chart.curve_points_drawn());
  return what + " points";
}

}  // namespace

int run_sweep_chart_command(const InputOptions& options, TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  const bool compare_curve = options.given(kCompareCurve);
  if (compare_curve && options.given(kOutputValue))
    throw input_error(
        "--compare-curve draws d_interference and d_curve: leave out "
        "--output-value");
  const ResultColumn* output = find_number_column(options.name(kOutputValue));
  const SweepPlan plan = read_sweep(options);
  if (is_limit_column(*output) && !plan.point(0, 0).separation)
    throw input_error("--output-value " + std::string(output->key) +
                      ": the answer of an inverse sweep; give --separation "
                      "in place of --field-limit");
  SweepChart chart = compare_curve ? SweepChart::comparing_curve(plan)
                                   : SweepChart(plan, *output);
  // The chart writes nothing until the sweep is done.
  ProgressLine progress(plan.row_count(),
                        progress_wanted(options.given(kQuiet), false));
  run_sweep(plan, [&](const SweepPoint& point) {
    chart.add(point);
    progress.row_done();
  });
  progress.finish();
  file.write(chart.finish(), description(options, plan, chart), out);
  if (chart.points_faulted() == 0) return kExitSuccess;
  report_error(std::to_string(chart.points_faulted()) + " of " +
               std::to_string(plan.row_count()) +
               " sweep points could not be computed; the chart leaves "
               "them out");
  return kExitBadInput;
}

std::string sweep_chart_footer() {
  return wrap(
             "The value of --output-value against the first swept input, with "
             "one curve per value of the second. Each point is marked with "
             "the propagation regime that decided the range; points the model "
             "could not compute are left out. The y axis is logarithmic when "
             "the values are positive and span a decade or more.") +
         wrap("COLUMN is a number column of the results: " +
              listed_names(kNumberColumnNames) + ".") +
         wrap(
             "--compare-curve draws the slope model's range (d_interference, "
             "solid, marked with the regimes) and the range on the "
             "ground-wave curve (d_curve, dashed) on one chart; it needs a "
             "receiver at ground level over --ground or --sigma and "
             "--epsilon, and at most " +
             std::to_string(kMostComparedValues) +
             " points on a second --sweep.") +
         sweep_help();
}

}  // namespace looprange::studies
