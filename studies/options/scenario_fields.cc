#include "studies/options/scenario_fields.h"

#include <array>
#include <bitset>
#include <optional>
#include <type_traits>

#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {
namespace {

using In = ScenarioInputs;

constexpr std::array<ScenarioField, 18> kFields{{
    {&kFrequency, Need::required_later, &In::frequency},
    {&kFieldLimit, Need::required_later, &In::field_limit},
    {&kMeasuringDistance, Need::optional, &In::distance},
    {&kAirborne, Need::optional, &In::airborne},
    {&kE1kW, Need::optional, &In::E1kW},
    {&kGround, Need::optional, &In::ground},
    {&kSigma, Need::optional, &In::sigma},
    {&kEpsilon, Need::optional, &In::epsilon},
    {&kServiceLevel, Need::optional, &In::service_level},
    {&kNoise, Need::optional, &In::noise},
    {&kNoiseEnvironment, Need::optional, &In::noise_environment},
    {&kLatitude, Need::optional, &In::latitude},
    {&kLongitude, Need::optional, &In::longitude},
    {&kMonth, Need::optional, &In::month},
    {&kLocalHour, Need::optional, &In::local_hour},
    {&kNoGalactic, Need::optional, &In::no_galactic},
    {&kBandwidth, Need::required_later, &In::bandwidth},
    {&kBroadband, Need::optional, &In::broadband},
}};

constexpr InputChoice kScenarioChoices[]{kGroundWaveChoice, kThresholdChoice};
constexpr InputGroup kScenarioGroups[]{kScenarioPlaceGroup, kNoGalacticGroup};

// Whether the scenario has the field: a number or a name set, a flag on.
bool has(const ScenarioInputs& in, const ScenarioField& field) {
  return std::visit(
      [&in](auto member) -> bool {
        const auto& value = in.*member;
        if constexpr (std::is_same_v<decltype(member), NumberMember>)
          return value.has_value();
        else
          return static_cast<bool>(value);
      },
      field.member);
}

// The value of a field's text, of the type of the member that keeps it.
Checked<double> read_as(NumberMember, const InputDescriptor& input,
                        std::string_view text) {
  if (input.kind == InputKind::whole_number) {
    const Checked<int> whole = read_whole_number(text, input.limits);
    if (!whole) return Refusal{whole.reason()};
    return static_cast<double>(*whole);
  }
  return read_number(text, input.limits);
}

Checked<bool> read_as(bool ScenarioInputs::*, const InputDescriptor&,
                      std::string_view text) {
  return read_flag(text);
}

// A ground or an environment, found by the name as listed.
template <typename Named>
Checked<const Named*> read_as(const Named* ScenarioInputs::*,
                              const InputDescriptor& input,
                              std::string_view text) {
  const Checked<std::string_view> name = read_name(text, *input.names);
  if (!name) return Refusal{name.reason()};
  if constexpr (std::is_same_v<Named, Ground>)
    return find_ground(*name);
  else
    return find_noise_environment(*name);
}

}  // namespace

std::span<const ScenarioField> scenario_fields() { return kFields; }

std::span<const InputUse> scenario_uses() {
  static const std::vector<InputUse> uses = [] {
    std::vector<InputUse> list;
    for (const ScenarioField& field : kFields)
      list.push_back({field.input, field.need});
    return list;
  }();
  return uses;
}

const ScenarioField* find_scenario_field(std::string_view name) {
  for (const ScenarioField& field : kFields)
    if (field.input->name == name) return &field;
  return nullptr;
}

std::vector<std::string_view> numeric_field_names() {
  std::vector<std::string_view> names;
  for (const ScenarioField& field : kFields)
    if (field.input->kind == InputKind::number)
      names.push_back(field.input->name);
  return names;
}

std::string field_names() {
  std::vector<std::string_view> names;
  for (const ScenarioField& field : kFields) names.push_back(field.input->name);
  return join(names, ", ");
}

Value field_value(const ScenarioInputs& in, const ScenarioField& field) {
  return std::visit(
      [&](auto member) -> Value {
        const auto& value = in.*member;
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, NumberMember>) {
          if (value) return *value;
          const auto& fallback = field.input->default_number;
          return fallback ? Value(*fallback) : Value();
        } else if constexpr (std::is_same_v<Member, bool ScenarioInputs::*>) {
          return value;
        } else {
          return value ? Value(value->name) : Value();
        }
      },
      field.member);
}

Checked<> set_field(ScenarioInputs& in, const ScenarioField& field,
                    std::string_view text) {
  return std::visit(
      [&](auto member) -> Checked<> {
        const auto value = read_as(member, *field.input, text);
        if (!value) return Refusal{value.reason()};
        in.*member = *value;
        return {};
      },
      field.member);
}

Checked<> check_scenario(const ScenarioInputs& in, InputNaming naming) {
  // The rules depend only on which inputs are given, and the rows of a
  // batch mostly give the same ones: the last answer is kept for its set.
  struct Answer {
    std::bitset<kFields.size()> given;
    InputNaming naming;
    Checked<> checked;
  };
  thread_local std::optional<Answer> last;

  std::bitset<kFields.size()> given;
  for (std::size_t i = 0; i < kFields.size(); ++i)
    given[i] = has(in, kFields[i]);
  if (!last || last->given != given || last->naming != naming) {
    const auto is_given = [&given](const InputDescriptor& input) {
      for (std::size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i].input == &input) return static_cast<bool>(given[i]);
      return false;
    };
    last = Answer{given, naming,
                  check_inputs(scenario_uses(), kScenarioChoices, is_given,
                               naming, kScenarioGroups)};
  }
  if (!last->checked || !in.latitude) return last->checked;
  if (Checked<> man_made = check_man_made(*in.noise_environment); !man_made)
    return Refusal{
        refusal_message(kNoiseEnvironment, naming, man_made.reason())};
  return {};
}

ScenarioInputs read_scenario_options(const InputOptions& options) {
  ScenarioInputs inputs;
  for (const ScenarioField& field : kFields) {
    if (!options.given(*field.input)) continue;
    option_value(*field.input,
                 set_field(inputs, field, options.text(*field.input)));
  }
  return inputs;
}

std::string scenario_help() {
  return wrap(choice_help(kGroundWaveChoice) + " " +
              choice_help(kThresholdChoice) + " " +
              group_help(kScenarioPlaceGroup) + " " +
              group_help(kNoGalacticGroup)) +
         wrap("Grounds: " + listed_names(kGroundNames) + ".", "  ") +
         wrap("Noise environments: " + listed_names(kNoiseEnvironmentNames) +
                  ".",
              "  ");
}

}  // namespace looprange::studies
