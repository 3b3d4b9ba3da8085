#include "python/studies.h"

#include <cstdlib>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "batch/command.h"
#include "batch/input/input_descriptor.h"
#include "batch/input/input_rules.h"
#include "batch/input/input_table.h"
#include "batch/input/scenario_fields.h"
#include "batch/output/result_columns.h"
#include "batch/output/value_text.h"
#include "batch/place_noise_source.h"
#include "batch/scenario.h"
#include "model/interference.h"
#include "propagation/ground.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"

namespace looprange::python {
namespace {

using batch::InputDescriptor;
using batch::InputKind;
using batch::InputNaming;
using batch::InputUse;
using batch::Need;

ArgumentKind kind_of(InputKind kind) {
  switch (kind) {
    case InputKind::number:
      return ArgumentKind::number;
    case InputKind::whole_number:
      return ArgumentKind::whole_number;
    case InputKind::flag:
      return ArgumentKind::flag;
    case InputKind::name:
      return ArgumentKind::name;
    case InputKind::text:
      break;
  }
  return ArgumentKind::text;
}

// The argument of a command's use of a table entry.
Argument argument_of(const InputUse& use) {
  const InputDescriptor& input = *use.input;
  Argument argument{
      .keyword = batch::mention(input, InputNaming::argument),
      .kind = kind_of(input.kind),
      .label = input.label,
      .unit = {},
      .range = {},
      .default_number = use.default_value(),
      .names = {},
      .entry = &input,
  };
  if (input.kind == InputKind::number ||
      input.kind == InputKind::whole_number) {
    argument.unit = input.limits.unit;
    argument.range = batch::range_text(input.limits);
    argument.lowest = input.limits.lowest;
    argument.highest = input.limits.highest;
  }
  if (input.names) argument.names = input.names->names();
  return argument;
}

// The table's entries each function takes, in the order of its signature,
// with the commands' own defaults.
const InputUse kGroundwaveUses[]{
    {&batch::kFrequency, Need::required},
    {&batch::kGroundwaveDistance, Need::required},
    {&batch::kGround},
    {&batch::kSigma},
    {&batch::kEpsilon},
    {&batch::kRefractivity},
};
const batch::InputChoice kGroundwaveChoices[]{batch::kGroundChoice};

const InputUse kNoiseUses[]{
    {&batch::kFrequency, Need::required},
    {&batch::kEnvironment, Need::required},
    {&batch::kLatitude},
    {&batch::kLongitude},
    {&batch::kMonth},
    {&batch::kLocalHour},
    {&batch::kNoGalactic},
    {&batch::kP372Data},
    {&batch::kBandwidth, Need::optional, noise_reference_bandwidth_Hz},
};
const batch::InputGroup kNoiseGroups[]{batch::kPlaceGroup,
                                       batch::kNoGalacticGroup};

// The scenario's fields, then the folder of the P.372 files.
std::vector<InputUse> range_uses() {
  std::vector<InputUse> uses(batch::scenario_uses().begin(),
                             batch::scenario_uses().end());
  uses.push_back({&batch::kP372Data});
  return uses;
}

std::span<const InputUse> uses_of(Function function) {
  static const std::vector<InputUse> range = range_uses();
  switch (function) {
    case Function::groundwave:
      return kGroundwaveUses;
    case Function::noise:
      return kNoiseUses;
    case Function::interference_range:
      break;
  }
  return range;
}

std::vector<Argument> arguments_of(Function function) {
  std::vector<Argument> list;
  for (const InputUse& use : uses_of(function))
    list.push_back(argument_of(use));
  return list;
}

// The place's noise needs the files: without a folder, the studies tool's
// message would name its option.
void require_folder(bool has_folder) {
  if (has_folder) return;
  throw ArgumentError{
      "p372_data: the noise at a place needs the ITU-R P.372 coefficient "
      "files COEFF01W.txt .. COEFF12W.txt: give their folder as p372_data or "
      "in the environment variable " +
      std::string(batch::kP372DataVariable)};
}

bool folder_known(const std::string& folder) {
  return !folder.empty() || std::getenv(batch::kP372DataVariable) != nullptr;
}

}  // namespace

std::string number_refusal(const Argument& argument, double value) {
  const std::string typed = batch::shortest_text(value);
  if (argument.kind == ArgumentKind::whole_number)
    return batch::read_whole_number(typed, argument.entry->limits).reason();
  return batch::read_number(typed, argument.entry->limits).reason();
}

std::string name_refusal(const Argument& argument, std::string_view text) {
  return batch::read_name(text, *argument.entry->names).reason();
}

std::span<const Argument> arguments(Function function) {
  static const std::vector<Argument> groundwave =
      arguments_of(Function::groundwave);
  static const std::vector<Argument> noise = arguments_of(Function::noise);
  static const std::vector<Argument> range =
      arguments_of(Function::interference_range);
  switch (function) {
    case Function::groundwave:
      return groundwave;
    case Function::noise:
      return noise;
    case Function::interference_range:
      break;
  }
  return range;
}

const Argument& argument(Function function, std::string_view keyword) {
  for (const Argument& a : arguments(function))
    if (a.keyword == keyword) return a;
  throw std::out_of_range("no argument " + std::string(keyword));
}

std::string check_rules(Function function, const std::vector<bool>& given) {
  const std::span<const InputUse> uses = uses_of(function);
  const auto is_given = [&](const InputDescriptor& input) {
    for (std::size_t i = 0; i < uses.size(); ++i)
      if (uses[i].input == &input) return given[i];
    return false;
  };
  std::span<const batch::InputChoice> choices;
  std::span<const batch::InputGroup> groups;
  if (function == Function::groundwave) choices = kGroundwaveChoices;
  if (function == Function::noise) groups = kNoiseGroups;
  return batch::check_inputs(uses, choices, is_given, InputNaming::argument,
                             groups)
      .reason();
}

std::string rules_doc(Function function) {
  constexpr InputNaming kNaming = InputNaming::argument;
  switch (function) {
    case Function::groundwave:
      return batch::choice_help(batch::kGroundChoice, kNaming);
    case Function::noise:
      return batch::group_help(batch::kPlaceGroup, kNaming) + " " +
             batch::group_help(batch::kNoGalacticGroup, kNaming);
    case Function::interference_range:
      break;
  }
  return batch::choice_help(batch::kGroundWaveChoice, kNaming) + " " +
         batch::choice_help(batch::kThresholdChoice, kNaming) + " " +
         batch::group_help(batch::kScenarioPlaceGroup, kNaming) + " " +
         batch::group_help(batch::kNoGalacticGroup, kNaming);
}

std::string man_made_refusal(std::size_t environment) {
  const Argument& a = argument(Function::noise, "environment");
  return batch::check_man_made(*find_noise_environment(a.names[environment]))
      .reason();
}

std::string block_text(int block) { return batch::block_text(block); }

struct PlaceNoiseFiles::State {
  explicit State(const std::string& folder)
      : has_folder(folder_known(folder)), source(folder) {}
  bool has_folder;
  batch::PlaceNoiseSource source;
};

PlaceNoiseFiles::PlaceNoiseFiles(std::string folder)
    : state_(std::make_unique<State>(folder)) {}

PlaceNoiseFiles::~PlaceNoiseFiles() = default;

PlaceNoiseFigures PlaceNoiseFiles::at(double latitude, double longitude,
                                      double month, double local_hour,
                                      std::size_t environment, bool galactic,
                                      double freq_Hz) {
  require_folder(state_->has_folder);
  const Argument& a = argument(Function::noise, "environment");
  try {
    const NoisePlaceTime place =
        batch::place_time(latitude, longitude, month, local_hour);
    const PlaceNoise p = place_noise(
        state_->source.at(place), *find_noise_environment(a.names[environment]),
        galactic, freq_Hz);
    return {p.FaA, p.DuA,  p.DlA, p.FaM, p.DuM,      p.DlM,
            p.FaG, p.FamT, p.DuT, p.DlT, place.block};
  } catch (const batch::InputError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  }
}

std::span<const Column> range_columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> list;
    for (const batch::ResultColumn& c : batch::result_columns()) {
      ColumnType type = ColumnType::text;
      if (c.kind == batch::ColumnKind::number) type = ColumnType::number;
      if (c.kind == batch::ColumnKind::flag) type = ColumnType::flag;
      // The one column whose value is a list of texts.
      if (c.key == "notes") type = ColumnType::texts;
      list.push_back({c.key, type});
    }
    return list;
  }();
  return columns;
}

std::ptrdiff_t TextValues::id(std::span<const std::string_view> texts) {
  const auto same = [texts](const std::vector<std::string>& value) {
    if (value.size() != texts.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (value[i] != texts[i]) return false;
    return true;
  };
  if (last_ >= 0 && same(values_[last_])) return last_;
  std::string key;
  for (std::string_view text : texts) key.append(text).push_back('\n');
  const auto [at, added] =
      index_.try_emplace(key, static_cast<std::ptrdiff_t>(values_.size()));
  if (added) values_.emplace_back(texts.begin(), texts.end());
  last_ = at->second;
  return last_;
}

struct RangeRunner::State {
  explicit State(const std::string& folder)
      : has_folder(folder_known(folder)), places(folder) {}
  bool has_folder;
  batch::ScenarioInputs inputs;
  batch::CurveCache curves;
  batch::PlaceNoiseSource places;
};

RangeRunner::RangeRunner(std::string p372_data)
    : state_(std::make_unique<State>(p372_data)) {}

RangeRunner::~RangeRunner() = default;

void RangeRunner::clear() { state_->inputs = {}; }

void RangeRunner::set(std::size_t argument, double value) {
  const std::span<const batch::ScenarioField> fields = batch::scenario_fields();
  const batch::ScenarioField& field = fields[argument];
  batch::ScenarioInputs& in = state_->inputs;
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, batch::NumberMember>) {
          in.*member = value;
        } else if constexpr (std::is_same_v<Member,
                                            bool batch::ScenarioInputs::*>) {
          in.*member = value != 0;
        } else {
          const std::string_view name =
              arguments(Function::interference_range)[argument]
                  .names[static_cast<std::size_t>(value)];
          if constexpr (std::is_same_v<Member,
                                       const Ground * batch::ScenarioInputs::*>)
            in.*member = find_ground(name);
          else
            in.*member = find_noise_environment(name);
        }
      },
      field.member);
}

std::string RangeRunner::check() const {
  return batch::check_scenario(state_->inputs, InputNaming::argument).reason();
}

void RangeRunner::run(std::size_t row, std::span<ColumnOutput> columns) {
  if (state_->inputs.latitude) require_folder(state_->has_folder);
  batch::ScenarioResult result;
  try {
    result =
        batch::run_scenario(state_->inputs, state_->curves, &state_->places);
  } catch (const batch::InputError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{batch::fault_message(f.fault)};
  }
  const std::span<const batch::ResultColumn> table = batch::result_columns();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const batch::Value value = table[i].value_of(result);
    ColumnOutput& out = columns[i];
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, double>) {
            out.numbers[row] = v;
          } else if constexpr (std::is_same_v<V, bool>) {
            out.flags[row] = v;
          } else if constexpr (std::is_same_v<V, std::string_view>) {
            out.ids[row] = out.texts.id({&v, 1});
          } else if constexpr (std::is_same_v<V, batch::TextList>) {
            out.ids[row] = out.texts.id(v);
          } else {
            // Nothing, or a quantity without a number ("> 10000 km"): null
            // in JSON.
            if (out.numbers) out.numbers[row] = std::nan("");
            if (out.ids) out.ids[row] = -1;
          }
        },
        value);
  }
}

}  // namespace looprange::python
