#include "studies/options/resolve_scenario.h"

#include <memory>

#include "studies/options/scenario_fields.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {
namespace {

// The presets a scenario's inputs name, each filling the inputs not given
// (none yet: the library's limits and victims will be applied here, before
// the defaults, so that an input given replaces the preset's value).
void apply_presets(ScenarioInputs&) {}

// The defaults of the inputs that every scenario has: the measuring
// distance. The defaults of a choice's own inputs (the decile and I/N of a
// noise-limited one) are taken as its alternative is built, after the
// rules, which look at what was given.
void apply_defaults(ScenarioInputs& in) {
  if (!in.distance) in.distance = kDefaultMeasuringDistance;
}

Receiver receiver_of(const ScenarioInputs& in) {
  if (in.airborne) return Airborne{};
  if (in.E1kW) return AtGround{E1kWGiven{*in.E1kW}};
  if (in.path) return AtGround{KnownPath{in.path}};
  if (in.ground)
    return AtGround{
        KnownGround{in.ground->sigma, in.ground->epsilon_r, in.ground}};
  return AtGround{KnownGround{*in.sigma, *in.epsilon}};
}

// The field curve under the receiver, at ground level over a known ground
// or path.
std::optional<CurveModel> propagation_of(double freq_Hz,
                                         const Receiver& receiver) {
  const auto* at_ground = std::get_if<AtGround>(&receiver);
  if (!at_ground) return std::nullopt;
  if (const auto* ground = std::get_if<KnownGround>(&at_ground->ground_wave))
    return GroundwaveInputs{freq_Hz, ground->sigma, ground->epsilon_r};
  if (const auto* path = std::get_if<KnownPath>(&at_ground->ground_wave))
    return MixedPathInputs{freq_Hz, kDefaultRefractivity, path->path->sections};
  return std::nullopt;
}

Threshold threshold_of(const ScenarioInputs& in) {
  if (in.service_level) return ServiceLevel{*in.service_level};
  if (in.wanted_field)
    return WantedField{*in.wanted_field, *in.protection_ratio};
  NoiseLimit limit;
  limit.i_n_dB = in.i_n.value_or(0.0);
  if (in.noise) {
    limit.noise = NoiseGiven{*in.noise};
    return limit;
  }
  const NoiseDecile* decile =
      in.noise_decile ? in.noise_decile : &median_decile();
  if (in.latitude)
    limit.noise = PlaceNoiseAt{
        in.noise_environment, decile,
        place_time(*in.latitude, *in.longitude, *in.month, *in.local_hour),
        !in.no_galactic};
  else
    limit.noise = EnvironmentNoise{in.noise_environment, decile};
  return limit;
}

// The alternatives of inputs that keep the rules.
Scenario build(const ScenarioInputs& in) {
  Scenario scenario;
  scenario.freq_Hz = *in.frequency;
  if (in.separation)
    scenario.source = Separation{*in.separation};
  else
    scenario.source = FieldLimit{*in.field_limit};
  scenario.r_m = *in.distance;
  scenario.receiver = receiver_of(in);
  scenario.propagation = propagation_of(scenario.freq_Hz, scenario.receiver);
  scenario.threshold = threshold_of(in);
  scenario.BW_Hz = *in.bandwidth;
  scenario.broadband = in.broadband;
  return scenario;
}

}  // namespace

Checked<Scenario> resolve(const ScenarioInputs& given, InputNaming naming) {
  ScenarioInputs in = given;
  apply_presets(in);
  apply_defaults(in);
  if (Checked<> rules = check_scenario(in, naming); !rules)
    return Refusal{rules.reason()};
  return build(in);
}

Scenario resolve_checked(const ScenarioInputs& given) {
  ScenarioInputs in = given;
  apply_presets(in);
  apply_defaults(in);
  return build(in);
}

bool curve_applies(bool airborne, bool E1kW, bool ground) {
  return !airborne && !E1kW && ground;
}

bool curve_applies(const ScenarioInputs& in) {
  return curve_applies(in.airborne, in.E1kW.has_value(),
                       in.ground || in.sigma || in.path);
}

}  // namespace looprange::studies
