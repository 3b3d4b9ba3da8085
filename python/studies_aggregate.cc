// The Python module's door into the studies tool for aggregate: the study
// of looprange-batch aggregate, run on the arguments as the command line
// would take them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/commands/command.h"
#include "studies/messages/errors.h"
#include "studies/options/input_options.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/study/aggregate_study.h"

namespace looprange::python {

using studies::InputDescriptor;
using studies::InputUse;

namespace {

// The options of `aggregate` as the command takes them, and which of them
// are the function's arguments.
struct AggregateUses {
  // Every option the command takes, in its own order, including the ones Python callers can't
  // give; the positions passed to InputOptions::add count in this list.
  std::vector<InputUse> command;
  // Keeps arguments and options in step although some options are skipped: were command[2]
  // skipped, argument 2 would stand for command[3].
  std::vector<std::size_t> of_argument;  // argument i is command[...[i]]
  // Grows together with of_argument, one entry each per accepted option, so that one index serves
  // both.
  std::vector<Argument> arguments;
};

// Built on the first call and kept for the rest of the program, which is what lets
// aggregate_arguments() hand out a span into it.
const AggregateUses& aggregate_uses() {
  static const AggregateUses uses = [] {
    AggregateUses u;
    u.command = studies::aggregate_study_uses();
    for (std::size_t i = 0; i < u.command.size(); ++i) {
      const InputDescriptor* input = u.command[i].input;
      // Options are told apart by the address of their entry in the input table, not by their
      // name.
      if (input == &studies::kQuiet || input == &studies::kStateOut ||
          input == &studies::kMergeStates)
        continue;
      u.of_argument.push_back(i);
      u.arguments.push_back(argument_of(u.command[i]));
    }
    return u;
  }();
  return uses;
}

// Turns a value into one that owns its texts, so that the record can outlive the study it was read
// from. The type starts as none and changes only when a branch below matches; unlike write_value,
// a kind without a branch here compiles and comes out as none.
RecordValue record_value(const studies::Value& value) {
  RecordValue out;
  out.type = RecordValue::Type::none;
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double>) {
          out.type = RecordValue::Type::number;
          out.number = v;
        } else if constexpr (std::is_same_v<V, long>) {
          out.type = RecordValue::Type::count;
          out.count = v;
        } else if constexpr (std::is_same_v<V, bool>) {
          out.type = RecordValue::Type::flag;
          out.flag = v;
        } else if constexpr (std::is_same_v<V, std::string_view>) {
          out.type = RecordValue::Type::text;
          out.texts = {std::string(v)};
        } else if constexpr (std::is_same_v<V, studies::Named>) {
          out.type = RecordValue::Type::text;
          out.texts = {std::string(v.code)};
        } else if constexpr (std::is_same_v<V, studies::TextList>) {
          out.type = RecordValue::Type::texts;
          for (std::string_view text : v) out.texts.emplace_back(text);
        }
        // none and a quantity without a number: JSON's null
      },
      value);
  return out;
}

}  // namespace

std::span<const Argument> aggregate_arguments() {
  return aggregate_uses().arguments;
}

// Replays the call as command-line options, runs the study and copies its record out. Errors of
// the studies tool leave as the two types the header declares, with options renamed to arguments.
AggregateOutcome run_aggregate(
    std::span<const std::optional<std::string>> given, bool with_trials) {
  const AggregateUses& uses = aggregate_uses();
  studies::InputOptions options(uses.command);
  // A shorter `given` leaves the remaining arguments not given, and entries beyond the last
  // argument are ignored. Each index goes through of_argument, since options are added by their
  // place in the command's list.
  for (std::size_t i = 0; i < given.size() && i < uses.of_argument.size(); ++i)
    if (given[i]) options.add(uses.of_argument[i], *given[i]);
  // This option is not among the arguments, so no caller can have set it; it is turned on here for
  // every call.
  for (std::size_t i = 0; i < uses.command.size(); ++i)
    if (uses.command[i].input == &studies::kQuiet) options.add(i, "yes");
  AggregateOutcome outcome;
  try {
    // Filled only when its address is passed below; without with_trials it stays empty and the
    // loop over it adds no levels.
    std::vector<double> powers;
    const studies::AggregateStudy study =
        studies::run_aggregate_study(options, with_trials ? &powers : nullptr);
    const studies::Record record = studies::aggregate_record(study);
    // Columns and values are parallel lists: values[i] belongs to columns[i].
    for (std::size_t i = 0; i < record.columns.size(); ++i)
      outcome.record.emplace_back(std::string(record.columns[i].key),
                                  record_value(record.values[i]));
    for (double power : powers)
      outcome.trial_levels_dBuV_m.push_back(10 * std::log10(power));
  } catch (const studies::CommandError& e) {
    // "--r-min: ..." names the argument r_min.
    std::string message = e.message;
    // Only messages that open with an option are rewritten. With "--r-min: ..." the dashes go
    // first, then the name ends at the colon, index 5, and becomes r_min; hyphens after it, such
    // as a minus sign, stay. When neither colon nor space is found, min() limits the replacement
    // to the whole message.
    if (message.starts_with("--")) {
      message.erase(0, 2);
      const std::size_t end = message.find_first_of(": ");
      std::replace(message.begin(),
                   message.begin() + static_cast<std::ptrdiff_t>(
                                         std::min(end, message.size())),
                   '-', '_');
    }
    throw ArgumentError{message};
  } catch (const P372DataError& e) {
    throw ArgumentError{"p372_data: " + studies::p372_message(e)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  return outcome;
}

}  // namespace looprange::python
