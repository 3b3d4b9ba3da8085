#include "studies/scenario/scenario.h"

#include <stdexcept>
#include <string>

#include "studies/messages/errors.h"
#include "studies/report/value_text.h"
#include "studies/scenario/preset_sources.h"
#include "studies/scenario/scenario_notes.h"

#include "model/calculation_cycle.h"
#include "model/derived_inputs.h"
#include "model/interference.h"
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

// E_1kW: given, or the intercept at 1 km of the 40 dB/decade tangent to
// the curve of the ground or path, whose touch point and field at 1 km the
// result keeps.
Real ground_field(const ScenarioInputs& in, CurveCache& curves,
                  ScenarioResult& result) {
  std::string& source = result.E_1kW_source;
  if (in.E1kW) {
    source = "given";
    return *in.E1kW;
  }
  const GroundIntercept* intercept = nullptr;
  if (const GroundPath* path = known_path(in)) {
    source = "path " + path_text(*path);
    // check_scenario() saw that the path reaches 1 km.
    intercept = &curves.path_intercept(*in.frequency, path->sections);
  } else {
    if (in.ground) {
      source = "ground ";
      source += in.ground->name;
    } else {
      source = "sigma " + shortest_text(*in.sigma) + " S/m, epsilon " +
               shortest_text(*in.epsilon);
    }
    intercept = &curves.intercept(*known_ground(in));
  }
  const TangentIntercept& tangent = intercept->tangent;
  if (!tangent.E_1kW_dBuV_m)
    throw input_error(
        "no E_1kW over this ground: the ground-wave model has "
        "no value on part of its curve (" +
        std::string(tangent.refusal) + ")");
  result.E_1km = intercept->E_1km_dBuV_m;
  result.d_tangent = tangent.d_tangent_m;
  return *tangent.E_1kW_dBuV_m;
}

// The noise field in 2.7 kHz, given or of the chosen decile of the noise
// computed for an environment: of its own decile deviations alone, of the
// sum of the sources at a place (kept in `result`).
Real noise_level(const ScenarioInputs& in, PlaceNoiseSource* places,
                 ScenarioResult& result) {
  std::string& source = result.E_noise_source;
  if (in.noise) {
    source = "given";
    return *in.noise;
  }
  source = "environment ";
  source += in.noise_environment->name;
  const NoiseDecile& decile =
      in.noise_decile ? *in.noise_decile : median_decile();
  result.noise_decile = &decile;
  if (!in.latitude) {
    const NoiseEnvironment& env = *in.noise_environment;
    const double Fam = noise_figure_Fam(env, *in.frequency);
    return noise_field_from_figure(decile_figure(decile, Fam, env.Du, env.Dl),
                                   *in.frequency, noise_reference_bandwidth_Hz);
  }

  if (!places) throw std::logic_error("a place's noise needs its source");
  const NoisePlaceTime place =
      place_time(*in.latitude, *in.longitude, *in.month, *in.local_hour);
  source += ", " + place_time_brief(place);
  if (in.no_galactic) source += ", no galactic";
  const PlaceNoise& noise = result.place_noise.emplace(
      place_noise(places->at(place), *in.noise_environment, !in.no_galactic,
                  *in.frequency));
  return noise_field_from_figure(
      decile_figure(decile, noise.FamT, noise.DuT, noise.DlT), *in.frequency,
      noise_reference_bandwidth_Hz);
}

}  // namespace

double broadband_reference_bandwidth_Hz(double freq_Hz) {
  return reference_bandwidth(freq_Hz).value();
}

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
  if (rec.groundwave) rec.E_1kW = ground_field(in, curves, result);
  if (const std::optional<GroundwaveInputs> ground = known_ground(in)) {
    result.sigma = ground->sigma;
    result.epsilon = ground->epsilon_r;
  }
  rec.NotNoise = in.service_level || in.wanted_field;
  if (in.service_level) {
    rec.Max_E_int = *in.service_level;
  } else if (in.wanted_field) {
    result.wanted_field = in.wanted_field;
    result.protection_ratio = in.protection_ratio;
    rec.Max_E_int = *in.wanted_field - *in.protection_ratio;
  } else {
    rec.E_noise = noise_level(in, places, result);
    result.i_n = in.i_n.value_or(0.0);
  }
  rec.BW = *in.bandwidth;
  rec.broadband = in.broadband;
  result.BW_ref = broadband_reference_bandwidth_Hz(*in.frequency);

  // A tolerated I/N makes the threshold the service level it stands for:
  // the noise in the receiver bandwidth (the model's figure, which no limit
  // changes) plus I/N, the broadband correction added to it as to any
  // other. The result keeps the noise figures of the noise.
  std::optional<Real> noise_in_bandwidth;
  if (result.i_n && *result.i_n != 0) {
    // The threshold stage alone gives it: the noise needs none of the
    // source model.
    Calculation noise_only = rec;
    interference_threshold(noise_only);
    noise_in_bandwidth = noise_only.E_noise_BW;
    rec.NotNoise = true;
    rec.Max_E_int = noise_only.E_noise_BW + *result.i_n;
  }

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
  if (noise_in_bandwidth) {
    rec.NotNoise = false;
    rec.E_noise_BW = *noise_in_bandwidth;
  }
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
  result.presets = in.presets;
  set_preset_sources(result);
  result.notes = scenario_notes(in, result);
  return result;
}

ScenarioResult run_scenario(const ScenarioInputs& in) {
  CurveCache curves;
  return run_scenario(in, curves);
}

}  // namespace looprange::studies
