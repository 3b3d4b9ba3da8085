#include "studies/options/resolve_scenario.h"

#include <memory>
#include <optional>
#include <utility>

#include "studies/options/library_data.h"
#include "studies/options/presets.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/loop_moment.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {
namespace {

// The inputs with the presets they name applied (presets.h), each filling
// the inputs not given, so that an input given replaces the preset's
// value: into `preset`, a copy made only for inputs that name one, with
// where each value came from in `origins`; a refusal names as `naming`
// says.
Checked<const ScenarioInputs*> with_presets(
    const ScenarioInputs& given, std::optional<ScenarioInputs>& preset,
    PresetOrigins& origins, InputNaming naming) {
  if (!has_presets(given)) return &given;
  preset = given;
  Checked<PresetOrigins> applied = apply_presets(*preset, shipped_library());
  if (!applied) return Refusal{named(applied.reason(), naming)};
  origins = *applied;
  return &*preset;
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

// The field curve under the receiver over a known ground or path, at the
// antennas' heights.
std::optional<CurveModel> propagation_of(const ScenarioInputs& in) {
  if (!curve_applies(in)) return std::nullopt;
  const AntennaHeights heights{in.loop_height.value_or(0.0),
                               in.receiver_height.value_or(0.0)};
  // A path keeps the key of ground level at both heights 0 (its hash).
  if (in.path)
    return MixedPathInputs{*in.frequency, kDefaultRefractivity,
                           in.path->sections, heights};
  const GroundwaveInputs ground =
      in.ground ? GroundwaveInputs{*in.frequency, in.ground->sigma,
                                   in.ground->epsilon_r}
                : GroundwaveInputs{*in.frequency, *in.sigma, *in.epsilon};
  // At both heights 0 today's model, its curve and its key.
  if (heights == AntennaHeights{}) return ground;
  return GroundwaveHeightsInputs{ground, heights};
}

// The field limit at the measuring distance, given or of the moment given,
// as a moment or as the coil that makes it.
double field_limit_of(const ScenarioInputs& in) {
  if (in.field_limit) return *in.field_limit;
  return field_limit_of_moment(moment_given(in), *in.frequency,
                               in.distance.value_or(kDefaultMeasuringDistance));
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

// The alternatives of inputs that keep the rules, with the defaults of
// what was not given: the measuring distance, and those of a choice's own
// inputs (the decile and I/N of a noise-limited scenario), which the rules
// look at as given.
Scenario build(const ScenarioInputs& in, const PresetOrigins& origins) {
  return Scenario{
      .freq_Hz = *in.frequency,
      .source = in.separation ? Source{Separation{*in.separation}}
                              : Source{FieldLimit{field_limit_of(in)}},
      .r_m = in.distance.value_or(kDefaultMeasuringDistance),
      .receiver = receiver_of(in),
      .propagation = propagation_of(in),
      .threshold = threshold_of(in),
      .BW_Hz = *in.bandwidth,
      .broadband = in.broadband,
      .presets = origins,
  };
}

}  // namespace

Checked<Scenario> resolve(const ScenarioInputs& given, InputNaming naming) {
  std::optional<ScenarioInputs> preset;
  PresetOrigins origins;
  const Checked<const ScenarioInputs*> in =
      with_presets(given, preset, origins, naming);
  if (!in) return Refusal{in.reason()};
  if (Checked<> rules = check_scenario(**in, naming); !rules)
    return Refusal{rules.reason()};
  return build(**in, origins);
}

Checked<Scenario> resolve_checked(const ScenarioInputs& given,
                                  InputNaming naming) {
  std::optional<ScenarioInputs> preset;
  PresetOrigins origins;
  const Checked<const ScenarioInputs*> in =
      with_presets(given, preset, origins, naming);
  if (!in) return Refusal{in.reason()};
  return build(**in, origins);
}

bool curve_applies(bool E1kW, bool ground) { return !E1kW && ground; }

bool curve_applies(const ScenarioInputs& in) {
  return curve_applies(in.E1kW.has_value(), in.ground || in.sigma || in.path);
}

}  // namespace looprange::studies
