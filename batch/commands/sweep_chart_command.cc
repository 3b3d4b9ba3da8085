// looprange-batch chart sweep: one result of a sweep drawn against the
// swept input, the sweep given as to `sweep`.
#include <memory>

#include "batch/charts/chart_file_options.h"
#include "batch/charts/sweep_chart.h"
#include "batch/command.h"
#include "batch/output/result_columns.h"
#include "batch/sweep/sweep_study.h"
#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

// Draws one sweep as a chart file. As in any CLI11 binding, parsing writes into these fields in
// place, so the object must not move once its options are added.
struct SweepChartCommand {
  ChartFileOptions file;
  SweepOptions sweep;
  // Kept to tell a typed --output-value from the default, which the string alone cannot show. It
  // is null until add_sweep_chart_command() sets it, and run() dereferences it when curves are
  // compared.
  CLI::Option* output_option = nullptr;
  std::string output_value = "d_interference";
  bool compare_curve = false;

  int run(TextOutput& out) const {
    // The option checks come before the sweep, so a mistake in them is reported before any point
    // is computed.
    file.check_format();
    if (compare_curve && output_option->count() > 0)
      throw InputError{
          "--compare-curve draws d_interference and d_curve: leave out "
          "--output-value"};
    // When comparing curves the option was not typed, so this looks up the default d_interference
    // and the lookup still has to succeed.
    const ResultColumn* output = find_number_column(output_value);
    if (!output)
      throw InputError{"--output-value: '" + output_value +
                       "' is not a number column of the results; one of: " +
                       number_column_keys()};
    const SweepPlan plan = sweep.read();
    SweepChart chart = compare_curve ? SweepChart::comparing_curve(plan)
                                     : SweepChart(plan, *output);
    // Points go to the chart one at a time as they are computed; the chart counts those that
    // faulted, which decides the exit code below.
    run_sweep(plan, [&chart](const SweepPoint& point) { chart.add(point); });
    file.write(chart.finish(), description(plan, chart), out);
    // The chart is already written here, so faulted points still leave a file with the rest, but
    // the command then reports them and returns kExitBadInput.
    if (chart.points_faulted() == 0) return kExitSuccess;
    report_error(std::to_string(chart.points_faulted()) + " of " +
                 std::to_string(plan.outer().count * plan.inner_count()) +
                 " sweep points could not be computed; the chart leaves "
                 "them out");
    return kExitBadInput;
  }

  // "d_interference against frequency, 200 points", for the line saying
  // what was written.
  std::string description(const SweepPlan& plan,
                          const SweepChart& chart) const {
    std::string what =
        (compare_curve ? "d_interference and d_curve" : output_value) +
        " against " + std::string(plan.outer().field->name);
    // With a second swept input the text becomes, for example, "d_interference against frequency
    // by distance, 3 curves, 600 points".
    if (const SweepAxis* inner = plan.inner())
      what += " by " + std::string(inner->field->name) + ", " +
              std::to_string(chart.curves_drawn()) + " curves";
    what += ", " + std::to_string(chart.points_drawn());
    // The two curves are counted apart, as in "200 and 180 points".
    if (compare_curve)
      what += " and " + std::to_string(chart.curve_points_drawn());
    return what + " points";
  }
};

}  // namespace

Command add_sweep_chart_command(CLI::App& chart) {
  auto command = std::make_shared<SweepChartCommand>();
  CLI::App* app =
      chart.add_subcommand("sweep", "One result of a sweep against its input");
  command->file.add_to(*app);
  command->output_option =
      app->add_option("--output-value", command->output_value,
                      "The result to draw; default d_interference")
          ->type_name("COLUMN");
  app->add_flag("--compare-curve", command->compare_curve,
                "Draw d_interference and d_curve, the range on the "
                "ground-wave curve");
  command->sweep.add_to(*app);
  // The column names and the limit on compared values are taken from the code, so the help follows
  // when they change.
  app->footer(
      wrap("The value of --output-value against the first swept input, with "
           "one curve per value of the second. Each point is marked with "
           "the propagation regime that decided the range; points the model "
           "could not compute are left out. The y axis is logarithmic when "
           "the values are positive and span a decade or more.") +
      wrap("COLUMN is a number column of the results: " + number_column_keys() +
           ".") +
      wrap("--compare-curve draws the slope model's range (d_interference, "
           "solid, marked with the regimes) and the range on the ground-wave "
           "curve (d_curve, dashed) on one chart; it needs a receiver at "
           "ground level over --ground or --sigma and --epsilon, and at most " +
           std::to_string(kMostComparedValues) +
           " points on a second --sweep.") +
      sweep_help());
  return {app, [command](TextOutput& out) { return command->run(out); }};
}

}  // namespace looprange::batch
