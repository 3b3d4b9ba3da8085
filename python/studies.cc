#include "python/studies.h"

#include <cstdlib>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

#include "model/interference.h"
#include "propagation/ground.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/commands/command.h"
#include "studies/messages/errors.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/options/library_data.h"
#include "studies/options/path_option.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/engineering_text.h"
#include "studies/report/value_text.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"

namespace looprange::python {
namespace {

using studies::InputDescriptor;
using studies::InputKind;
using studies::InputNaming;
using studies::InputUse;
using studies::Need;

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
      .keyword = studies::mention(input, InputNaming::argument),
      .kind = kind_of(input.kind),
      .label = input.label,
      .unit = {},
      .range = {},
      .default_number = use.default_value(),
      .required = use.need != Need::optional,
      .names = {},
      .entry = &input,
  };
  if (input.kind == InputKind::number ||
      input.kind == InputKind::whole_number) {
    argument.unit = input.limits.unit;
    argument.range = studies::range_text(input.limits);
    argument.lowest = input.limits.lowest;
    argument.highest = input.limits.highest;
  }
  // The library's names are read from its files, which may be missing.
  try {
    if (input.names) argument.names = input.names->names();
  } catch (const studies::CommandError& e) {
    throw std::runtime_error(e.message);
  }
  argument.preset =
      &input == &studies::kLimitMask || &input == &studies::kVictim;
  // None is the default distance, or the limit mask's own: a number here
  // would be a distance given, which a mask refuses.
  if (&input == &studies::kMeasuringDistance) argument.default_number.reset();
  return argument;
}

// The table's entries each function takes, in the order of its signature,
// with the commands' own defaults.
const InputUse kGroundwaveUses[]{
    {&studies::kFrequency, Need::required},
    {&studies::kGroundwaveDistance, Need::required},
    {&studies::kGround},
    {&studies::kSigma},
    {&studies::kEpsilon},
    {&studies::kPath},
    {&studies::kRefractivity},
    {&studies::kGroundwavePower},
};

// groundwave's, without the distance: E_1kW is the curve's.
const InputUse kE1kWUses[]{
    {&studies::kFrequency, Need::required},
    {&studies::kGround},
    {&studies::kSigma},
    {&studies::kEpsilon},
    {&studies::kPath},
    {&studies::kRefractivity},
};

const InputUse kNoiseUses[]{
    {&studies::kFrequency, Need::required},
    {&studies::kEnvironment, Need::required},
    {&studies::kLatitude},
    {&studies::kLongitude},
    {&studies::kMonth},
    {&studies::kLocalHour},
    {&studies::kNoGalactic},
    {&studies::kP372Data},
    {&studies::kBandwidth, Need::optional, noise_reference_bandwidth_Hz},
};

// The noise command's sentence of its place and time.
constexpr std::string_view kPlaceHelp =
    "Give --latitude, --longitude, --month and --local-hour together.";

// The scenario's fields, then the folder of the P.372 files.
std::vector<InputUse> range_uses() {
  std::vector<InputUse> uses(studies::range_uses().begin(),
                             studies::range_uses().end());
  uses.push_back({&studies::kP372Data});
  return uses;
}

// The same with the separation in place of the field limit.
std::vector<InputUse> limit_uses() {
  std::vector<InputUse> uses(studies::limit_uses().begin(),
                             studies::limit_uses().end());
  uses.push_back({&studies::kP372Data});
  return uses;
}

std::span<const InputUse> uses_of(Function function) {
  static const std::vector<InputUse> range = range_uses();
  static const std::vector<InputUse> limit = limit_uses();
  switch (function) {
    case Function::groundwave:
      return kGroundwaveUses;
    case Function::e1kw:
      return kE1kWUses;
    case Function::noise:
      return kNoiseUses;
    case Function::limit:
      return limit;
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
      std::string(studies::kP372DataVariable)};
}

bool folder_known(const std::string& folder) {
  return !folder.empty() || std::getenv(studies::kP372DataVariable) != nullptr;
}

}  // namespace

std::string number_refusal(const Argument& argument, double value) {
  const std::string typed = studies::shortest_text(value);
  if (argument.kind == ArgumentKind::whole_number)
    return studies::read_whole_number(typed, argument.entry->limits).reason();
  return studies::read_number(typed, argument.entry->limits).reason();
}

std::string name_refusal(const Argument& argument, std::string_view text) {
  return studies::read_name(text, *argument.entry->names).reason();
}

std::vector<SpectrumColumn> spectrum_record(
    const std::vector<std::pair<std::string, std::string>>& given) {
  const std::vector<InputUse> uses = studies::spectrum_command_options();
  studies::InputOptions options(uses);
  for (const auto& [name, text] : given) {
    std::size_t i = 0;
    while (i < uses.size() && uses[i].input->name != name) ++i;
    if (i == uses.size())
      throw ArgumentError{"spectrum() has no argument " + name};
    options.add(i, text);
  }
  studies::SpectrumTable table;
  try {
    table = studies::spectrum_table(options, false);
  } catch (const studies::CommandError& e) {
    throw ArgumentError{studies::named(e.message, InputNaming::argument)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  std::vector<SpectrumColumn> columns;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const studies::Column& column = table.columns[c];
    if (!column.in_data) continue;
    SpectrumColumn out{
        std::string(column.key), ColumnType::text, {}, {}, {}, {}};
    if (column.kind == studies::ColumnKind::number ||
        column.kind == studies::ColumnKind::count)
      out.type = ColumnType::number;
    else if (column.kind == studies::ColumnKind::flag)
      out.type = ColumnType::flag;
    else if (column.key == "notes")
      out.type = ColumnType::texts;
    for (const studies::SpectrumTable::Line& line : table.lines) {
      // A row without a result keeps its labels and error, as the
      // command's JSON does.
      const bool failed = !line.error.empty();
      const studies::Value value =
          column.role == studies::ColumnRole::error
              ? studies::Value(std::string_view(line.error))
          : failed && column.role == studies::ColumnRole::value
              ? studies::Value()
              : line.values[c];
      bool none = false;
      double number = std::nan("");
      bool flag = false;
      std::vector<std::string> texts;
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, double>) {
              number = v;
            } else if constexpr (std::is_same_v<V, long>) {
              number = static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, bool>) {
              flag = v;
            } else if constexpr (std::is_same_v<V, std::string_view>) {
              none = v.empty() && column.role == studies::ColumnRole::error;
              texts.emplace_back(v);
            } else if constexpr (std::is_same_v<V, studies::Named>) {
              texts.emplace_back(v.code);
            } else if constexpr (std::is_same_v<V, studies::TextList>) {
              texts.assign(v.begin(), v.end());
            } else {
              none = true;
            }
          },
          value);
      out.numbers.push_back(number);
      out.flags.push_back(flag);
      out.texts.push_back(std::move(texts));
      out.none.push_back(none);
    }
    columns.push_back(std::move(out));
  }
  return columns;
}

void set_library_folder(std::string folder) {
  studies::set_library_folder_fallback(std::move(folder));
}

std::span<const Argument> arguments(Function function) {
  static const std::vector<Argument> groundwave =
      arguments_of(Function::groundwave);
  static const std::vector<Argument> e1kw = arguments_of(Function::e1kw);
  static const std::vector<Argument> noise = arguments_of(Function::noise);
  static const std::vector<Argument> range =
      arguments_of(Function::interference_range);
  static const std::vector<Argument> limit = arguments_of(Function::limit);
  switch (function) {
    case Function::groundwave:
      return groundwave;
    case Function::e1kw:
      return e1kw;
    case Function::noise:
      return noise;
    case Function::limit:
      return limit;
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
  for (std::size_t i = 0; i < uses.size(); ++i)
    if (uses[i].need == Need::required && !uses[i].default_value() && !given[i])
      return studies::refusal_message(*uses[i].input, InputNaming::argument,
                                      "required, but not given");
  const auto is_given = [&](const InputDescriptor& input) -> bool {
    for (std::size_t i = 0; i < uses.size(); ++i)
      if (uses[i].input == &input) return given[i];
    return false;
  };
  studies::Checked<> checked;
  if (function == Function::groundwave || function == Function::e1kw) {
    checked = studies::check_ground(
        is_given(studies::kGround), is_given(studies::kSigma),
        is_given(studies::kEpsilon), is_given(studies::kPath));
  } else if (function == Function::noise) {
    checked = studies::check_together(
        {{studies::kLatitude, is_given(studies::kLatitude)},
         {studies::kLongitude, is_given(studies::kLongitude)},
         {studies::kMonth, is_given(studies::kMonth)},
         {studies::kLocalHour, is_given(studies::kLocalHour)}});
    if (checked)
      checked = studies::check_no_galactic(is_given(studies::kNoGalactic),
                                           is_given(studies::kLatitude));
  }
  return studies::named(checked.reason(), InputNaming::argument);
}

std::string rules_doc(Function function) {
  std::string text;
  switch (function) {
    case Function::groundwave:
    case Function::e1kw:
      text = studies::kGroundHelp;
      break;
    case Function::noise:
      text =
          std::string(kPlaceHelp) + " " + std::string(studies::kNoGalacticHelp);
      break;
    case Function::interference_range:
    case Function::limit:
      text = studies::scenario_help();
      break;
  }
  return studies::named(text, InputNaming::argument);
}

std::string man_made_refusal(std::size_t environment) {
  const Argument& a = argument(Function::noise, "noise_environment");
  return studies::check_man_made(*find_noise_environment(a.names[environment]))
      .reason();
}

std::string block_text(int block) { return studies::block_text(block); }

namespace {

// The path `text` gives, or ArgumentError naming path.
studies::GroundPath ground_path(std::string_view text) {
  const studies::Checked<studies::GroundPath> path =
      studies::read_ground_path(text);
  if (!path) throw ArgumentError{"path: " + path.reason()};
  return *path;
}

}  // namespace

PathOfGrounds read_path(std::string_view text) {
  const studies::GroundPath path = ground_path(text);
  return {path.sections, path.end_m()};
}

std::string beyond_path_end(double distance_m, double end_m) {
  return studies::engineering_string(distance_m, "m") +
         " lies beyond the end of the path, at " +
         studies::engineering_string(end_m, "m");
}

struct PlaceNoiseFiles::State {
  explicit State(const std::string& folder)
      : has_folder(folder_known(folder)), source(folder) {}
  bool has_folder;
  studies::PlaceNoiseSource source;
};

PlaceNoiseFiles::PlaceNoiseFiles(std::string folder)
    : state_(std::make_unique<State>(folder)) {}

PlaceNoiseFiles::~PlaceNoiseFiles() = default;

PlaceNoiseFigures PlaceNoiseFiles::at(double latitude, double longitude,
                                      double month, double local_hour,
                                      std::size_t environment, bool galactic,
                                      double freq_Hz) {
  require_folder(state_->has_folder);
  const Argument& a = argument(Function::noise, "noise_environment");
  try {
    const NoisePlaceTime place =
        studies::place_time(latitude, longitude, month, local_hour);
    const PlaceNoise p = place_noise(
        state_->source.at(place), *find_noise_environment(a.names[environment]),
        galactic, freq_Hz);
    return {p.FaA, p.DuA,  p.DlA, p.FaM, p.DuM,      p.DlM,
            p.FaG, p.FamT, p.DuT, p.DlT, place.block};
  } catch (const studies::CommandError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  } catch (const P372DataError& e) {
    throw ArgumentError{"p372_data: " + studies::p372_message(e)};
  }
}

std::string ground_constants_refusal(double sigma, double epsilon) {
  const studies::Checked<> ground =
      studies::check_ground_constants(sigma, epsilon);
  return ground ? std::string()
                : studies::named(ground.reason(), InputNaming::argument);
}

namespace {

void add_columns(std::vector<Column>& list,
                 std::span<const studies::ResultColumn> table) {
  for (const studies::ResultColumn& c : table) {
    ColumnType type = ColumnType::text;
    if (c.kind == studies::ColumnKind::number) type = ColumnType::number;
    if (c.kind == studies::ColumnKind::flag) type = ColumnType::flag;
    // The one column whose value is a list of texts.
    if (c.key == "notes") type = ColumnType::texts;
    list.push_back({c.key, type});
  }
}

// The studies tool's result columns of a function: range's, and for
// limit the answer's after them.
std::vector<const studies::ResultColumn*> result_table(Function function) {
  std::vector<const studies::ResultColumn*> table;
  for (const studies::ResultColumn& c : studies::result_columns())
    table.push_back(&c);
  if (function == Function::limit)
    for (const studies::ResultColumn& c : studies::limit_columns())
      table.push_back(&c);
  return table;
}

}  // namespace

std::span<const Column> range_columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> list;
    add_columns(list, studies::result_columns());
    return list;
  }();
  return columns;
}

std::span<const Column> limit_columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> list;
    add_columns(list, studies::result_columns());
    add_columns(list, studies::limit_columns());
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

namespace {

// The scenario's field of each argument of a function (nullptr for the
// folder of the P.372 files), looked up once rather than by name a row.
std::vector<const studies::ScenarioField*> scenario_fields_of(
    Function function) {
  std::vector<const studies::ScenarioField*> fields;
  for (const Argument& argument : arguments(function))
    fields.push_back(studies::find_scenario_field(argument.entry->name));
  return fields;
}

}  // namespace

struct RangeRunner::State {
  State(const std::string& folder, Function function)
      : function(function),
        fields(scenario_fields_of(function)),
        has_folder(folder_known(folder)),
        places(folder),
        table(result_table(function)) {}
  Function function;
  std::vector<const studies::ScenarioField*> fields;
  bool has_folder;
  studies::ScenarioInputs inputs;
  std::shared_ptr<const studies::GroundPath> path;
  studies::CurveCache curves;
  studies::PlaceNoiseSource places;
  std::vector<const studies::ResultColumn*> table;
};

RangeRunner::RangeRunner(std::string p372_data, Function function)
    : state_(std::make_unique<State>(p372_data, function)) {}

RangeRunner::~RangeRunner() = default;

void RangeRunner::set_path(std::string_view text) {
  state_->path = std::make_shared<const studies::GroundPath>(ground_path(text));
}

void RangeRunner::clear() {
  state_->inputs = {};
  state_->inputs.path = state_->path;
}

void RangeRunner::set(std::size_t argument, double value) {
  const Argument& given = arguments(state_->function)[argument];
  const studies::ScenarioField& field = *state_->fields[argument];
  studies::ScenarioInputs& in = state_->inputs;
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, studies::NumberMember>) {
          in.*member = value;
        } else if constexpr (std::is_same_v<Member,
                                            bool studies::ScenarioInputs::*>) {
          in.*member = value != 0;
        } else if constexpr (std::is_same_v<Member, studies::PathMember>) {
          // The path is the same for every scenario (set_path()).
        } else if constexpr (std::is_same_v<Member,
                                            studies::LibraryNameMember>) {
          // The names are the library's own, which lives as long.
          in.*member = given.names[static_cast<std::size_t>(value)];
        } else {
          using Named = std::remove_cvref_t<decltype(*(in.*member))>;
          in.*member = studies::find_named<Named>(
              given.names[static_cast<std::size_t>(value)]);
        }
      },
      field.member);
}

std::string RangeRunner::check() const {
  return studies::resolve(state_->inputs, InputNaming::argument).reason();
}

void RangeRunner::run(std::size_t row, std::span<ColumnOutput> columns) {
  if (state_->inputs.latitude) require_folder(state_->has_folder);
  // The rules were checked where they can differ (check()); the presets of
  // this element, which check() saw allowed, are applied again.
  const studies::Checked<studies::Scenario> scenario =
      studies::resolve_checked(state_->inputs, InputNaming::argument);
  if (!scenario) throw ArgumentError{scenario.reason()};
  studies::ScenarioResult result;
  try {
    result = studies::run_scenario(*scenario, state_->curves, &state_->places);
  } catch (const studies::CommandError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  } catch (const P372DataError& e) {
    throw ArgumentError{"p372_data: " + studies::p372_message(e)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  const std::vector<const studies::ResultColumn*>& table = state_->table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const studies::Value value = table[i]->value_of(result);
    ColumnOutput& out = columns[i];
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, double>) {
            out.numbers[row] = v;
          } else if constexpr (std::is_same_v<V, long>) {
            out.numbers[row] = static_cast<double>(v);
          } else if constexpr (std::is_same_v<V, bool>) {
            out.flags[row] = v;
          } else if constexpr (std::is_same_v<V, std::string_view>) {
            out.ids[row] = out.texts.id({&v, 1});
          } else if constexpr (std::is_same_v<V, studies::Named>) {
            // The code, as JSON writes it.
            out.ids[row] = out.texts.id({&v.code, 1});
          } else if constexpr (std::is_same_v<V, studies::TextList>) {
            out.ids[row] = out.texts.id(v);
          } else {
            // Nothing, or a quantity without a number ("> 10000 km"): null
            // in JSON. A kind of value not named here fails to compile.
            static_assert(std::is_same_v<V, std::monostate> ||
                          std::is_same_v<V, studies::NoNumber>);
            if (out.numbers) out.numbers[row] = std::nan("");
            if (out.ids) out.ids[row] = -1;
          }
        },
        value);
  }
}

}  // namespace looprange::python
