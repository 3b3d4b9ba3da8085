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
#include "propagation/curve_models.h"
#include "propagation/field_limit.h"
#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"
#include "propagation/place_noise.h"
#include "textio/channels.h"

namespace looprange::studies {
namespace {

// Overloads of a visit, one per alternative.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The curve at heights whose join says where a result lies on the
// short-range form's rays, and where the rays still part from the
// reference's form (scenario.h); none at ground level. Along a path, the
// ground under the loop: the rays dominate where the distance from the
// loop is short
// against the heights, which is where that ground's curve takes its
// short-range form. A later section's short-range form enters only at
// distances from a boundary, as the difference of two of its values in a
// Millington sum, and does not make the field there that of the rays.
const GroundwaveHeightsCurve* loop_ground_at_heights(const FieldCurve& curve) {
  if (const auto* raised = dynamic_cast<const GroundwaveHeightsCurve*>(&curve))
    return raised;
  if (const auto* path = dynamic_cast<const MixedPathCurve*>(&curve);
      path && path->heights() != AntennaHeights{})
    return &path->ground_curve(0);
  return nullptr;
}

// E_1kW: given, or the intercept at 1 km of the 40 dB/decade tangent to
// the field curve of the ground or path, whose touch point and field at
// 1 km the result keeps, and whose ground's constants it keeps.
Real ground_field(const Scenario& scenario, const AtGround& receiver,
                  CurveCache& curves, ScenarioResult& result) {
  std::string& source = result.E_1kW_source;
  if (const auto* given = std::get_if<E1kWGiven>(&receiver.ground_wave)) {
    source = "given";
    return given->E_1kW_dBuV_m;
  }
  if (const auto* ground = std::get_if<KnownGround>(&receiver.ground_wave)) {
    if (ground->standard) {
      source = "ground ";
      source += ground->standard->name;
    } else {
      source = "sigma " + shortest_text(ground->sigma) + " S/m, epsilon " +
               shortest_text(ground->epsilon_r);
    }
  } else {
    // resolve() saw that the path reaches 1 km.
    source =
        "path " + path_text(*std::get<KnownPath>(receiver.ground_wave).path);
  }
  if (const std::optional<AntennaHeights> raised =
          raised_heights(*scenario.propagation))
    source += ", loop at " + shortest_text(raised->tx_m) + " m, receiver at " +
              shortest_text(raised->rx_m) + " m";
  const GroundIntercept& intercept = curves.intercept(*scenario.propagation);
  const TangentIntercept& tangent = intercept.tangent;
  if (!tangent.E_1kW_dBuV_m)
    throw input_error(
        "no E_1kW over this ground: the ground-wave model has "
        "no value on part of its curve (" +
        std::string(tangent.refusal) + ")");
  result.E_1km = intercept.E_1km_dBuV_m;
  result.d_tangent = tangent.d_tangent_m;
  return *tangent.E_1kW_dBuV_m;
}

Real decile_noise(const NoiseDecile& decile, double Fam, double Du, double Dl,
                  double freq_Hz) {
  return noise_field_from_figure(decile_figure(decile, Fam, Du, Dl), freq_Hz,
                                 noise_reference_bandwidth_Hz);
}

// The noise field in 2.7 kHz, given or of the chosen decile of the noise
// computed for an environment: of its own decile deviations alone, or of
// the sum of the sources at a place (kept in `result`).
Real noise_level(const Scenario& scenario, const NoiseLimit& limit,
                 PlaceNoiseSource* places, ScenarioResult& result) {
  std::string& source = result.E_noise_source;
  const double freq_Hz = scenario.freq_Hz;
  return std::visit(
      Overloaded{[&](const NoiseGiven& given) -> Real {
                   source = "given";
                   return given.E_noise_dBuV_m;
                 },
                 [&](const EnvironmentNoise& noise) -> Real {
                   const NoiseEnvironment& env = *noise.environment;
                   source = "environment ";
                   source += env.name;
                   result.noise_decile = noise.decile;
                   return decile_noise(*noise.decile,
                                       noise_figure_Fam(env, freq_Hz), env.Du,
                                       env.Dl, freq_Hz);
                 },
                 [&](const PlaceNoiseAt& noise) -> Real {
                   source = "environment ";
                   source += noise.environment->name;
                   result.noise_decile = noise.decile;
                   if (!places)
                     throw std::logic_error("a place's noise needs its source");
                   source += ", " + place_time_brief(noise.place);
                   if (!noise.galactic) source += ", no galactic";
                   const PlaceNoise& sum = result.place_noise.emplace(
                       place_noise(places->at(noise.place), *noise.environment,
                                   noise.galactic, freq_Hz));
                   return decile_noise(*noise.decile, sum.FamT, sum.DuT,
                                       sum.DlT, freq_Hz);
                 }},
      limit.noise);
}

// The threshold's inputs into the calculation, and as the result shows
// them. A tolerated I/N is the calculation's threshold offset: the noise in
// the receiver bandwidth plus I/N, the broadband correction added to it as
// to any other threshold.
void set_threshold(const Scenario& scenario, PlaceNoiseSource* places,
                   Calculation& rec, ScenarioResult& result) {
  std::visit(Overloaded{[&](const ServiceLevel& level) {
                          rec.NotNoise = true;
                          rec.Max_E_int = level.Max_E_int_dBuV_m;
                        },
                        [&](const WantedField& wanted) {
                          rec.NotNoise = true;
                          result.wanted_field = wanted.E_wanted_dBuV_m;
                          result.protection_ratio = wanted.protection_ratio_dB;
                          rec.Max_E_int = wanted.E_wanted_dBuV_m -
                                          wanted.protection_ratio_dB;
                        },
                        [&](const NoiseLimit& limit) {
                          rec.NotNoise = false;
                          rec.E_noise =
                              noise_level(scenario, limit, places, result);
                          result.i_n = limit.i_n_dB;
                          rec.threshold_offset = limit.i_n_dB;
                        }},
             scenario.threshold);
}

}  // namespace

double broadband_reference_bandwidth_Hz(double freq_Hz) {
  return reference_bandwidth(freq_Hz).value();
}

ScenarioResult run_scenario(const Scenario& scenario, CurveCache& curves,
                            PlaceNoiseSource* places) {
  ScenarioResult result;
  Calculation& rec = result.rec;
  rec.freq = scenario.freq_Hz;
  rec.r = scenario.r_m;
  const AtGround* at_ground = std::get_if<AtGround>(&scenario.receiver);
  rec.groundwave = at_ground != nullptr;
  if (at_ground) {
    rec.E_1kW = ground_field(scenario, *at_ground, curves, result);
    if (const auto* ground =
            std::get_if<KnownGround>(&at_ground->ground_wave)) {
      result.sigma = ground->sigma;
      result.epsilon = ground->epsilon_r;
    }
  }
  set_threshold(scenario, places, rec, result);
  rec.BW = scenario.BW_Hz;
  rec.broadband = scenario.broadband;
  result.BW_ref = broadband_reference_bandwidth_Hz(scenario.freq_Hz);

  // The inverse question: the scenario is the one at the slope model's
  // answer.
  const Calculation inputs = rec;
  const Separation* separation = std::get_if<Separation>(&scenario.source);
  if (separation) {
    const SlopeLimit slope = slope_limit(inputs, separation->d_m);
    result.limit.emplace();
    result.limit->separation = separation->d_m;
    result.limit->H_dBuA_max = slope.H_dBuA_max;
    result.limit->again_within = slope.again_within;
    rec.H_dBuA = slope.H_dBuA_max;
  } else {
    rec.H_dBuA = std::get<FieldLimit>(scenario.source).H_dBuA;
  }

  TextOutput none;  // closed: the model's report lines are not wanted here
  const CycleOutcome outcome = calculate(rec, {none, none});
  result.direction = outcome.direction;
  result.regime = outcome.regime;
  if (scenario.propagation) {
    const CurveRangeSolver& solver =
        curves.solver(*scenario.propagation, curve_start_m(rec));
    if (solver.end_m() == kCurveEnd_m) {
      result.beyond_curve = "> 10000 km";
    } else {
      std::string end;
      append_readable(end, solver.end_m() / 1000);
      result.beyond_curve = "> " + end + " km";
    }
    result.curve = curve_range(rec, solver);
    if (const GroundwaveHeightsCurve* raised =
            loop_ground_at_heights(solver.curve())) {
      result.short_range_join_m = raised->join_distance_m();
      result.rays_apart_until_m = raised->rays_apart_until_m();
    }
    if (result.limit) {
      const CurveLimit curve = curve_limit(inputs, solver, separation->d_m);
      result.limit->H_dBuA_max_curve = curve.H_dBuA_max;
      result.limit->curve_beyond_end = curve.beyond_end;
      result.limit->curve_refusal = curve.refusal;
    }
  }
  result.presets = scenario.presets;
  set_preset_sources(result);
  result.notes = scenario_notes(scenario, result);
  return result;
}

ScenarioResult run_scenario(const Scenario& scenario) {
  CurveCache curves;
  return run_scenario(scenario, curves);
}

}  // namespace looprange::studies
