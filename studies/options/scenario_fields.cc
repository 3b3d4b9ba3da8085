#include "studies/options/scenario_fields.h"

#include <cmath>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "propagation/convention_texts.h"
#include "propagation/mixed_path.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/ground_constants.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/scenario/loop_moment.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {
namespace {

constexpr ScenarioField kFields[]{
#define SCENARIO_INPUT(descriptor, member, type, need, ...) \
  {&descriptor, Need::need, &ScenarioInputs::member},
#include "studies/options/scenario_inputs.def"
#undef SCENARIO_INPUT
};

// The rules of a scenario, each a sentence of its help and a check, in the
// order of the fields they begin at (the input first named), so that the
// first problem of the options as typed is the one refused. Messages name
// options; check_scenario() names columns instead where asked.

// At ground level the ground-wave field is E1kW, or computed over a
// standard ground, a ground's constants or a path: exactly one. An
// airborne receiver has none. The path must reach 1 km, where its field is
// E_1km and the 40 dB/decade line's E_1kW.
constexpr std::string_view kGroundWaveHelp =
    "A ground-wave field is required at ground level: give --E1kW, --ground, "
    "--sigma and --epsilon, or --path (or --airborne).";

// Antenna heights raise the field curve over a ground or along a path: not
// an airborne receiver's free space, nor a given E_1kW.
constexpr std::string_view kHeightsHelp =
    "--receiver-height and --loop-height (0 to 50 m) take the field curve over "
    "--ground, --sigma and --epsilon or --path to those heights, and its "
    "E_1kW with it; not with --E1kW.";

// An airborne receiver's range is free space's; a ground given with it
// gives the curve's range beside it.
constexpr std::string_view kAirborneCurveHelp =
    "With --airborne a ground or path may be given too: the range on its "
    "field curve (d_curve, at the heights given) is reported beside the "
    "free-space range.";

Checked<> check_heights(const ScenarioInputs& in) {
  if (!in.receiver_height && !in.loop_height) return {};
  const std::string given(in.receiver_height ? "--receiver-height"
                                             : "--loop-height");
  if (in.airborne && !in.ground && !in.sigma && !in.path)
    return Refusal{given +
                   ": applies over a ground: with --airborne give the ground "
                   "whose field curve is reported beside free space"};
  if (in.E1kW)
    return Refusal{given +
                   ": needs the ground (--ground, or --sigma and --epsilon), "
                   "whose field curve it raises, not --E1kW"};
  return {};
}

Checked<> check_ground_wave(const ScenarioInputs& in) {
  if (in.airborne) {
    if (in.E1kW)
      return Refusal{
          "--E1kW: applies at ground level only, not with --airborne"};
    // A ground beside free space is given as at ground level.
    if (!in.ground && !in.sigma && !in.epsilon && !in.path) return {};
  }
  const bool constants = in.sigma || in.epsilon;
  const int fields = int{in.E1kW.has_value()} + int{in.ground != nullptr} +
                     int{constants} + int{in.path != nullptr};
  if (fields == 0)
    return Refusal{
        "--E1kW: a ground-wave field is required at ground level: give "
        "--E1kW, --ground, --sigma and --epsilon, or --path (or --airborne)"};
  // Said of the input given last, which made them too many.
  if (fields > 1)
    return Refusal{
        std::string(in.path      ? "--path"
                    : !constants ? "--ground"
                    : in.sigma   ? "--sigma"
                                 : "--epsilon") +
        ": give only one of --E1kW, --ground, --sigma and --epsilon, or "
        "--path"};
  if (in.sigma && !in.epsilon)
    return Refusal{"--epsilon: required with --sigma"};
  if (in.epsilon && !in.sigma)
    return Refusal{"--sigma: required with --epsilon"};
  if (in.sigma) return check_ground_constants(*in.sigma, *in.epsilon);
  if (in.path && !lies_on_path(1000.0, in.path->end_m()))
    return Refusal{"--path: the path ends at " +
                   shortest_text(in.path->end_m()) +
                   " m, short of 1 km, where E_1kW is taken"};
  return {};
}

// The limit and the victim by name, from the library.
constexpr std::string_view kLimitPresetHelp =
    "The field limit is --field-limit in dBuA/m, --e-field-limit in dBuV/m "
    "(or --field-limit in dBuV/m), converted to H by 51.5 dB, or --limit, "
    "a limit mask of the library, which sets the limit and the measuring "
    "distance at the frequency. Or the loop gives it: --dipole-moment m in "
    "A.m2, or --coil N,I,A (N turns carrying I A over A m2: m = N*I*A, each "
    "factor positive), whose field limit at the measuring distance r is "
    "H = m / K, K the model's ratio of moment over field at r (in the "
    "output).";
constexpr std::string_view kMaskMarginHelp =
    "--limit, a limit mask of the library, sets the measuring distance at "
    "the frequency, and its limit (H_dBuA_mask) is the one the largest "
    "limit is held against (margin_dB, margin_curve_dB).";
constexpr std::string_view kVictimPresetHelp =
    "--victim, a victim service of the library, sets the bandwidth and the "
    "criterion as far as its source gives them; an option given replaces its "
    "value. looprange-batch library limits and library victims list them.";

// The interference is limited by a level the service sets, or by the
// noise, given or computed: exactly one.
constexpr std::string_view kThresholdHelp =
    "The range needs a threshold: give --service-level, --noise or "
    "--noise-environment.";

// A service's threshold is its level, or the wanted field with the
// protection ratio: one or the other. Their difference is a level like
// any other.
constexpr std::string_view kWantedFieldHelp =
    "Or give --wanted-field with --protection-ratio in place of "
    "--service-level: the acceptable level is their difference.";

Checked<> check_wanted_field(const ScenarioInputs& in) {
  if (!in.wanted_field && !in.protection_ratio) return {};
  const std::string given(in.wanted_field ? "--wanted-field"
                                          : "--protection-ratio");
  if (in.service_level)
    return Refusal{given +
                   ": one or the other: give --service-level, or "
                   "--wanted-field with --protection-ratio"};
  if (!in.protection_ratio)
    return Refusal{"--protection-ratio: required with --wanted-field"};
  if (!in.wanted_field)
    return Refusal{"--wanted-field: required with --protection-ratio"};
  const double level = *in.wanted_field - *in.protection_ratio;
  if (level < kLevelLimits.lowest || level > kLevelLimits.highest)
    return Refusal{"--protection-ratio: the acceptable level, " +
                   shortest_text(level) + " dBuV/m, is outside " +
                   range_text(kLevelLimits) + " (--wanted-field minus " +
                   "--protection-ratio)"};
  return {};
}

Checked<> check_threshold(const ScenarioInputs& in) {
  if (Checked<> wanted = check_wanted_field(in); !wanted) return wanted;
  const bool service = in.service_level || in.wanted_field;
  const int thresholds = int{service} + int{in.noise.has_value()} +
                         int{in.noise_environment != nullptr};
  if (thresholds == 0)
    return Refusal{
        "--service-level: the range needs a threshold: give "
        "--service-level, --noise or --noise-environment"};
  // Said of the input given last, which made them too many.
  if (thresholds > 1)
    return Refusal{
        std::string(in.noise_environment ? "--noise-environment" : "--noise") +
        ": give only one of " +
        (in.wanted_field ? "--wanted-field" : "--service-level") +
        ", --noise or --noise-environment"};
  return {};
}

// The criterion of a noise-limited scenario: a decile of the noise
// computed, and the interference tolerated against the noise.
constexpr std::string_view kNoiseCriterionHelp =
    "--noise-decile takes the lower or upper decile of the computed noise "
    "(P.372's FamT - DlT or FamT + DuT; of the environment alone without a "
    "place), and only with --noise-environment. --i-n, the interference "
    "tolerated against the noise in the bandwidth (0 dB when not given), only "
    "with --noise or --noise-environment.";

Checked<> check_noise_criterion(const ScenarioInputs& in) {
  if (in.noise_decile && !in.noise_environment)
    return Refusal{"--noise-decile: applies only with --noise-environment"};
  if (in.i_n && (in.service_level || in.wanted_field))
    return Refusal{
        "--i-n: applies only to a noise-limited scenario (--noise or "
        "--noise-environment), not with " +
        std::string(in.service_level ? "--service-level" : "--wanted-field")};
  return {};
}

// The broadband correction's reference bandwidth, which no option sets.
constexpr std::string_view kBroadbandHelp =
    "--broadband corrects the threshold by 10 log10(BW_ref / bandwidth), BW_ref "
    "200 Hz up to 150 kHz and 9 kHz above.";

// A place and time come whole, and place the noise of an environment,
// which must be man-made (checked last, as a value): the place adds
// galactic noise itself, unless told not to.
constexpr std::string_view kPlaceHelp =
    "Give --latitude, --longitude, --month and --local-hour together, and "
    "only with --noise-environment.";

Checked<> check_place(const ScenarioInputs& in) {
  if (Checked<> whole =
          check_together({{kLatitude, in.latitude.has_value()},
                          {kLongitude, in.longitude.has_value()},
                          {kMonth, in.month.has_value()},
                          {kLocalHour, in.local_hour.has_value()}});
      !whole)
    return whole;
  if (in.latitude && !in.noise_environment)
    return Refusal{"--latitude: applies only with --noise-environment"};
  return check_no_galactic(in.no_galactic, in.latitude.has_value());
}

Checked<> check_rules(const ScenarioInputs& in) {
  if (!in.frequency) return Refusal{"--frequency: required, but not given"};
  // The field limit, or the separation it is found for.
  if (in.field_limit && in.separation)
    return Refusal{
        "--separation: give --field-limit or --separation (which finds the "
        "limit), not both"};
  if (in.moment && (in.field_limit || in.separation))
    return Refusal{
        std::string(
            "--dipole-moment: give --field-limit, --dipole-moment or ") +
        "--separation, not " +
        (in.field_limit ? "--field-limit too" : "--separation too")};
  if (in.coil && (in.field_limit || in.moment || in.separation))
    return Refusal{
        std::string("--coil: give --field-limit, --dipole-moment, --coil or "
                    "--separation, not ") +
        (in.field_limit ? "--field-limit"
         : in.moment    ? "--dipole-moment"
                        : "--separation") +
        " too"};
  if (!in.field_limit && !in.separation && !in.moment && !in.coil)
    return Refusal{"--field-limit: required, but not given"};
  if (Checked<> field = check_ground_wave(in); !field) return field;
  if (Checked<> heights = check_heights(in); !heights) return heights;
  if (Checked<> threshold = check_threshold(in); !threshold) return threshold;
  if (Checked<> place = check_place(in); !place) return place;
  if (Checked<> criterion = check_noise_criterion(in); !criterion)
    return criterion;
  if (!in.bandwidth) return Refusal{"--bandwidth: required, but not given"};
  if (in.moment || in.coil) {
    const NumberLimits& limits = kFieldLimit.limits;
    const double H_dBuA =
        field_limit_of_moment(moment_given(in), *in.frequency,
                              in.distance.value_or(kDefaultMeasuringDistance));
    if (!(H_dBuA >= limits.lowest && H_dBuA <= limits.highest))
      return Refusal{std::string(in.moment ? "--dipole-moment" : "--coil") +
                     ": the field limit it gives at the measuring distance, " +
                     shortest_text(H_dBuA) + " dBuA/m, is outside " +
                     range_text(limits)};
  }
  if (in.latitude)
    if (Checked<> man_made = check_man_made(*in.noise_environment); !man_made)
      return Refusal{"--noise-environment: " + man_made.reason()};
  return {};
}

// The value of a field's text, of the type of the member that keeps it.
Checked<double> read_as(NumberMember, const InputDescriptor& input,
                        std::string_view text, DecimalMark mark) {
  if (input.kind == InputKind::whole_number) {
    const Checked<int> whole = read_whole_number(text, input.limits, mark);
    if (!whole) return Refusal{whole.reason()};
    return static_cast<double>(*whole);
  }
  return read_number(text, input.limits, mark);
}

Checked<bool> read_as(bool ScenarioInputs::*, const InputDescriptor&,
                      std::string_view text, DecimalMark) {
  return read_flag(text);
}

// A path's sections are separated by commas: its distances always take a
// decimal point.
Checked<std::shared_ptr<const GroundPath>> read_as(PathMember,
                                                   const InputDescriptor&,
                                                   std::string_view text,
                                                   DecimalMark) {
  const Checked<GroundPath> path = read_ground_path(text);
  if (!path) return Refusal{path.reason()};
  return std::make_shared<const GroundPath>(*path);
}

Checked<LoopCoil> read_as(CoilMember, const InputDescriptor&,
                          std::string_view text, DecimalMark) {
  return read_coil(text);
}

// A mask or a victim, by its name in the library's rows.
Checked<std::string_view> read_as(LibraryNameMember,
                                  const InputDescriptor& input,
                                  std::string_view text, DecimalMark) {
  return read_name(text, *input.names);
}

// A ground or an environment, found by the name as listed.
template <typename Named>
Checked<const Named*> read_as(const Named* ScenarioInputs::*,
                              const InputDescriptor& input,
                              std::string_view text, DecimalMark) {
  const Checked<std::string_view> name = read_name(text, *input.names);
  if (!name) return Refusal{name.reason()};
  return find_named<Named>(*name);
}

}  // namespace

namespace {

constexpr std::string_view kCoilFactors[]{"the turns", "the current",
                                          "the area"};
constexpr std::string_view kWindingFactors[]{"the turns", "the area"};

// The factors of "F1,F2,...", as many as `names` has, each positive and
// finite, with the text of them as output shows it.
Checked<std::vector<double>> read_factors(
    std::string_view text, std::span<const std::string_view> names,
    std::string_view give, std::string& shown) {
  const std::vector<std::string_view> parts = split(text, ',');
  if (parts.size() != names.size())
    return Refusal{in_quotes(trim(text)) + " has " +
                   std::to_string(parts.size()) +
                   (parts.size() == 1 ? " factor" : " factors") + "; give " +
                   std::string(give)};
  // Any number the parser takes: the factor's own check says what is wrong
  // with a sign.
  constexpr NumberLimits kAny{"", "pnumk", -HUGE_VAL, HUGE_VAL};
  std::vector<double> factors;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Checked<double> number = read_number(parts[i], kAny);
    if (!number) return Refusal{std::string(names[i]) + ": " + number.reason()};
    if (std::string why = factor_refusal(names[i], *number); !why.empty())
      return Refusal{why};
    factors.push_back(*number);
    if (i > 0) shown += ',';
    shown += shortest_text(*number);
  }
  return factors;
}

}  // namespace

std::string factor_refusal(std::string_view name, double value) {
  if (value > 0 && std::isfinite(value)) return {};
  return std::string(name) + ", " + shortest_text(value) +
         ", must be positive and finite";
}

std::string coil_factor_refusal(int part, double value) {
  return factor_refusal(kCoilFactors[part], value);
}

double moment_given(const ScenarioInputs& in) {
  return in.moment ? *in.moment : in.coil->moment_Am2();
}

std::string winding_factor_refusal(int part, double value) {
  return factor_refusal(kWindingFactors[part], value);
}

Checked<LoopCoil> read_coil(std::string_view text) {
  LoopCoil coil;
  const Checked<std::vector<double>> factors = read_factors(
      text, kCoilFactors,
      "N,I,A: the turns, the current in A and the area in m2", coil.text);
  if (!factors) return Refusal{factors.reason()};
  coil.turns = (*factors)[0];
  coil.current_A = (*factors)[1];
  coil.area_m2 = (*factors)[2];
  return coil;
}

Checked<CoilWinding> read_coil_winding(std::string_view text) {
  CoilWinding winding;
  std::string shown;
  const Checked<std::vector<double>> factors = read_factors(
      text, kWindingFactors, "N,A: the turns and the area in m2", shown);
  if (!factors) return Refusal{factors.reason()};
  winding.turns = (*factors)[0];
  winding.area_m2 = (*factors)[1];
  return winding;
}

Checked<> check_ground_constants(double sigma, double epsilon) {
  const std::string reason = vacuum_reason(sigma, epsilon);
  if (!reason.empty())
    return Refusal{"--sigma: " + shortest_text(sigma) + " S/m with --epsilon " +
                   shortest_text(epsilon) + reason};
  return {};
}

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
  // A header of many thousands of labels asks once for each.
  static const std::unordered_map<std::string_view, const ScenarioField*>
      by_name = [] {
        std::unordered_map<std::string_view, const ScenarioField*> map;
        // An input's name before another's key, as the fields come.
        for (const ScenarioField& field : kFields)
          map.emplace(field.input->name, &field);
        for (const ScenarioField& field : kFields)
          if (!field.input->key.empty()) map.emplace(field.input->key, &field);
        return map;
      }();
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

namespace {

// The fields as a command takes them, but `left_out`; `instead`, if given,
// in its place, required on the command line.
std::vector<InputUse> uses_but(const InputDescriptor& left_out,
                               const InputDescriptor* instead = nullptr) {
  std::vector<InputUse> list;
  for (const ScenarioField& field : kFields) {
    if (field.input == instead) continue;
    // A field limit left out is left out in E too.
    if (&left_out == &kFieldLimit && field.input == &kEFieldLimit) continue;
    if (field.input != &left_out)
      list.push_back({field.input, field.need});
    else if (instead)
      list.push_back({instead, Need::required});
  }
  return list;
}

bool sweepable(const ScenarioField& field) {
  const InputKind kind = field.input->kind;
  return kind == InputKind::number || kind == InputKind::whole_number ||
         kind == InputKind::name;
}

}  // namespace

std::span<const InputUse> range_uses() {
  static const std::vector<InputUse> uses = uses_but(kSeparation);
  return uses;
}

std::span<const InputUse> limit_uses() {
  // limit answers with the field limit: the moment or coil in its place is
  // no input (its --coil-winding asks the coil's current).
  static const std::vector<InputUse> uses = [] {
    std::vector<InputUse> list = uses_but(kFieldLimit, &kSeparation);
    std::erase_if(list, [](const InputUse& use) {
      return use.input == &kMoment || use.input == &kCoil;
    });
    return list;
  }();
  return uses;
}

std::span<const InputUse> spectrum_uses() {
  static const std::vector<InputUse> uses = [] {
    std::vector<InputUse> list;
    for (const ScenarioField& field : kFields)
      if (field.input != &kVictim) list.push_back({field.input, field.need});
    return list;
  }();
  return uses;
}

std::vector<std::string_view> swept_field_names() {
  std::vector<std::string_view> names;
  for (const ScenarioField& field : kFields)
    if (sweepable(field)) names.push_back(field.input->name);
  return names;
}

std::string_view swept_field_meant(std::string_view name) {
  const ScenarioField* field = find_scenario_field(name);
  if (!field || !sweepable(*field)) return {};
  return field->input->name;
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
        } else if constexpr (std::is_same_v<Member, PathMember>) {
          return value ? Value(std::string_view(value->text)) : Value();
        } else if constexpr (std::is_same_v<Member, LibraryNameMember>) {
          return value.empty() ? Value() : Value(value);
        } else if constexpr (std::is_same_v<Member, CoilMember>) {
          return value ? Value(std::string_view(value->text)) : Value();
        } else {
          return value ? Value(value->name) : Value();
        }
      },
      field.member);
}

namespace {

// Whether a field limit is written in dBuV/m, as FCC limits are: "48.5
// dBuV/m", "48.5dBµV/m".
bool in_dBuV_m(std::string_view text) {
  text = trim(text);
  for (std::string_view unit : {"dBuV/m", "dB\u00b5V/m"})
    if (text.size() > unit.size() && text.ends_with(unit)) return true;
  return false;
}

const ScenarioField& field_of(const InputDescriptor& input) {
  for (const ScenarioField& field : kFields)
    if (field.input == &input) return field;
  throw std::logic_error("not a scenario field");
}

}  // namespace

Checked<> set_field(ScenarioInputs& in, const ScenarioField& field,
                    std::string_view text, DecimalMark mark) {
  if (field.input == &kFieldLimit && in_dBuV_m(text))
    return set_field(in, field_of(kEFieldLimit), text, mark);
  return std::visit(
      [&](auto member) -> Checked<> {
        const auto value = read_as(member, *field.input, text, mark);
        if (!value) return Refusal{value.reason()};
        in.*member = *value;
        return {};
      },
      field.member);
}

Checked<> check_scenario(const ScenarioInputs& in, InputNaming naming) {
  Checked<> checked = check_rules(in);
  if (checked || naming == InputNaming::option) return checked;
  return Refusal{named(checked.reason(), naming)};
}

ScenarioInputs read_scenario_options(const InputOptions& options) {
  ScenarioInputs inputs;
  for (const ScenarioField& field : kFields) {
    if (!options.takes(*field.input) || !options.given(*field.input)) continue;
    option_value(*field.input,
                 set_field(inputs, field, options.text(*field.input)));
  }
  return inputs;
}

std::string scenario_help(bool field_limit) {
  return wrap(std::string(field_limit ? kLimitPresetHelp : kMaskMarginHelp) +
              " " + std::string(kVictimPresetHelp)) +
         wrap(std::string(kGroundWaveHelp) + " " + std::string(kThresholdHelp) +
              " " + std::string(kWantedFieldHelp) + " " +
              std::string(kPlaceHelp) + " " + std::string(kNoGalacticHelp) +
              " " + std::string(kNoiseCriterionHelp) + " " +
              std::string(kBroadbandHelp) + " " + std::string(kHeightsHelp) +
              " " + std::string(kAirborneCurveHelp)) +
         wrap(std::string(kP372FilesSource)) +
         wrap(std::string(kE1kWDefinition)) + wrap(std::string(kPathSyntax)) +
         wrap("Grounds: " + listed_names(kGroundNames) + ".", "  ") +
         wrap("Noise environments: " + listed_names(kNoiseEnvironmentNames) +
                  ".",
              "  ");
}

}  // namespace looprange::studies
