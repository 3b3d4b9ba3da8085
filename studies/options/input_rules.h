// The rules that join the inputs of a command, beyond each value (values
// are checked as they are read): how an input is required, how a message
// names it, and the rules that more than one command has, each written out
// with its message and its sentence of help. The rules of a scenario are
// in scenario_fields.cc. The rules look only at which inputs are given.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/input_descriptor.h"

namespace looprange::studies {

// How messages name an input: as an option (--E1kW), as a column of a
// scenario file (E1kW), or as a keyword argument of the Python module, the
// name with underscores for hyphens (field_limit).
enum class InputNaming { option, column, argument };

// "--E1kW", "E1kW", or "field_limit" for field-limit as an argument.
std::string mention(const InputDescriptor& input, InputNaming naming);

// The message for a refused input: "--E1kW: <reason>", "column E1kW:
// <reason>", or "E1kW: <reason>".
std::string refusal_message(const InputDescriptor& input, InputNaming naming,
                            std::string_view reason);

// The rules write their messages about options: "--epsilon: required with
// --sigma". A scenario file's columns are the options without their dashes,
// so that the same message about columns is "column epsilon: required
// with sigma", and about arguments "epsilon: required with sigma" (with
// underscores: "local_hour: required with latitude"): `message` as
// `naming` says it.
std::string named(std::string_view message, InputNaming naming);

// The value `checked` holds for the option of `input`; throws an
// input_error() naming the option when it was refused.
template <typename T>
T option_value(const InputDescriptor& input, const Checked<T>& checked) {
  if (!checked)
    throw input_error(
        refusal_message(input, InputNaming::option, checked.reason()));
  return *checked;
}

enum class Need {
  optional,
  required,  // the parser refuses a command line without it
  // Required, but checked after parsing, with the other rules: a
  // scenario's input may come from a sweep or a file's column instead.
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

// The inputs of a command or a function: the groups one after the other,
// in the order of its help or its signature.
std::vector<InputUse> options_of(
    std::initializer_list<std::span<const InputUse>> groups);

// An input and whether it was given.
struct GivenInput {
  const InputDescriptor& input;
  bool given;
};

// Inputs given all together or not at all (a place and time: --latitude,
// --longitude, --month, --local-hour): the first one missing, in the
// order of `inputs`, is refused as required with the first one given:
// "--month: required with --latitude".
Checked<> check_together(std::initializer_list<GivenInput> inputs);

// The ground of the ground-wave model alone (groundwave): a standard
// ground, its constants or a path of grounds, exactly one.
inline constexpr std::string_view kGroundHelp =
    "The ground is required: give --ground, --sigma and --epsilon, or "
    "--path.";
Checked<> check_ground(bool ground, bool sigma, bool epsilon, bool path);

// Galactic noise is left out of the noise at a place only, which
// --latitude begins.
inline constexpr std::string_view kNoGalacticHelp =
    "Give --no-galactic only with --latitude.";
Checked<> check_no_galactic(bool no_galactic, bool latitude);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_RULES_H_
