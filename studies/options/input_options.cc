#include "studies/options/input_options.h"

#include <stdexcept>

namespace looprange::studies {

InputOptions::InputOptions(std::vector<InputUse> uses,
                           std::string_view required_note)
    : uses_(std::move(uses)),
      required_note_(required_note),
      texts_(uses_.size()),
      options_(uses_.size()) {}

void InputOptions::add_to(CLI::App& command) {
  for (std::size_t i = 0; i < uses_.size(); ++i) {
    const InputDescriptor& input = *uses_[i].input;
    const Need need = uses_[i].need;
    const std::string name = option_name(input);
    // The parser marks what it requires; the help line says the rest.
    const std::string help =
        help_line(input, uses_[i].default_value(),
                  need == Need::required_later ? required_note_ : "");
    CLI::Option* option = nullptr;
    if (input.kind == InputKind::flag) {
      option = command.add_flag(name, help);
    } else if (input.repeatable) {
      option = command.add_option(name, texts_[i].many, help);
    } else {
      option = command.add_option(name, texts_[i].one, help);
    }
    if (input.kind != InputKind::flag) option->type_name(value_name(input));
    if (need == Need::required) option->required();
    options_[i] = option;
  }
}

std::size_t InputOptions::index_of(const InputDescriptor& input) const {
  for (std::size_t i = 0; i < uses_.size(); ++i)
    if (uses_[i].input == &input) return i;
  throw std::logic_error("not an option of this command: " +
                         std::string(input.name));
}

bool InputOptions::given(const InputDescriptor& input) const {
  return options_[index_of(input)]->count() > 0;
}

std::string_view InputOptions::text(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (options_[i]->count() == 0) return {};
  if (input.kind == InputKind::flag) return "yes";
  return input.repeatable ? texts_[i].many.front() : texts_[i].one;
}

std::span<const std::string> InputOptions::texts(
    const InputDescriptor& input) const {
  return texts_[index_of(input)].many;
}

double InputOptions::number(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (options_[i]->count() == 0) return uses_[i].default_value().value();
  return option_value(input, read_number(texts_[i].one, input.limits));
}

int InputOptions::whole_number(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (options_[i]->count() == 0)
    return static_cast<int>(uses_[i].default_value().value());
  return option_value(input, read_whole_number(texts_[i].one, input.limits));
}

std::string_view InputOptions::name(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (options_[i]->count() == 0) return input.default_name;
  return option_value(input, read_name(texts_[i].one, *input.names));
}

void InputOptions::check(std::span<const InputChoice> choices,
                         std::span<const InputGroup> groups) const {
  check_inputs(
      uses_, choices,
      [this](const InputDescriptor& input) { return given(input); },
      InputNaming::option, groups)
      .or_throw();
}

}  // namespace looprange::studies
