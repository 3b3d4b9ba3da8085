// The options a command was given, as the command line typed them, for the
// inputs of the table the command takes (command_line.h reads them). The
// values are read with the entry's rules when the command asks for them,
// and a refused one stops the command with a message naming the option.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/input_descriptor.h"
#include "studies/options/input_rules.h"

namespace looprange::studies {

class InputOptions {
 public:
  InputOptions() = default;
  // The options of `uses`, none given yet.
  explicit InputOptions(std::span<const InputUse> uses);

  std::span<const InputUse> uses() const { return uses_; }

  // Adds what was typed for the option of uses()[index]: "yes" for a flag,
  // a value as typed.
  void add(std::size_t index, std::string text);

  // How many times the option of uses()[index] was given.
  std::size_t times_given(std::size_t index) const {
    return texts_[index].size();
  }

  // Whether `input` is one of the uses.
  bool takes(const InputDescriptor& input) const;

  bool given(const InputDescriptor& input) const;

  // The text given for `input`: "yes" for a flag given; its first value for
  // a repeatable input. Empty when not given.
  std::string_view text(const InputDescriptor& input) const;

  // Every value of a repeatable input, as given.
  std::span<const std::string> texts(const InputDescriptor& input) const;

  // The value given, or the default; throws an input_error() "--name: <reason>"
  // when it is refused. There must be one or the other.
  double number(const InputDescriptor& input) const;
  int whole_number(const InputDescriptor& input) const;  // throws as number()
  // The name as listed.
  std::string_view name(const InputDescriptor& input) const;

 private:
  std::size_t index_of(const InputDescriptor& input) const;

  std::vector<InputUse> uses_;
  std::vector<std::vector<std::string>> texts_;  // of each use
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_OPTIONS_H_
