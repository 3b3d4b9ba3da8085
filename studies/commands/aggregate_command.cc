// looprange-batch aggregate: a Poisson population of the scenario's loop
// around the victim, or the devices of a file of positions, each active
// with a probability, and what their powers summed incoherently give at
// the victim: the mean by Campbell's theorem, the distribution by Monte
// Carlo, the probability of interference, and on request the largest
// density that keeps to a probability (propagation/aggregate/).
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/source_model.h"
#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/campbell.h"
#include "propagation/aggregate/density_search.h"
#include "propagation/aggregate/log_log_table.h"
#include "propagation/aggregate/slope_field.h"
#include "propagation/curve_range.h"
#include "propagation/groundwave.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/positions_file.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/progress.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

// The density search looks up to this many times the density given.
constexpr double kSearchSpan = 100;

// Active devices a trial may hold on average (at the highest density a
// search tries, with one): some 0.2 s a trial on one core.
constexpr double kMostMeanDevices = 1e7;

// Airborne, no terrestrial path is longer.
constexpr double kLongestTerrestrialPath_m = 1e6;

constexpr ColumnKind kNumber = ColumnKind::number;
constexpr ColumnKind kCount = ColumnKind::count;

// A level of the aggregate, or none where the rank falls among trials
// without an active device.
Value level(double dBuV_m) {
  // Zero power is minus infinity in dB. The record then carries the reason in place of a number.
  if (std::isinf(dBuV_m)) return NoNumber{"no active device"};
  return dBuV_m;
}

Value count(std::uint64_t n) { return static_cast<long>(n); }

std::string readable(double x) {
  std::string text;
  append_readable(text, x);
  return text;
}

// Each device's field at its distance, and the distances where it steps.
struct DeviceField {
  // On the curve this function holds a pointer to a solver owned by the CurveCache, so a
  // DeviceField must not be used after its cache is gone.
  std::function<double(double)> E_dBuV_m;
  std::vector<double> steps_m;
  bool on_curve;  // the ground-wave curve; else the slope law throughout
};

// Over a known ground at ground level (a standard one, its constants or a
// path) the ground-wave curve shifted by the ERP from kCrossover_kr radian
// wavelengths on, where the range on the curve is searched, and the slope
// law's near field inside; elsewhere, or with --slope-law, the slope law.
DeviceField device_field(const ScenarioInputs& inputs,
                         const ScenarioResult& result, bool slope_law,
                         double r_max_m, CurveCache& curves) {
  const Calculation& calc = result.rec;
  const SlopeSource src = slope_source(calc);
  // The source is captured by value, so the function does not depend on this call's locals once it
  // is returned.
  auto slope = [src](double d) { return slope_field_dBuV_m(src, d); };
  // A scenario without a curve result has no ground constants to build a solver from. Leaving here
  // is what lets the code below dereference sigma and epsilon when there is no path.
  if (slope_law || !result.curve)
    return {slope, slope_boundaries_m(src), false};
  const double start_m = curve_start_m(calc);
  const CurveRangeSolver* solver = nullptr;
  if (inputs.path) {
    solver =
        &curves.path_solver(calc.freq.value(), inputs.path->sections, start_m);
  } else {
    solver = &curves.solver(
        GroundwaveInputs{calc.freq.value(), *result.sigma, *result.epsilon},
        start_m);
  }
  // Devices past the end of the path are refused, not given a made-up field. Checking the farthest
  // device is enough, as the others are nearer.
  if (r_max_m > solver->end_m())
    throw input_error(option_name(kFarthestDevice) + ": " + readable(r_max_m) +
                      " m lies beyond the end of " + "the path, " +
                      readable(solver->end_m()) + " m (or give --slope-law)");
  // The table must know where the field may jump or bend: at one radian wavelength, where the
  // slope law hands over to the curve, and, if the solver has a single ground curve, where that
  // curve switches its method.
  std::vector<double> steps{calc.lab_rad.value(), start_m};
  if (const GroundwaveCurve* ground = solver->ground_curve())
    steps.push_back(ground->switch_distance_m());
  const double P_erp_dB = calc.P_erp_dB.value();
  auto field = [solver, slope, start_m, P_erp_dB](double d) {
    // The start distance itself still belongs to the slope law; the solver is asked only beyond
    // it.
    if (d <= start_m) return slope(d);
    const CurveField at = solver->field(d);
    // The ERP in dB is added to the curve's level, so that one cached curve serves a loop of any
    // strength. NaN marks a distance where the curve gives no field, so that it cannot pass for a
    // weak one.
    return at.E_dBuV_m ? *at.E_dBuV_m + P_erp_dB
                       : std::numeric_limits<double>::quiet_NaN();
  };
  return {field, steps, true};
}

// The population's distances the model cannot answer for, as notes.
void add_population_notes(const Calculation& calc, const DeviceField& field,
                          double r_min_m, double r_max_m, NoteList& notes) {
  // The nearest device decides. At 1 MHz the radian wavelength is about 47.7 m, so with 2.354 of
  // them the note appears when r_min is under some 112 m.
  if (r_min_m < kCrossover_kr * calc.lab_rad.value())
    notes.add(Note::devices_in_near_field);
  if (field.on_curve) return;  // the curve holds to its end
  // The slope law's reach over ground shrinks with the cube root of the frequency in MHz: 80 km at
  // 1 MHz, 40 km at 8 MHz. Without a ground wave the fixed 1000 km applies.
  const double end_m =
      calc.groundwave
          ? 80e3 / std::cbrt(calc.freq.value() / 1e6)  // the flat earth
          : kLongestTerrestrialPath_m;
  if (r_max_m > end_m) notes.add(Note::devices_beyond_model);
}

// Where the devices are: a Poisson population in an annulus, or the
// distances of a file.
struct Devices {
  // Whether this is set tells the two kinds of population apart throughout the command; listed_m
  // is filled only when it is empty.
  std::optional<PoissonAnnulus> annulus;
  std::vector<double> listed_m;
  double r_min_m, r_max_m;                // the nearest and the farthest
  std::optional<double> max_probability;  // a Poisson population only
};

// Reads one of two exclusive descriptions of the population and refuses a mixture. The activity
// serves only to bound the work of a Poisson population.
Devices read_devices(const InputOptions& options, double activity) {
  Devices devices;
  if (options.given(kPositionsFile)) {
    // The options of a Poisson population are refused one by one, so that the message names the
    // one in conflict and none is silently ignored.
    for (const InputDescriptor* input :
         {&kDensity, &kNearestDevice, &kFarthestDevice, &kMaxProbability})
      if (options.given(*input))
        throw input_error(option_name(kPositionsFile) + ": give it without " +
                          option_name(*input) +
                          ": the file says where the devices are");
    devices.listed_m =
        read_positions_file(std::string(options.text(kPositionsFile)));
    // Both iterators are dereferenced, so the list must hold at least one distance. With a single
    // device the nearest and the farthest are the same, which the table built later has to allow
    // for.
    const auto [nearest, farthest] =
        std::minmax_element(devices.listed_m.begin(), devices.listed_m.end());
    devices.r_min_m = *nearest;
    devices.r_max_m = *farthest;
    return devices;
  }
  // The nearest distance is not demanded here, unlike the density and the farthest distance.
  for (const InputDescriptor* input : {&kDensity, &kFarthestDevice})
    if (!options.given(*input))
      throw input_error(option_name(*input) +
                        ": required, but not given (or "
                        "give " +
                        option_name(kPositionsFile) + ")");
  const double density = options.number(kDensity);
  devices.r_min_m = options.number(kNearestDevice);
  devices.r_max_m = options.number(kFarthestDevice);
  // Written as a negated comparison so that equal distances, which leave an annulus without area,
  // and NaN are refused too.
  if (!(devices.r_min_m < devices.r_max_m))
    throw input_error(
        option_name(kNearestDevice) + ": " + shortest_text(devices.r_min_m) +
        " m is not nearer the victim than " + option_name(kFarthestDevice) +
        ", " + shortest_text(devices.r_max_m) + " m");
  if (options.given(kMaxProbability))
    devices.max_probability = options.number(kMaxProbability);
  devices.annulus = PoissonAnnulus{density, devices.r_min_m, devices.r_max_m};
  // A search needs trials at its highest density, so the bound is tested there. Within 10 km, 1000
  // devices per km2 that are all active give about 3.1e5 a trial, which is allowed; with
  // --max-probability the same input means 3.1e7 and is refused.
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

}  // namespace

int run_aggregate_command(const InputOptions& options, TextOutput& out) {
  // The options that describe the output, the scenario and the devices are read first, so that a
  // mistake in them is reported before anything is computed.
  const OutputChoice output = read_output_choice(options);
  ScenarioInputs inputs = read_scenario_options(options);
  prepare_scenario(inputs, InputNaming::option).or_throw();
  const double activity = options.number(kActivity);
  const Devices devices = read_devices(options, activity);
  const double r_min = devices.r_min_m, r_max = devices.r_max_m;
  const std::optional<double> max_probability = devices.max_probability;

  // Declared before the field function, which points into it, and so destroyed after it.
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  ScenarioResult result = run_scenario(inputs, curves, &places);
  const DeviceField field =
      device_field(inputs, result, options.given(kSlopeLaw), r_max, curves);
  // Added to the scenario's own notes, which are printed with the record at the end.
  add_population_notes(result.rec, field, r_min, r_max, result.notes);
  // The field is tabulated once over the devices' distances, so that the trials look it up and
  // need not solve the curve for every device. The lambda is called on the spot to keep the table
  // const while turning the model's domain_error into an input error.
  const LogLogTable table = [&] {
    try {
      // One device, or several at one distance, would leave the table an interval of no length. It
      // is widened by a billionth: 100 m gives 100 to 100.0000001 m.
      return LogLogTable(field.E_dBuV_m, r_min,
                         r_max > r_min ? r_max : r_min * (1 + 1e-9),
                         field.steps_m);
    } catch (const std::domain_error& e) {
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
  // A trial counts as interference when its aggregate lies above the scenario's tolerated field.
  plan.threshold_dBuV_m = result.rec.E_int.value();
  // Without a probability to keep to, the plan keeps its default and the trials cover only the
  // density given.
  if (max_probability)
    plan.search_max_density_per_km2 =
        kSearchSpan * devices.annulus->density_per_km2;
  ProgressLine progress(static_cast<long>(plan.trials),
                        progress_wanted(options.given(kQuiet), false), {}, {},
                        "trials");
  // The callback reports finished trials in batches, while the progress line counts them singly.
  // It holds a reference to progress, which outlives run_trials().
  plan.trials_done = [&progress](std::uint64_t trials) {
    for (std::uint64_t i = 0; i < trials; ++i) progress.row_done();
  };
  const Population population =
      devices.annulus ? Population{*devices.annulus, activity}
                      : Population{DevicePositions{devices.listed_m}, activity};
  const TrialStats stats = run_trials(table, population, plan);
  progress.finish();
  const MonteCarloSummary mc = summarise(stats);
  // The table is looked up by squared distance, which the callers here do not have.
  auto power = [&](double d) { return table.power_at_r2(d * d); };
  // Active devices of a Poisson population are again Poisson, at the density times the activity:
  // 10 per km2 at 0.1 act as 1 per km2. Listed devices are fixed, so there the activity goes in as
  // each one's own probability. The table's points are handed on to divide the integral.
  const PowerMoments campbell =
      devices.annulus
          ? campbell_annulus(power, devices.annulus->density_per_km2 * activity,
                             r_min, r_max, table.points_m())
          : campbell_positions(power, devices.listed_m, activity);

  Record record;
  // The scenario's columns come first, then those of the aggregate. Each column is added in every
  // run, with an empty value where it does not apply, so the layout does not depend on the
  // options.
  for (const ResultColumn& c : result_columns())
    record.add(c, c.value_of(result));
  auto add = [&](std::string_view key, std::string_view label,
                 std::string_view unit, ColumnKind kind, const Value& value) {
    record.add({.key = key, .label = label, .unit = unit, .kind = kind}, value);
  };
  add("device_field", "Each device's field by", "", ColumnKind::text,
      field.on_curve ? Named{"curve", "ground-wave curve"}
                     : Named{"slope_model", "slope model"});
  add("devices", "Devices listed", "", kCount,
      devices.annulus ? Value{} : count(devices.listed_m.size()));
  add("density", "Devices per km2", "1/km2", kNumber,
      devices.annulus ? Value{devices.annulus->density_per_km2} : Value{});
  add("r_min", "Nearest device", "m", kNumber, r_min);
  add("r_max", "Farthest device", "m", kNumber, r_max);
  add("activity", "Device activity", "", kNumber, activity);
  // The mean is at the density given, not at the search's end. For a list it is the activity times
  // the count: 20 devices at 0.1 give 2.
  add("mean_active_devices", "Active devices, mean", "", kNumber,
      devices.annulus
          ? mean_active_devices(*devices.annulus, activity,
                                devices.annulus->density_per_km2)
          : activity * static_cast<double>(devices.listed_m.size()));
  // A mean power of zero becomes minus infinity here, which level() replaces with its reason.
  add("E_mean", "Mean field, Campbell", "dBuV/m", kNumber,
      level(10 * std::log10(campbell.mean)));
  add("trials", "Monte Carlo trials", "", kCount, count(mc.trials));
  add("trials_from", "First trial", "", kCount, count(plan.first_trial));
  add("seed", "Seed", "", kCount, count(plan.seed));
  add("E_mean_mc", "Mean field, Monte Carlo", "dBuV/m", kNumber,
      level(mc.mean_level_dBuV_m));
  // Each row refers to a percentile inside mc and gives three columns, the estimate before its
  // lower and upper bounds.
  const struct {
    const LevelPercentile& at;
    std::string_view key, label, lower_key, lower_label, upper_key, upper_label;
  } percentiles[] = {
      {mc.median, "E_median", "Median field", "E_median_lower",
       "Median, lower 95 %", "E_median_upper", "Median, upper 95 %"},
      {mc.p90, "E_p90", "90th percentile", "E_p90_lower", "90th, lower 95 %",
       "E_p90_upper", "90th, upper 95 %"},
      {mc.p95, "E_p95", "95th percentile", "E_p95_lower", "95th, lower 95 %",
       "E_p95_upper", "95th, upper 95 %"},
      {mc.p99, "E_p99", "99th percentile", "E_p99_lower", "99th, lower 95 %",
       "E_p99_upper", "99th, upper 95 %"},
  };
  for (const auto& p : percentiles) {
    add(p.key, p.label, "dBuV/m", kNumber, level(p.at.level_dBuV_m));
    add(p.lower_key, p.lower_label, "dBuV/m", kNumber,
        level(p.at.lower_dBuV_m));
    add(p.upper_key, p.upper_label, "dBuV/m", kNumber,
        level(p.at.upper_dBuV_m));
  }
  add("p_interference", "Interference probability", "", kNumber,
      mc.p_interference);
  add("p_interference_se", "Its standard error", "", kNumber,
      mc.p_interference_standard_error);
  // When every trial was empty there is no nearest device to have a share, so the column stays
  // empty and does not read as zero.
  add("nearest_share", "Nearest device's share", "", kNumber,
      mc.trials == mc.empty_trials ? Value{} : Value{mc.nearest_share});
  add("empty_trials", "Trials without a device", "", kCount,
      count(mc.empty_trials));
  std::optional<DensityLimit> limit;
  // A probability is read only together with an annulus, so the annulus is present here. The upper
  // density must be the one given to the trial plan, because the search reuses those trials and
  // knows nothing beyond it.
  if (max_probability)
    limit = largest_density(stats, *devices.annulus, activity, *max_probability,
                            kSearchSpan * devices.annulus->density_per_km2);
  // None where not searched, or where the estimate has no slope to give
  // an error by (no trial interferes within the search).
  auto if_searched = [&](double value) {
    return limit && std::isfinite(value) ? Value{value} : Value{};
  };
  add("max_probability", "Probability kept to", "", kNumber,
      max_probability ? Value{*max_probability} : Value{});
  // The zeros in this call and the next three only stand in for a missing limit; if_searched()
  // never lets them into the record.
  add("density_max", "Largest density for it", "1/km2", kNumber,
      if_searched(limit ? limit->density_per_km2 : 0));
  add("density_max_se", "Its standard error", "1/km2", kNumber,
      if_searched(limit ? limit->standard_error_per_km2 : 0));
  add("density_max_lower", "Lower 95 % bound", "1/km2", kNumber,
      if_searched(limit ? limit->lower_per_km2 : 0));
  add("density_max_upper", "Upper 95 % bound", "1/km2", kNumber,
      if_searched(limit ? limit->upper_per_km2 : 0));
  // When true, the search stopped at 100 times the density given, so density_max is where it ended
  // and the population may tolerate more.
  add("density_max_at_end", "At the search's end", "", ColumnKind::flag,
      limit ? Value{limit->at_search_max} : Value{});
  write_record(out, output, record, note_lines(result.notes));
  return kExitSuccess;
}

// The 2.354 radian wavelengths and the factor of 100 are written out in this text, so a change to
// kCrossover_kr or kSearchSpan has to be made here too.
std::string aggregate_footer() {
  return wrap(
             "Devices of the scenario's kind (its loop, limit and measuring "
             "distance) spread as a Poisson population of --density devices "
             "per km2 from --r-min to --r-max around the victim, each active "
             "with probability --activity; their powers are summed "
             "incoherently at the victim. Each device's field at its "
             "distance is that of the ground-wave curve over a known ground "
             "at ground level (the slope model's near field within 2.354 "
             "radian wavelengths), and otherwise, or with --slope-law, the "
             "slope model's law. E_int is the scenario's tolerated field, "
             "d_interference the range of one device.") +
         wrap(
             "E_mean is 10 log10 of the mean power by Campbell's theorem; "
             "the percentiles, the probability of interference "
             "(p_interference, the share of trials above E_int) and the "
             "nearest device's share come from --trials trials of a "
             "counter-based generator: the same for a --seed whatever the "
             "machine's cores, and trials K..K+N-1 (--trials-from K "
             "--trials N) the same as in one run of all. With "
             "--max-probability, density_max is the largest density whose "
             "probability of interference stays within it, searched on the "
             "same trials thinned, up to 100 times --density.") +
         scenario_help();
}

}  // namespace looprange::studies
