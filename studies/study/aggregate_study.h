// The study of aggregate and its charts: the scenario's loop as devices
// of a population around the victim, each device's field as a table, and
// the trials run (or the states of runs of parts merged), as the options
// say.
#ifndef LOOPRANGE_STUDIES_STUDY_AGGREGATE_STUDY_H_
#define LOOPRANGE_STUDIES_STUDY_AGGREGATE_STUDY_H_

#include <optional>
#include <vector>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/log_log_table.h"
#include "propagation/aggregate/population.h"
#include "propagation/aggregate/trial_state.h"
#include "studies/options/input_options.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_inputs.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The inputs of a population (beside a scenario's, range_uses()).
inline constexpr InputUse kAggregateInputs[]{
    {&kPositionsFile},  {&kDensity},  {&kNearestDevice}, {&kFarthestDevice},
    {&kActivity},       {&kTrials},   {&kTrialsFrom},    {&kSeed},
    {&kMaxProbability}, {&kStateOut}, {&kMergeStates},   {&kSlopeLaw},
    {&kQuiet}};

// The density search looks up to this many times the density given.
inline constexpr double kSearchSpan = 100;

// Where the devices are: a Poisson population in an annulus, or the
// distances of a file.
struct Devices {
  std::optional<PoissonAnnulus> annulus;
  std::vector<double> listed_m;
  double r_min_m, r_max_m;  // the nearest and the farthest
  std::optional<double> max_probability;
};

struct AggregateStudy {
  ScenarioInputs inputs;  // as given, for the --report
  ScenarioResult result;  // with the population's notes
  Devices devices;
  double activity;
  bool on_curve;  // each device's field by the ground-wave curve
  LogLogTable table;
  TrialPlan plan;    // as run, or of the states merged
  TrialState state;  // the trials' stats
};

// The inputs run_aggregate_study() reads, in aggregate's order: a
// scenario's (range_uses()), the population's, the P.372 files' folder.
std::vector<InputUse> aggregate_study_uses();

// Reads the options of aggregate (scenario, population, trials, states),
// runs the trials with a progress line or merges the states, and writes
// --state-out; throws an input_error() for what the options refuse.
// With `aggregates`, each trial's aggregate power, (uV/m)^2, goes into it
// (trial first_trial + i at i); refused with --merge, whose states keep
// none.
AggregateStudy run_aggregate_study(const InputOptions& options,
                                   std::vector<double>* aggregates = nullptr);

// The population of the study at another density (a Poisson one).
Population population_at(const AggregateStudy& study, double density_per_km2);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_AGGREGATE_STUDY_H_
