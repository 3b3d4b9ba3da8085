// A command's options, added from the input table: each entry the command
// takes becomes an option with its generated help line; after parsing, the
// values are read with the entry's rules, and a refused one stops the
// command with a message naming the option.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/input_descriptor.h"
#include "studies/options/input_rules.h"

namespace looprange::studies {

class InputOptions {
 public:
  // The options in the order of `uses`, which is the order of the help;
  // help says `required_note` of the inputs required after parsing.
  explicit InputOptions(std::vector<InputUse> uses,
                        std::string_view required_note = "required");

  // Adds an option for each use. Must not be copied or moved afterwards:
  // the parser keeps the places it writes the texts to.
  void add_to(CLI::App& command);

  bool given(const InputDescriptor& input) const;

  // The text given for `input`: "yes" for a flag given; its first value for
  // a repeatable input. Empty when not given.
  std::string_view text(const InputDescriptor& input) const;

  // Every value of a repeatable input, as given.
  std::span<const std::string> texts(const InputDescriptor& input) const;

  // The value given, or the default; throws InputError "--name: <reason>"
  // when it is refused. There must be one or the other.
  double number(const InputDescriptor& input) const;
  int whole_number(const InputDescriptor& input) const;  // throws as number()
  // The name as listed.
  std::string_view name(const InputDescriptor& input) const;

  // check_inputs() on the options given; throws InputError with its
  // message.
  void check(std::span<const InputChoice> choices,
             std::span<const InputGroup> groups = {}) const;

 private:
  struct Texts {
    std::string one;
    std::vector<std::string> many;  // repeatable inputs
  };

  std::size_t index_of(const InputDescriptor& input) const;

  std::vector<InputUse> uses_;
  std::string_view required_note_;
  std::vector<Texts> texts_;
  std::vector<CLI::Option*> options_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_
