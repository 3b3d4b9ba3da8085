#include "studies/options/presets.h"

#include <string>

#include "studies/scenario/field_impedance.h"

namespace looprange::studies {
namespace {

Origin given_or_none(bool given) {
  return given ? Origin::given : Origin::none;
}

// A field limit given as an E field at its measuring distance.
Checked<> apply_E_field_limit(ScenarioInputs& in, PresetOrigins& origins) {
  if (!in.e_field_limit) return {};
  if (in.field_limit)
    return Refusal{
        "--e-field-limit: give the field limit once, in dBuA/m "
        "(--field-limit) or in dBuV/m (--e-field-limit)"};
  origins.E_limit_dBuV_m = *in.e_field_limit;
  in.field_limit = H_dBuA_m_of_E(*in.e_field_limit);
  origins.field_limit = Origin::E_field;
  return {};
}

Checked<> apply_limit_mask(ScenarioInputs& in, const Library& library,
                           PresetOrigins& origins) {
  if (in.limit.empty()) return {};
  if (in.e_field_limit || in.field_limit)
    return Refusal{
        std::string(in.e_field_limit ? "--e-field-limit" : "--field-limit") +
        ": give a field limit or --limit, which sets it, not both"};
  if (in.distance)
    return Refusal{
        "--distance: a limit mask's limit holds at its own measuring "
        "distance, which --limit sets: leave --distance out"};
  // Without a frequency the rules refuse the scenario.
  if (!in.frequency) return {};
  const Checked<MaskLimit> mask =
      mask_limit_at(library.limits, in.limit, *in.frequency);
  if (!mask) return Refusal{"--limit: " + mask.reason()};
  origins.limit_row = mask->row;
  in.distance = mask->measuring_distance_m();
  origins.distance = Origin::preset;
  if (mask->quantity() == LimitQuantity::E_dBuV_m)
    origins.E_limit_dBuV_m = mask->level;
  // The inverse question finds the limit; the mask's is then the one to
  // hold it against.
  if (in.separation) {
    origins.mask_H_dBuA = mask->H_dBuA_m();
  } else {
    in.field_limit = mask->H_dBuA_m();
    origins.field_limit = Origin::preset;
  }
  return {};
}

Refusal not_in_source(const VictimRow& victim, std::string_view option,
                      std::string_view value) {
  return {std::string(option) + ": required, and the source of the victim " +
          victim.id + " gives no " + std::string(value) + ": give " +
          std::string(option)};
}

// The wanted field and protection ratio, each given or the victim's.
Checked<> apply_wanted_field(ScenarioInputs& in, const VictimRow& victim,
                             PresetOrigins& origins) {
  if (!in.wanted_field) {
    if (!victim.wanted_field_dBuV_m)
      return not_in_source(victim, "--wanted-field", "wanted field");
    in.wanted_field = victim.wanted_field_dBuV_m;
    origins.wanted_field = Origin::preset;
  }
  if (!in.protection_ratio) {
    if (!victim.protection_ratio_dB)
      return not_in_source(victim, "--protection-ratio", "protection ratio");
    in.protection_ratio = victim.protection_ratio_dB;
    origins.protection_ratio = Origin::preset;
  }
  return {};
}

Checked<> apply_victim(ScenarioInputs& in, const Library& library,
                       PresetOrigins& origins) {
  if (in.victim.empty()) return {};
  const Checked<const VictimRow*> found =
      find_victim(library.victims, in.victim);
  if (!found) return Refusal{"--victim: " + found.reason()};
  const VictimRow& victim = **found;
  origins.victim = &victim;
  if (in.frequency && !in_victim_band(victim, *in.frequency))
    origins.victim_out_of_band = true;
  if (!in.bandwidth) {
    if (!victim.receiver_bandwidth_Hz)
      return not_in_source(victim, "--bandwidth", "receiver bandwidth");
    in.bandwidth = victim.receiver_bandwidth_Hz;
    origins.bandwidth = Origin::preset;
  }
  const bool noise_limited = in.noise || in.noise_environment;
  if (noise_limited) {
    if (!in.i_n && victim.i_over_n_dB) {
      in.i_n = victim.i_over_n_dB;
      origins.i_n = Origin::preset;
    }
    return {};
  }
  // A service level given replaces the victim's criterion; a wanted field
  // or a protection ratio given, the one value.
  if (in.service_level) return {};
  if (in.wanted_field || in.protection_ratio)
    return apply_wanted_field(in, victim, origins);
  switch (victim.criterion) {
    case VictimCriterion::service_level:
    case VictimCriterion::threshold_pfd:
      // The files' reader holds these rows to a service level.
      in.service_level = victim.service_level_dBuV_m;
      origins.service_level = Origin::preset;
      return {};
    case VictimCriterion::wanted_field_and_pr:
    case VictimCriterion::required_snr:
      // The S/N at the edge of coverage is the ratio the wanted field must
      // keep over noise-like interference.
      return apply_wanted_field(in, victim, origins);
  }
  return {};
}

// What the presets left as given: the values the scenario takes that no
// preset set.
void mark_given(const ScenarioInputs& in, PresetOrigins& origins) {
  const auto given = [](Origin& origin, bool is_given) {
    if (origin == Origin::none) origin = given_or_none(is_given);
  };
  given(origins.field_limit, in.field_limit.has_value() && !in.separation);
  if (origins.distance == Origin::none)
    origins.distance = in.distance ? Origin::given : Origin::fallback;
  given(origins.bandwidth, in.bandwidth.has_value());
  given(origins.service_level, in.service_level.has_value());
  given(origins.wanted_field, in.wanted_field.has_value());
  given(origins.protection_ratio, in.protection_ratio.has_value());
  // A noise-limited scenario's I/N is 0 dB when not given.
  if (origins.i_n == Origin::none && (in.noise || in.noise_environment))
    origins.i_n = in.i_n ? Origin::given : Origin::fallback;
}

}  // namespace

bool has_presets(const ScenarioInputs& in) {
  return !in.limit.empty() || !in.victim.empty() || in.e_field_limit;
}

Checked<PresetOrigins> apply_presets(ScenarioInputs& in,
                                     const Library& library) {
  PresetOrigins origins;
  if (!has_presets(in)) return origins;
  origins.any = true;
  if (Checked<> limit = apply_limit_mask(in, library, origins); !limit)
    return Refusal{limit.reason()};
  if (Checked<> E = apply_E_field_limit(in, origins); !E)
    return Refusal{E.reason()};
  if (Checked<> victim = apply_victim(in, library, origins); !victim)
    return Refusal{victim.reason()};
  mark_given(in, origins);
  return origins;
}

}  // namespace looprange::studies
