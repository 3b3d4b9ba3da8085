/*
 * Describes the scenario inputs in one table and sets them from text. The table ties each name to
 * its kind and, for numbers and flags, to the member it fills, so set_field() needs no code per
 * field. Grounds and environments are looked up by name instead and stored as pointers. The lists
 * of names used in messages and help are built from the same tables as the lookups, or from the
 * catalogues of grounds and environments.
 */
#include "batch/input/scenario_fields.h"

#include <array>
#include <cctype>

#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

using In = ScenarioInputs;

// The order matters: scenario_fields() exposes it, and ScenarioOptions pairs its own arrays with
// the rows by index. A number row needs both limits and a member, and a flag row needs its flag
// member, because set_field() dereferences them unchecked. Ground and environment rows leave them
// null, as their kind selects the member. A new row also means raising the array size here and
// kCount in ScenarioOptions.
const std::array<ScenarioField, 13> kFields{{
    {"frequency", "Frequency", "HZ",
     "Operating frequency, 9k to 30M Hz; required", FieldKind::number,
     &kFrequencyLimits, &In::frequency},
    {"field-limit", "Field strength limit", "DBUA/M",
     "Field strength limit at the distance; required", FieldKind::number,
     &kFieldLimitLimits, &In::field_limit},
    {"distance", "Measuring distance", "M",
     "Measuring distance, 0.01 to 10k m; default 10", FieldKind::number,
     &kMeasuringDistanceLimits, &In::distance},
    {"airborne", "Airborne", "",
     "Receiver airborne (free space); default: at ground", FieldKind::flag,
     nullptr, nullptr, &In::airborne},
    {"E1kW", "Ground wave of 1 kW at 1 km", "DBUV/M",
     "Ground-wave field of 1 kW at 1 km", FieldKind::number, &kLevelLimits,
     &In::E1kW},
    {"ground", "Ground", "NAME", "Or E1kW computed over a standard ground",
     FieldKind::ground},
    {"sigma", "Ground conductivity", "S/M",
     "Or over ground of this conductivity (10m = 0.01)", FieldKind::number,
     &kConductivityLimits, &In::sigma},
    {"epsilon", "Relative permittivity", "NUMBER",
     "And relative permittivity, 1 to 1000", FieldKind::number,
     &kPermittivityLimits, &In::epsilon},
    {"service-level", "Acceptable interference", "DBUV/M",
     "Threshold: acceptable interference level", FieldKind::number,
     &kLevelLimits, &In::service_level},
    {"noise", "Noise field in 2.7 kHz", "DBUV/M",
     "Or the noise field in 2.7 kHz", FieldKind::number, &kLevelLimits,
     &In::noise},
    {"noise-environment", "Noise environment", "NAME",
     "Or the noise computed for an environment", FieldKind::environment},
    {"bandwidth", "Receiver bandwidth", "HZ",
     "Receiver bandwidth, 1 to 100M Hz; required", FieldKind::number,
     &kBandwidthLimits, &In::bandwidth},
    {"broadband", "Broadband", "",
     "Broadband interference; default: single frequency", FieldKind::flag,
     nullptr, nullptr, &In::broadband},
}};

// Blanks are dropped and case is ignored, so " Yes " reads as true. Empty text matches no word and
// gives nullopt, which set_field() refuses rather than taking it as no.
std::optional<bool> read_flag(std::string_view text) {
  std::string word;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold for bytes beyond ASCII.
  for (char c : text)
    if (c != ' ' && c != '\t')
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "yes" || word == "y" || word == "true" || word == "1")
    return true;
  if (word == "no" || word == "n" || word == "false" || word == "0")
    return false;
  return std::nullopt;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

std::string unknown_name(std::string_view text, std::string_view what,
                         const std::string& names) {
  return in_quotes(text) + " is not a " + std::string(what) +
         "; one of: " + names;
}

}  // namespace

std::span<const ScenarioField> scenario_fields() { return kFields; }

// The pointer refers to the static table, so callers may keep it.
const ScenarioField* find_scenario_field(std::string_view name) {
  for (const ScenarioField& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

// A refused number or flag leaves the inputs as they were; a refused name does not, see below.
std::string set_field(ScenarioInputs& in, const ScenarioField& field,
                      std::string_view text) {
  switch (field.kind) {
    case FieldKind::number: {
      CheckedNumber number = read_number(text, *field.limits);
      if (!number.value) return std::move(number.error);
      in.*field.number = number.value;
      return {};
    }
    case FieldKind::flag: {
      const std::optional<bool> flag = read_flag(text);
      if (!flag)
        return in_quotes(text) + " is not yes or no (y/n, true/false, 1/0)";
      in.*field.flag = *flag;
      return {};
    }
    case FieldKind::ground:
      // The lookup result is stored before it is tested, so an unknown name leaves ground null
      // even if it was set before. The environment case does the same.
      in.ground = find_ground(trim(text));
      return in.ground ? std::string()
                       : unknown_name(text, "standard ground", ground_names());
    case FieldKind::environment:
      in.noise_environment = find_noise_environment(trim(text));
      return in.noise_environment ? std::string()
                                  : unknown_name(text, "noise environment",
                                                 noise_environment_names());
  }
  // Each kind returns above; this serves only a value outside the enumeration.
  return {};
}

std::string field_names(std::optional<FieldKind> kind) {
  std::string names;
  for (const ScenarioField& field : kFields) {
    // Without a kind each field is listed; FieldKind::flag gives "airborne, broadband".
    if (kind && field.kind != *kind) continue;
    if (!names.empty()) names += ", ";
    names += field.name;
  }
  return names;
}

std::string noise_environment_names() {
  std::string names;
  for (const NoiseEnvironment& env : noise_environments()) {
    if (!names.empty()) names += ", ";
    names += env.name;
  }
  return names;
}

std::string ground_names() {
  std::string names;
  for (const Ground& ground : standard_grounds()) {
    if (!names.empty()) names += ", ";
    names += ground.name;
  }
  return names;
}

}  // namespace looprange::batch
