// looprange-batch aggregate: a Poisson population of the scenario's loop
// around the victim, or the devices of a file of positions, each active
// with a probability, and what their powers summed incoherently give at
// the victim: the mean by Campbell's theorem, the distribution by Monte
// Carlo, the probability of interference, and on request the largest
// density that keeps to a probability (propagation/aggregate/).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "propagation/aggregate/activity_search.h"
#include "propagation/aggregate/campbell.h"
#include "propagation/aggregate/density_search.h"
#include "propagation/aggregate/limit_search.h"
#include "studies/commands/command.h"
#include "studies/commands/scenario_report.h"
#include "studies/commands/study_report.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"
#include "studies/study/aggregate_study.h"

namespace looprange::studies {
namespace {

constexpr ColumnKind kNumber = ColumnKind::number;
constexpr ColumnKind kCount = ColumnKind::count;

// A level of the aggregate, or none where the rank falls among trials
// without an active device.
Value level(double dBuV_m) {
  if (std::isinf(dBuV_m)) return NoNumber{"no active device"};
  return dBuV_m;
}

Value count(std::uint64_t n) { return static_cast<long>(n); }

}  // namespace

Record aggregate_record(const AggregateStudy& study) {
  const ScenarioResult& result = study.result;
  const Devices& devices = study.devices;
  const double activity = study.activity;
  const LogLogTable& table = study.table;
  const TrialPlan& plan = study.plan;
  const double r_min = devices.r_min_m, r_max = devices.r_max_m;
  const std::optional<double> max_probability = devices.max_probability;
  const TrialState& state = study.state;
  const TrialStats& stats = state.stats;
  const MonteCarloSummary mc = summarise(stats);
  auto power = [&](double d) { return table.power_at_r2(d * d); };
  const PowerMoments campbell =
      devices.annulus
          ? campbell_annulus(power, devices.annulus->density_per_km2 * activity,
                             r_min, r_max, table.points_m())
          : campbell_positions(power, devices.listed_m, activity);

  Record record;
  for (const ResultColumn& c : result_columns())
    record.add(c, c.value_of(result));
  auto add = [&](std::string_view key, std::string_view label,
                 std::string_view unit, ColumnKind kind, const Value& value) {
    record.add({.key = key, .label = label, .unit = unit, .kind = kind}, value);
  };
  add("device_field", "Each device's field by", "", ColumnKind::text,
      study.on_curve ? Named{"curve", "ground-wave curve"}
                     : Named{"slope_model", "slope model"});
  add("devices", "Devices listed", "", kCount,
      devices.annulus ? Value{} : count(devices.listed_m.size()));
  add("density", "Devices per km2", "1/km2", kNumber,
      devices.annulus ? Value{devices.annulus->density_per_km2} : Value{});
  add("r_min", "Nearest device", "m", kNumber, r_min);
  add("r_max", "Farthest device", "m", kNumber, r_max);
  add("activity", "Device activity", "", kNumber, activity);
  add("mean_active_devices", "Active devices, mean", "", kNumber,
      devices.annulus
          ? mean_active_devices(*devices.annulus, activity,
                                devices.annulus->density_per_km2)
          : activity * static_cast<double>(devices.listed_m.size()));
  add("E_mean", "Mean field, Campbell", "dBuV/m", kNumber,
      level(10 * std::log10(campbell.mean)));
  add("trials", "Monte Carlo trials", "", kCount, count(mc.trials));
  add("trials_from", "First trial", "", kCount, count(plan.first_trial));
  add("seed", "Seed", "", kCount, count(plan.seed));
  add("E_mean_mc", "Mean field, Monte Carlo", "dBuV/m", kNumber,
      level(mc.mean_level_dBuV_m));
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
  add("nearest_share", "Nearest device's share", "", kNumber,
      mc.trials == mc.empty_trials ? Value{} : Value{mc.nearest_share});
  add("empty_trials", "Trials without a device", "", kCount,
      count(mc.empty_trials));
  std::optional<DensityLimit> density_limit;
  std::optional<ActivityLimit> activity_limit;
  std::optional<LimitShift> limit_shift;
  if (max_probability) {
    limit_shift =
        largest_limit_shift(stats, plan.threshold_dBuV_m, *max_probability);
    if (devices.annulus) {
      density_limit =
          largest_density(stats, *devices.annulus, activity, *max_probability,
                          kSearchSpan * devices.annulus->density_per_km2);
      // At activity 0 the search thins nothing: no activity to scale.
      if (activity > 0)
        activity_limit = largest_activity(
            *density_limit, devices.annulus->density_per_km2, activity);
    } else {
      activity_limit = largest_activity(stats, *max_probability);
    }
  }
  // None where not searched, or where the estimate has no slope to give
  // an error by (no trial interferes within the search).
  auto finite_or_none = [](bool searched, double value) {
    return searched && std::isfinite(value) ? Value{value} : Value{};
  };
  auto density = [&](double DensityLimit::*member) {
    return finite_or_none(density_limit.has_value(),
                          density_limit ? *density_limit.*member : 0);
  };
  add("max_probability", "Probability kept to", "", kNumber,
      max_probability ? Value{*max_probability} : Value{});
  add("density_max", "Largest density for it", "1/km2", kNumber,
      density(&DensityLimit::density_per_km2));
  add("density_max_se", "Its standard error", "1/km2", kNumber,
      density(&DensityLimit::standard_error_per_km2));
  add("density_max_lower", "Lower 95 % bound", "1/km2", kNumber,
      density(&DensityLimit::lower_per_km2));
  add("density_max_upper", "Upper 95 % bound", "1/km2", kNumber,
      density(&DensityLimit::upper_per_km2));
  add("density_max_at_end", "At the search's end", "", ColumnKind::flag,
      density_limit ? Value{density_limit->at_search_max} : Value{});
  // The limit: infinite where more trials than allowed have no device.
  auto limit = [&](double LimitShift::*member) -> Value {
    if (!limit_shift) return {};
    const double shift = *limit_shift.*member;
    if (std::isinf(shift)) return NoNumber{"any limit"};
    return result.rec.H_dBuA.value() + shift;
  };
  add("H_dBuA_max", "Largest limit for it", "dBuA/m", kNumber,
      limit(&LimitShift::shift_dB));
  add("H_dBuA_max_lower", "Lower 95 % bound", "dBuA/m", kNumber,
      limit(&LimitShift::lower_dB));
  add("H_dBuA_max_upper", "Upper 95 % bound", "dBuA/m", kNumber,
      limit(&LimitShift::upper_dB));
  auto activity_value = [&](double ActivityLimit::*member) {
    return finite_or_none(activity_limit.has_value(),
                          activity_limit ? *activity_limit.*member : 0);
  };
  add("activity_max", "Largest activity for it", "", kNumber,
      activity_value(&ActivityLimit::activity));
  add("activity_max_lower", "Lower 95 % bound", "", kNumber,
      activity_value(&ActivityLimit::lower));
  add("activity_max_upper", "Upper 95 % bound", "", kNumber,
      activity_value(&ActivityLimit::upper));
  add("activity_max_at_end", "At 1 or the search's end", "", ColumnKind::flag,
      activity_limit ? Value{activity_limit->at_end} : Value{});
  return record;
}

int run_aggregate_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const bool report = report_wanted(options);
  const AggregateStudy study = run_aggregate_study(options);
  const Record record = aggregate_record(study);
  write_record(out, output, record, note_lines(study.result.notes));
  if (report) {
    // An aggregate's report draws no chart of one loop, the one use of the
    // noise source it takes: a source of its own reads nothing.
    PlaceNoiseSource places(options.text(kP372Data));
    write_aggregate_report(options, study.inputs, study.result, record, places);
  }
  return kExitSuccess;
}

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
             "--trials N) the same as in one run of all: runs of parts "
             "that write their --state-out give, merged by --merge, the "
             "figures of one run of all to the last digit. With "
             "--max-probability, density_max is the largest density whose "
             "probability of interference stays within it, searched on the "
             "same trials thinned, up to 100 times --density; H_dBuA_max "
             "the largest field limit and activity_max the largest activity, "
             "on the same trials (for listed devices, with the same marks).") +
         scenario_help();
}

}  // namespace looprange::studies
