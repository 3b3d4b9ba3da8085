/*
 * Turns the studies' input table into the arguments of the Python functions and passes values and
 * rules back to the studies' own checks. uses_of() picks a function's table entries,
 * arguments_of() makes arguments of them, and arguments() keeps the finished lists for the life of
 * the process. Lookups by keyword or index go to those lists, so their order is what a position in
 * a call means. Entries are told apart by address, not by text. The refusal functions return a
 * text, empty where nothing is refused, while ground_path() and read_path() throw ArgumentError.
 */
#include "python/studies.h"

#include "python/studies_support.h"

#include <cstdlib>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "model/interference.h"
#include "propagation/ground.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/messages/errors.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/query/groundwave_query.h"
#include "studies/query/noise_query.h"
#include "studies/report/engineering_text.h"
#include "studies/report/value_text.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"
#include "studies/study/field_study.h"

namespace looprange::python {
namespace {

using studies::InputDescriptor;
using studies::InputKind;
using studies::InputNaming;
using studies::InputUse;
using studies::Need;

// text leaves the switch by break and shares the last return, so the function returns a value on
// every path without a default label, which would silence a compiler's warning of an unhandled
// kind.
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

// The distance where groundwave asks for the field, after the frequency.
// field's distances.
constexpr InputUse kFieldAtUse[]{{&studies::kFieldAt}};

// Need::required has argument_of() mark the distance as required, and check_rules() refuses a call
// without it unless the use has a default.
constexpr InputUse kGroundwaveDistanceUse[]{
    {&studies::kGroundwaveDistance, Need::required}};

// The table's entries each function takes, in the order of its signature,
// with the commands' own defaults: the queries' inputs, the required ones
// first (given by position), noise's bandwidth last (by keyword).
std::span<const InputUse> query_uses(Function function) {
  // Statics, because the spans returned point into these vectors. The order of the groups is the
  // order of the arguments, so moving one changes what a position means to callers.
  static const std::vector<InputUse> groundwave = studies::options_of(
      {studies::kGroundwaveFrequency, kGroundwaveDistanceUse,
       studies::kGroundwaveGround, studies::kGroundwaveRefractivity,
       studies::kGroundwavePowerUse, studies::kGroundwaveHeights});
  // groundwave's, without the distance and the power: E_1kW is the curve's,
  // of 1 kW.
  static const std::vector<InputUse> e1kw = studies::options_of(
      {studies::kGroundwaveFrequency, studies::kGroundwaveGround,
       studies::kGroundwaveRefractivity, studies::kGroundwaveHeights});
  static const std::vector<InputUse> noise =
      studies::options_of({studies::kNoiseSource, studies::kNoisePlace,
                           studies::kNoiseFiles, studies::kNoiseBandwidth});
  // Whatever is not groundwave or e1kw gets noise's list, so uses_of() must send no other function
  // here.
  if (function == Function::groundwave) return groundwave;
  return function == Function::e1kw ? e1kw : noise;
}

// The noise command's sentence of its place and time.
constexpr std::string_view kPlaceHelp =
    "Give --latitude, --longitude, --month and --local-hour together.";

// The scenario's fields, then the folder of the P.372 files.
std::vector<InputUse> range_uses() {
  // A copy, so that the folder can be added at the end without shifting the index of a scenario
  // field.
  std::vector<InputUse> uses(studies::range_uses().begin(),
                             studies::range_uses().end());
  uses.push_back({&studies::kP372Data});
  return uses;
}

// The same with the separation in place of the field limit, and the coil's
// winding whose current answers too.
std::vector<InputUse> limit_uses() {
  std::vector<InputUse> uses(studies::limit_uses().begin(),
                             studies::limit_uses().end());
  // One use here, but two arguments in the end: arguments_of() splits the winding into N and A.
  uses.push_back({&studies::kCoilWinding});
  uses.push_back({&studies::kP372Data});
  return uses;
}

// The three lists are built at the first call, whichever function it is for, and stay as statics
// under the spans returned.
std::span<const InputUse> uses_of(Function function) {
  static const std::vector<InputUse> range = range_uses();
  static const std::vector<InputUse> limit = limit_uses();
  static const std::vector<InputUse> field =
      studies::options_of({studies::field_scenario_uses(), kFieldAtUse});
  switch (function) {
    case Function::field:
      return field;
    case Function::groundwave:
    case Function::e1kw:
    case Function::noise:
      return query_uses(function);
    case Function::limit:
      return limit;
    case Function::interference_range:
      break;
  }
  return range;
}

// The scenario's inputs are too many to give by position; noise's
// bandwidth follows its place and folder, which the others leave out.
bool keyword_only(Function function, const InputUse& use) {
  // False for all of groundwave's and e1kw's uses. The bandwidth is known by the address of its
  // table entry.
  return function == Function::interference_range ||
         function == Function::limit || function == Function::field ||
         (function == Function::noise && use.input == &studies::kBandwidth);
}

// The factors of the coil, as read_coil() takes them from "N,I,A", and of
// its winding, "N,A".
constexpr std::string_view kCoilUnits[]{"", "A", "m2"};
// A factor's place in these tables is its part number, and a table's length is the number of
// arguments its tuple becomes: three for the coil, two for the winding.
constexpr std::string_view kWindingUnits[]{"", "m2"};

// The list can be longer than uses_of(function), since a coil adds three arguments for one use.
// Past a coil or winding, an index into one is therefore not an index into the other.
std::vector<Argument> arguments_of(Function function) {
  std::vector<Argument> list;
  for (const InputUse& use : uses_of(function)) {
    // Made once and copied for each factor, so the factors of a tuple share its keyword, label,
    // default and entry.
    const Argument argument = argument_of(use);
    const bool coil = use.input == &studies::kCoil;
    if (!coil && use.input != &studies::kCoilWinding) {
      list.push_back(argument);
      list.back().keyword_only = keyword_only(function, use);
      continue;
    }
    // The coil is a tuple of three numbers, each positive and finite,
    // broadcast as any number, its winding of two: an argument a factor.
    const std::span<const std::string_view> units =
        coil ? std::span<const std::string_view>(kCoilUnits)
             : std::span<const std::string_view>(kWindingUnits);
    for (int part = 0; part < static_cast<int>(units.size()); ++part) {
      list.push_back(argument);
      Argument& factor = list.back();
      factor.kind = ArgumentKind::number;
      factor.unit = units[static_cast<std::size_t>(part)];
      factor.range = "positive";
      // denorm_min() is the least double above zero and max() the greatest finite one, so the
      // values from lowest to highest are the positive finite numbers: zero and infinity fall
      // outside.
      factor.lowest = std::numeric_limits<double>::denorm_min();
      factor.highest = std::numeric_limits<double>::max();
      factor.keyword_only = true;
      // number_refusal() takes a part of 0 or more as the sign of a factor.
      factor.part = part;
    }
  }
  return list;
}

}  // namespace

// The argument keeps the address of the table's descriptor in entry, so the descriptor must
// outlive it; number_refusal() and name_refusal() read limits and names through it later.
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
  // Flags, names and texts skip this: their unit and range stay empty.
  if (input.kind == InputKind::number ||
      input.kind == InputKind::whole_number) {
    argument.unit = input.limits.unit;
    argument.range = studies::range_text(input.limits);
    argument.lowest = input.limits.lowest;
    argument.highest = input.limits.highest;
  }
  // The library's names are read from its files, which may be missing.
  try {
    // A failure here goes out through the building of a static in arguments(). C++ then counts
    // that static as not built, so the next call tries to read the names again.
    if (input.names) argument.names = input.names->names();
  } catch (const studies::CommandError& e) {
    // The module's translator does not know CommandError; a std::runtime_error reaches Python as
    // RuntimeError with the same message.
    throw std::runtime_error(e.message);
  }
  // Where such an argument is given, Elements::check() runs the rules on all elements, not on the
  // first alone.
  argument.preset =
      &input == &studies::kLimitMask || &input == &studies::kVictim;
  // None is the default distance, or the limit mask's own: a number here
  // would be a distance given, which a mask refuses.
  if (&input == &studies::kMeasuringDistance) argument.default_number.reset();
  return argument;
}

// Refuses a folder that was not named at all; whether the files are in it is not looked at here.
void require_folder(bool has_folder) {
  if (has_folder) return;
  throw ArgumentError{
      "p372_data: the noise at a place needs the ITU-R P.372 coefficient "
      "files COEFF01W.txt .. COEFF12W.txt: give their folder as p372_data or "
      "in the environment variable " +
      std::string(studies::kP372DataVariable)};
}

// A cache for each thread, so no lock is needed. The reference must stay on the thread that asked
// for it, and the cache ends with that thread.
studies::CurveCache& thread_curves() {
  thread_local studies::CurveCache curves;
  return curves;
}

void release_call_curves(studies::CurveCache& curves) {
  constexpr std::size_t kKeptCurves = 64;
  // All or nothing: 64 curves are kept for the next call, 65 empty the cache.
  if (curves.size() > kKeptCurves) curves.clear();
}

bool folder_known(const std::string& folder) {
  // A variable that is set but empty counts as known, since getenv() then returns a pointer to an
  // empty text.
  return !folder.empty() || std::getenv(studies::kP372DataVariable) != nullptr;
}

std::string number_refusal(const Argument& argument, double value) {
  // Factors go first: their entry describes the whole tuple, so its limits are not those of one
  // number.
  if (argument.part >= 0)
    return argument.entry == &studies::kCoil
               ? studies::coil_factor_refusal(argument.part, value)
               : studies::winding_factor_refusal(argument.part, value);
  // The studies' readers take text, so the value is written out and read back against the entry's
  // limits.
  const std::string typed = studies::shortest_text(value);
  if (argument.kind == ArgumentKind::whole_number)
    return studies::read_whole_number(typed, argument.entry->limits).reason();
  return studies::read_number(typed, argument.entry->limits).reason();
}

std::string name_refusal(const Argument& argument, std::string_view text) {
  // The entry must have names: the pointer is followed without a test, so this is for arguments of
  // kind name.
  return studies::read_name(text, *argument.entry->names).reason();
}

std::span<const Argument> arguments(Function function) {
  // All six lists are built at the first call and not changed after. index_of() and Elements
  // subtract addresses within them, which a list that grew or moved would break.
  static const std::vector<Argument> groundwave =
      arguments_of(Function::groundwave);
  static const std::vector<Argument> e1kw = arguments_of(Function::e1kw);
  static const std::vector<Argument> noise = arguments_of(Function::noise);
  static const std::vector<Argument> range =
      arguments_of(Function::interference_range);
  static const std::vector<Argument> limit = arguments_of(Function::limit);
  static const std::vector<Argument> field = arguments_of(Function::field);
  switch (function) {
    case Function::field:
      return field;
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
  // pybind11 makes an IndexError of this, not the ValueError of a refused argument.
  throw std::out_of_range("no argument " + std::string(keyword));
}

std::size_t index_of(Function function, std::string_view keyword) {
  // The subtraction holds because argument() returns a reference into the same static list, not a
  // copy.
  return static_cast<std::size_t>(&argument(function, keyword) -
                                  arguments(function).data());
}

// given[i] stands for uses_of(function)[i], so it needs at least as many items as there are uses.
// Missing required inputs are reported before the rules that join inputs, the first in signature
// order.
std::string check_rules(Function function, const std::vector<bool>& given) {
  const std::span<const InputUse> uses = uses_of(function);
  for (std::size_t i = 0; i < uses.size(); ++i)
    if (uses[i].need == Need::required && !uses[i].default_value() && !given[i])
      return studies::refusal_message(*uses[i].input, InputNaming::argument,
                                      "required, but not given");
  // An input that the function does not take counts as not given.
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
    // Asked once the place's inputs have passed as a group, so a partial place is reported first
    // and latitude can stand for all four.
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
      // The option spelling in these sentences, such as --latitude, is why the text goes through
      // named() at the end.
      text =
          std::string(kPlaceHelp) + " " + std::string(studies::kNoGalacticHelp);
      break;
    case Function::interference_range:
    case Function::limit:
    case Function::field:
      text = studies::scenario_help();
      break;
  }
  return studies::named(text, InputNaming::argument);
}

// environment is an index into the argument's names and is not checked here; noise() passes it
// after first_refusal() has accepted the numbers and names.
std::string man_made_refusal(std::size_t environment) {
  const Argument& a = argument(Function::noise, "noise_environment");
  return studies::check_man_made(*find_noise_environment(a.names[environment]))
      .reason();
}

studies::GroundPath ground_path(std::string_view text) {
  const studies::Checked<studies::GroundPath> path =
      studies::read_ground_path(text);
  // Callers of ground_path() thus receive a path that was read, or an exception.
  if (!path) throw ArgumentError{"path: " + path.reason()};
  return *path;
}

// broadcast_scenarios() calls this for the exception alone, to refuse a path before any number.
PathOfGrounds read_path(std::string_view text) {
  const studies::GroundPath path = ground_path(text);
  return {path.sections, path.end_m()};
}

std::string beyond_path_end(double distance_m, double end_m) {
  // Both lengths are in metres; end_m is the second value that read_path() gives.
  return studies::check_on_path(distance_m, end_m).reason();
}

std::string ground_constants_refusal(double sigma, double epsilon) {
  const studies::Checked<> ground =
      studies::check_ground_constants(sigma, epsilon);
  // A refusal alone needs the arguments' names put in; accepted constants give an empty text.
  return ground ? std::string()
                : studies::named(ground.reason(), InputNaming::argument);
}

}  // namespace looprange::python
