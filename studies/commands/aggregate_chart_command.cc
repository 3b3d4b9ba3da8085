// looprange-batch chart aggregate-cdf and chart aggregate-density: the
// charts of aggregate's study (studies/charts/aggregate_charts.h), from the
// same options, trials or merged states.
#include <string>

#include "studies/charts/aggregate_charts.h"
#include "studies/charts/chart_file_options.h"
#include "studies/commands/command.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/study/aggregate_study.h"

namespace looprange::studies {

// Returns success once the chart is written; errors of the options or the study leave as
// exceptions.
int run_aggregate_cdf_chart_command(const InputOptions& options,
                                    TextOutput& out) {
  const ChartFileOptions file(options);
  // The file options are checked before the study runs, so that a mistake in them is reported at
  // once and not after all the trials.
  file.check();
  const AggregateStudy study = run_aggregate_study(options);
  // The trial count is read from the study's state and not from --trials, so that it also
  // describes a study built from merged states.
  file.write(aggregate_cdf_chart(study),
             "the aggregate's distribution, " +
                 std::to_string(study.state.stats.trials) + " trials",
             out);
  return kExitSuccess;
}

int run_aggregate_density_chart_command(const InputOptions& options,
                                        TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  // The density is this chart's x axis, and a list of positions has none to scale. The refusal
  // comes before the study, so no trials are spent on a chart that cannot be drawn.
  if (options.given(kPositionsFile))
    throw input_error(option_name(kPositionsFile) +
                      ": the chart against density needs a Poisson "
                      "population (--density, --r-max), not listed devices");
  const AggregateStudy study = run_aggregate_study(options);
  // Only the number of densities is wanted here, so the list is made for a nominal density of 1
  // and its values are not used.
  file.write(aggregate_density_chart(study),
             "the aggregate against density, " +
                 std::to_string(aggregate_chart_densities(1).size()) +
                 " densities",
             out);
  return kExitSuccess;
}

std::string aggregate_cdf_chart_footer() {
  return wrap(
      "The study of `aggregate` (the same options, its --trials or the "
      "states of --merge) as a chart: the share of trials whose aggregate "
      "field at the victim is at or below each level, beside that of the "
      "nearest active device's field alone, E_int dashed, and with "
      "--max-probability P the share 1 - P dashed: where the aggregate "
      "crosses it left of E_int, the population keeps to P.");
}

// The span and spacing are written out in this text and must be kept in step with
// aggregate_chart_densities().
std::string aggregate_density_chart_footer() {
  return wrap(
      "The study of `aggregate` (a Poisson population) against the density "
      "of devices, from a tenth to ten times --density, six a decade "
      "(logarithmic): the mean by Campbell's theorem, the 95th percentile "
      "and the median of --trials trials at each (the same seed), and "
      "E_int dashed.");
}

}  // namespace looprange::studies
