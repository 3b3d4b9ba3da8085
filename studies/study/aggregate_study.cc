/*
 * Estimates the total field of many active devices at one victim by random trials. The options
 * give a scenario and the devices' distances; the scenario's result gives the field of one device
 * against distance, which is sampled into a table that the trials read. A fingerprint of
 * everything that shapes the trials lets runs of separate trial ranges be merged later, and a
 * merge takes the place of running trials. The table must exist before the fingerprint, and the
 * fingerprint before a state is merged or made.
 */
#include "studies/study/aggregate_study.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/source_model.h"
#include "propagation/aggregate/slope_field.h"
#include "propagation/curve_range.h"
#include "propagation/groundwave.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/positions_file.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/progress.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario_notes.h"
#include "studies/study/aggregate_state_file.h"

namespace looprange::studies {
namespace {

// Active devices a trial may hold on average (at the highest density a
// search tries, with one): some 0.2 s a trial on one core.
constexpr double kMostMeanDevices = 1e7;

// Airborne, no terrestrial path is longer.
constexpr double kLongestTerrestrialPath_m = 1e6;

std::string readable(double x) {
  std::string text;
  append_readable(text, x);
  return text;
}

// Each device's field at its distance, and the distances where it steps.
struct DeviceField {
  // From a distance in metres; NaN where the curve gives no field.
  std::function<double(double)> E_dBuV_m;
  std::vector<double> steps_m;
  bool on_curve;  // the field curve; else the slope law throughout
};

// Over a known ground at ground level (a standard one, its constants or a
// path) the field curve shifted by the ERP from kCrossover_kr radian
// wavelengths on, where the range on the curve is searched, and the slope
// law's near field inside; elsewhere, or with --slope-law, the slope law.
DeviceField device_field(const Scenario& scenario, const ScenarioResult& result,
                         bool slope_law, double r_max_m, CurveCache& curves) {
  const Calculation& calc = result.rec;
  const SlopeSource src = slope_source(calc);
  // Holds its own copy of src, because the function is returned and outlives this call.
  auto slope = [src](double d) { return slope_field_dBuV_m(src, d); };
  // An airborne receiver's field is free space's, its curve only beside it.
  if (slope_law || !result.curve || !calc.groundwave)
    return {slope, slope_boundaries_m(src), false};
  const double start_m = curve_start_m(calc);
  // The solver belongs to the cache and the returned field keeps this pointer, so the cache must
  // outlive every use of the field.
  const CurveRangeSolver* solver =
      &curves.solver(*scenario.propagation, start_m);
  // A path has an end, past which there is no ground to compute over, so the farthest device is
  // checked before anything is sampled.
  if (r_max_m > solver->end_m())
    throw input_error(option_name(kFarthestDevice) + ": " + readable(r_max_m) +
                      " m lies beyond the end of " + "the path, " +
                      readable(solver->end_m()) + " m (or give --slope-law)");
  // The integral over the devices' distances splits where the field steps
  // or bends (a path's boundaries, a ground's term changing formula): its
  // quadrature converges only where the field is smooth.
  std::vector<double> steps{calc.lab_rad.value(), start_m};
  const FieldCurveHints hints = solver->curve().hints();
  for (const std::vector<double>* at :
       {&hints.switch_distances_m, &hints.section_ends_m,
        &hints.other_breaks_m})
    steps.insert(steps.end(), at->begin(), at->end());
  // A shift in dB, the same at all distances: a curve value of 60 dBuV/m and an ERP of -90 dB give
  // -30 dBuV/m.
  const double P_erp_dB = calc.P_erp_dB.value();
  auto field = [solver, slope, start_m, P_erp_dB](double d) {
    // The start itself still takes the slope law. The two laws need not agree there, which is why
    // start_m is among the steps.
    if (d <= start_m) return slope(d);
    const CurveField at = solver->field(d);
    return at.E_dBuV_m ? *at.E_dBuV_m + P_erp_dB
                       : std::numeric_limits<double>::quiet_NaN();
  };
  return {field, steps, true};
}

// The population's distances the model cannot answer for, as notes.
void add_population_notes(const Calculation& calc, const DeviceField& field,
                          double r_min_m, double r_max_m, NoteList& notes) {
  // Judged by the nearest device alone, whether or not the curve is used.
  if (r_min_m < kCrossover_kr * calc.lab_rad.value())
    notes.add(Note::devices_in_near_field);
  if (field.on_curve) return;  // the curve holds to its end
  // The flat-earth limit is 80 km over the cube root of the frequency in MHz: at 125 kHz the root
  // is 0.5, so 160 km.
  const double end_m =
      calc.groundwave
          ? 80e3 / std::cbrt(calc.freq.value() / 1e6)  // the flat earth
          : kLongestTerrestrialPath_m;
  if (r_max_m > end_m) notes.add(Note::devices_beyond_model);
}

// The devices come either from a file of distances or from a density over a ring. Only the ring
// sets annulus, and the rest of the study tells the two forms apart by it. Both fill r_min_m and
// r_max_m, which the field's table needs.
Devices read_devices(const InputOptions& options, double activity) {
  Devices devices;
  if (options.given(kPositionsFile)) {
    for (const InputDescriptor* input :
         {&kDensity, &kNearestDevice, &kFarthestDevice})
      if (options.given(*input))
        throw input_error(option_name(kPositionsFile) + ": give it without " +
                          option_name(*input) +
                          ": the file says where the devices are");
    devices.listed_m =
        read_positions_file(std::string(options.text(kPositionsFile)));
    const auto [nearest, farthest] =
        std::minmax_element(devices.listed_m.begin(), devices.listed_m.end());
    // The listed devices' own extremes stand in for the ring's radii. They are equal when one
    // device is listed.
    devices.r_min_m = *nearest;
    devices.r_max_m = *farthest;
    if (options.given(kMaxProbability))
      devices.max_probability = options.number(kMaxProbability);
    return devices;
  }
  for (const InputDescriptor* input : {&kDensity, &kFarthestDevice})
    if (!options.given(*input))
      throw input_error(option_name(*input) +
                        ": required, but not given (or "
                        "give " +
                        option_name(kPositionsFile) + ")");
  const double density = options.number(kDensity);
  devices.r_min_m = options.number(kNearestDevice);
  devices.r_max_m = options.number(kFarthestDevice);
  // Written as a negated comparison so that a NaN is refused as well; equal radii are refused too,
  // since the ring would have no area.
  if (!(devices.r_min_m < devices.r_max_m))
    throw input_error(
        option_name(kNearestDevice) + ": " + shortest_text(devices.r_min_m) +
        " m is not nearer the victim than " + option_name(kFarthestDevice) +
        ", " + shortest_text(devices.r_max_m) + " m");
  if (options.given(kMaxProbability))
    devices.max_probability = options.number(kMaxProbability);
  devices.annulus = PoissonAnnulus{density, devices.r_min_m, devices.r_max_m};
  // A search for the density raises it up to kSearchSpan times the one given, so the limit is
  // applied to that highest density, not to the starting one.
  const double highest_mean = mean_active_devices(
      *devices.annulus, activity,
      devices.max_probability ? kSearchSpan * density : density);
  if (highest_mean > kMostMeanDevices)
    throw input_error(option_name(kDensity) + ": " + shortest_text(density) +
                      " per km2 from --r-min to --r-max gives " +
                      readable(highest_mean) +
                      " active devices a trial on average" +
                      (devices.max_probability ? " at the search's end" : "") +
                      "; at most 1e7");
  return devices;
}

// What a run's trials are of, as a 64-bit FNV-1a hash: the seed, the
// threshold, the population, the search and every point of the devices'
// field; the states of runs of parts of one study share it.
std::uint64_t study_fingerprint(const TrialPlan& plan, const Devices& devices,
                                double activity, const LogLogTable& table) {
  // The trial range is left out on purpose of merging: runs of trials 0..99 and 100..199 must give
  // the same hash. Any change to what is added, or to its order, makes states saved earlier count
  // as another study.
  std::uint64_t hash = 0xcbf29ce484222325;
  auto add = [&](std::uint64_t word) {
    // Bytes are taken by shifting, lowest first, so the hash does not depend on the machine's byte
    // order.
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (word >> (8 * byte)) & 0xff;
      hash *= 0x100000001b3;
    }
  };
  // The exact bits count, so two numbers that differ only in the last place make different
  // studies.
  auto add_number = [&](double x) { add(std::bit_cast<std::uint64_t>(x)); };
  add(plan.seed);
  add_number(plan.threshold_dBuV_m);
  add_number(activity);
  add(devices.annulus ? 1 : 2);
  if (devices.annulus) {
    add_number(devices.annulus->density_per_km2);
    add_number(devices.r_min_m);
    add_number(devices.r_max_m);
  }
  // The count goes before the distances, so the end of the list cannot be confused with the
  // numbers that follow.
  add(devices.listed_m.size());
  for (double d : devices.listed_m) add_number(d);
  // Zero stands for no search over density. Only the search's form is hashed; the probability
  // sought is not.
  add_number(plan.search_max_density_per_km2.value_or(0));
  add(plan.search_activity ? 1 : 0);
  // Hashing the sampled field covers whatever shaped it, such as the frequency, the source and the
  // ground, without listing those inputs here.
  for (double d : table.points_m()) {
    add_number(d);
    add_number(table.field_dBuV_m(d));
  }
  return hash;
}

}  // namespace

std::vector<InputUse> aggregate_study_uses() {
  // An aggregate study starts from a full scenario, so it accepts the range study's inputs besides
  // its own, and the noise data that run_aggregate_study hands to the scenario.
  std::vector<InputUse> uses(range_uses().begin(), range_uses().end());
  uses.insert(uses.end(), std::begin(kAggregateInputs),
              std::end(kAggregateInputs));
  uses.push_back({&kP372Data});
  return uses;
}

AggregateStudy run_aggregate_study(const InputOptions& options,
                                   std::vector<double>* aggregates) {
  ScenarioInputs inputs = read_scenario_options(options);
  const Scenario scenario = resolve(inputs, InputNaming::option).or_throw();
  const double activity = options.number(kActivity);
  // Read before the scenario is run, so that contradictory or missing device options are refused
  // first.
  const Devices devices = read_devices(options, activity);
  const double r_min = devices.r_min_m, r_max = devices.r_max_m;
  const std::optional<double> max_probability = devices.max_probability;

  // Shared by the scenario's run and the devices' field. It is declared before the field, which
  // points into it, and so is destroyed after it.
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  ScenarioResult result = run_scenario(scenario, curves, &places);
  const DeviceField field =
      device_field(scenario, result, options.given(kSlopeLaw), r_max, curves);
  add_population_notes(result.rec, field, r_min, r_max, result.notes);
  const LogLogTable table = [&] {
    try {
      // The table needs a range of some width. A single listed device gives equal ends, so the
      // upper one is moved out by a billionth: 100 m becomes 100.0000001 m.
      return LogLogTable(field.E_dBuV_m, r_min,
                         r_max > r_min ? r_max : r_min * (1 + 1e-9),
                         field.steps_m);
    } catch (const std::domain_error& e) {
      // A domain error while the field is sampled comes from the inputs chosen, so it is passed on
      // as an input error with its reason.
      throw input_error(std::string("the ground-wave model cannot give the "
                                    "devices' field: ") +
                        e.what());
    }
  }();
  TrialPlan plan;
  plan.seed = static_cast<std::uint64_t>(options.whole_number(kSeed));
  plan.first_trial =
      static_cast<std::uint64_t>(options.whole_number(kTrialsFrom));
  plan.trials = static_cast<std::uint64_t>(options.whole_number(kTrials));
  plan.threshold_dBuV_m = result.rec.E_int.value();
  // With a probability to keep to, a ring is searched by density. Listed devices have fixed places
  // and no density, so there the activity is searched instead.
  if (max_probability && devices.annulus)
    plan.search_max_density_per_km2 =
        kSearchSpan * devices.annulus->density_per_km2;
  plan.search_activity = max_probability && !devices.annulus;
  // Taken after the threshold and the search are set in the plan, since both are hashed.
  const std::uint64_t study = study_fingerprint(plan, devices, activity, table);
  TrialState state;
  if (options.given(kMergeStates)) {
    // Tested by whether the options were given, not by their values, because the plan has already
    // read both.
    for (const InputDescriptor* input : {&kTrials, &kTrialsFrom})
      if (options.given(*input))
        throw input_error(option_name(kMergeStates) + ": give it without " +
                          option_name(*input) +
                          ": the states say which trials they hold");
    // A state holds merged statistics, not single trials, so a caller asking for each trial's
    // aggregate cannot be served.
    if (aggregates != nullptr)
      throw input_error(option_name(kMergeStates) +
                        ": the states keep no trial's aggregate");
    state = merge_state_files(options.texts(kMergeStates), study);
    // The plan is brought into line with the states, so that the study returned reports the trials
    // really held: states of 0..99 and 100..199 give first trial 0 and 200 trials.
    plan.first_trial = state.first_trial;
    plan.trials = state.stats.trials;
  } else {
    ProgressLine progress(static_cast<long>(plan.trials),
                          progress_wanted(options.given(kQuiet), false), {}, {},
                          "trials");
    // Trials are reported done in batches, while the progress line counts one row at a time.
    plan.trials_done = [&progress](std::uint64_t trials) {
      for (std::uint64_t i = 0; i < trials; ++i) progress.row_done();
    };
    const Population population =
        devices.annulus
            ? Population{*devices.annulus, activity}
            : Population{DevicePositions{devices.listed_m}, activity};
    if (aggregates != nullptr) {
      // Sized before the plan refers to it, one place for each trial; resizing it during the run
      // would pull the storage away.
      aggregates->assign(plan.trials, 0.0);
      plan.aggregates = *aggregates;
    }
    state = {study, plan.first_trial, run_trials(table, population, plan)};
    // The plan is returned with the study. It must not keep a hold on the caller's vector, nor a
    // callback that refers to the progress line, which ends with this block.
    plan.aggregates = {};
    plan.trials_done = {};  // the progress line ends here
    progress.finish();
  }
  // Done for merged states too, so the output of one merge can be an input of the next.
  if (options.given(kStateOut))
    write_state_file(std::string(options.text(kStateOut)), state);
  // The curve cache ends here, so the study carries the sampled table and not the field function
  // that points into the cache.
  return {std::move(inputs), std::move(result), devices, activity,
          field.on_curve,    std::move(table),  plan,    std::move(state)};
}

// The study's ring and activity with another density, for asking about a density other than the
// one run. Only for a study with a ring: one with listed devices has no annulus to copy.
Population population_at(const AggregateStudy& study, double density_per_km2) {
  PoissonAnnulus annulus = *study.devices.annulus;
  annulus.density_per_km2 = density_per_km2;
  return {annulus, study.activity};
}

}  // namespace looprange::studies
