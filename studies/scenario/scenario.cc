#include "studies/scenario/scenario.h"

#include <stdexcept>
#include "studies/report/value_text.h"
#include "studies/scenario/scenario_notes.h"

#include "model/calculation_cycle.h"
#include "propagation/field_limit.h"
#include "propagation/place_noise.h"
#include "textio/channels.h"

namespace looprange::studies {
namespace {

// The ground under a receiver at ground level, when the scenario gives it
// rather than E_1kW or a path.
std::optional<GroundwaveInputs> known_ground(const ScenarioInputs& in) {
  if (!curve_applies(in) || in.path) return std::nullopt;
  if (in.ground)
    return GroundwaveInputs{*in.frequency, in.ground->sigma,
                            in.ground->epsilon_r};
  return GroundwaveInputs{*in.frequency, *in.sigma, *in.epsilon};
}

// The path under a receiver at ground level, when the scenario gives it.
const GroundPath* known_path(const ScenarioInputs& in) {
  return curve_applies(in) ? in.path.get() : nullptr;
}

Real ground_field(const ScenarioInputs& in, CurveCache& curves,
                  std::string& source) {
  if (in.E1kW) {
    source = "given";
    return *in.E1kW;
  }
  if (const GroundPath* path = known_path(in)) {
    source = "path " + path_text(*path);
    // check_scenario() saw that the path reaches 1 km.
    return curves.path_curve(*in.frequency, path->sections)
        .field(1000.0)
        .E_dBuV_m.value();
  }
  if (in.ground) {
    source = "ground ";
    source += in.ground->name;
  } else {
    source = "sigma " + shortest_text(*in.sigma) + " S/m, epsilon " +
             shortest_text(*in.epsilon);
  }
  return curves.E_1kW(*known_ground(in));
}

Real noise_level(const ScenarioInputs& in, PlaceNoiseSource* places,
                 std::string& source) {
  if (in.noise) {
    source = "given";
    return *in.noise;
  }
  source = "environment ";
  source += in.noise_environment->name;
  if (!in.latitude)
    return noise_field(*in.noise_environment, *in.frequency,
                       noise_reference_bandwidth_Hz);

  if (!places) throw std::logic_error("a place's noise needs its source");
  const NoisePlaceTime place =
      place_time(*in.latitude, *in.longitude, *in.month, *in.local_hour);
  source += ", " + place_time_brief(place);
  if (in.no_galactic) source += ", no galactic";
  const PlaceNoise noise = place_noise(places->at(place), *in.noise_environment,
                                       !in.no_galactic, *in.frequency);
  return noise_field_from_figure(noise.FamT, *in.frequency,
                                 noise_reference_bandwidth_Hz);
}

}  // namespace

bool curve_applies(bool airborne, bool E1kW, bool ground) {
  return !airborne && !E1kW && ground;
}

bool curve_applies(const ScenarioInputs& in) {
  return curve_applies(in.airborne, in.E1kW.has_value(),
                       in.ground || in.sigma || in.path);
}

ScenarioResult run_scenario(const ScenarioInputs& in, CurveCache& curves,
                            PlaceNoiseSource* places) {
  ScenarioResult result;
  Calculation& rec = result.rec;
  rec.freq = *in.frequency;
  rec.r = in.distance.value_or(kDefaultMeasuringDistance);
  rec.groundwave = !in.airborne;
  if (rec.groundwave) rec.E_1kW = ground_field(in, curves, result.E_1kW_source);
  if (const std::optional<GroundwaveInputs> ground = known_ground(in)) {
    result.sigma = ground->sigma;
    result.epsilon = ground->epsilon_r;
  }
  rec.NotNoise = in.service_level.has_value();
  if (rec.NotNoise) {
    rec.Max_E_int = *in.service_level;
  } else {
    rec.E_noise = noise_level(in, places, result.E_noise_source);
  }
  rec.BW = *in.bandwidth;
  rec.broadband = in.broadband;

  // The inverse question: the scenario is the one at the slope model's
  // answer.
  const Calculation inputs = rec;
  if (in.separation) {
    const SlopeLimit slope = slope_limit(inputs, *in.separation);
    result.limit.emplace();
    result.limit->separation = *in.separation;
    result.limit->H_dBuA_max = slope.H_dBuA_max;
    result.limit->again_within = slope.again_within;
    rec.H_dBuA = slope.H_dBuA_max;
  } else {
    rec.H_dBuA = *in.field_limit;
  }

  TextOutput none;  // closed: the model's report lines are not wanted here
  const CycleOutcome outcome = calculate(rec, {none, none});
  result.direction = outcome.direction;
  result.regime = outcome.regime;
  const CurveRangeSolver* solver = nullptr;
  if (const std::optional<GroundwaveInputs> ground = known_ground(in)) {
    solver = &curves.solver(*ground, curve_start_m(rec));
    result.beyond_curve = "> 10000 km";
  } else if (const GroundPath* path = known_path(in)) {
    solver = &curves.path_solver(rec.freq.value(), path->sections,
                                 curve_start_m(rec));
    std::string end;
    append_readable(end, solver->end_m() / 1000);
    result.beyond_curve = "> " + end + " km";
  }
  if (solver) {
    result.curve = curve_range(rec, *solver);
    if (result.limit) {
      const CurveLimit curve = curve_limit(inputs, *solver, *in.separation);
      result.limit->H_dBuA_max_curve = curve.H_dBuA_max;
      result.limit->curve_beyond_end = curve.beyond_end;
      result.limit->curve_refusal = curve.refusal;
    }
  }
  result.notes = scenario_notes(in, result);
  return result;
}

ScenarioResult run_scenario(const ScenarioInputs& in) {
  CurveCache curves;
  return run_scenario(in, curves);
}

}  // namespace looprange::studies
