// The rules that join the inputs of a command: which are required, and the
// choices of which exactly one alternative is given (the ground-wave field:
// --E1kW, --ground, or --sigma and --epsilon). The messages and the help
// sentences of the rules are generated here from their declarations
// (input_table.h); values themselves are checked as they are read.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "studies/messages/checked.h"
#include "studies/options/input_descriptor.h"

namespace looprange::studies {

// How messages name an input: as an option (--E1kW) or as a column of a
// scenario file (E1kW).
enum class InputNaming { option, column };

// "--E1kW" or "E1kW".
std::string mention(const InputDescriptor& input, InputNaming naming);

// The message for a refused input: "--E1kW: <reason>", or "column E1kW:
// <reason>".
std::string refusal_message(const InputDescriptor& input, InputNaming naming,
                            std::string_view reason);

// The value `checked` holds for the option of `input`; throws an
// InputError naming the option when it was refused.
template <typename T>
T option_value(const InputDescriptor& input, const Checked<T>& checked) {
  if (!checked)
    throw InputError{
        refusal_message(input, InputNaming::option, checked.reason())};
  return *checked;
}

enum class Need {
  optional,
  required,  // the parser refuses a command line without it
  // Required, but checked after parsing, with the choices: a scenario's
  // input may come from a sweep or a file's column instead.
  required_later,
};

// One input as a command takes it.
struct InputUse {
  const InputDescriptor* input;
  Need need = Need::optional;
  // The command's own default, where it differs from the entry's.
  std::optional<double> default_number = std::nullopt;

  std::optional<double> default_value() const {
    return default_number ? default_number : input->default_number;
  }
};

// One alternative of a choice: an input, or two that go together.
struct Alternative {
  const InputDescriptor* input;
  const InputDescriptor* with = nullptr;
};

struct InputChoice {
  // What a missing choice lacks: "the range needs a threshold".
  std::string_view needed;
  std::span<const Alternative> alternatives;
  // An input that makes the choice void (--airborne: no ground-wave field
  // at all), and what its alternatives are then refused for.
  const InputDescriptor* unless = nullptr;
  std::string_view only_without{};  // "applies at ground level only"
};

// Inputs that are given all together or not at all (a place and time:
// --latitude, --longitude, --month, --local-hour), and only with `with`
// (the noise environment the place's noise is added to), when set.
struct InputGroup {
  std::span<const InputDescriptor* const> members;
  const InputDescriptor* with = nullptr;
};

// Whether an input was given.
using IsGiven = std::function<bool(const InputDescriptor&)>;

// The first problem, in the order of `uses`: a required input missing, a
// choice not made exactly once (checked where its first alternative
// stands), or a group given in part or without its `with` (checked where
// its first member stands). The message names the input it is about.
Checked<> check_inputs(std::span<const InputUse> uses,
                       std::span<const InputChoice> choices,
                       const IsGiven& given, InputNaming naming,
                       std::span<const InputGroup> groups = {});

// The choice as help says it: "The range needs a threshold: give
// --service-level, --noise or --noise-environment."
std::string choice_help(const InputChoice& choice);

// The group as help says it: "Give --latitude, --longitude, --month and
// --local-hour together, and only with --noise-environment."
std::string group_help(const InputGroup& group);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_
