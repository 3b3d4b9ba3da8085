#include "studies/options/input_options.h"

#include <stdexcept>

namespace looprange::studies {

InputOptions::InputOptions(std::span<const InputUse> uses)
    : uses_(uses.begin(), uses.end()), texts_(uses_.size()) {}

void InputOptions::add(std::size_t index, std::string text) {
  texts_[index].push_back(std::move(text));
}

bool InputOptions::takes(const InputDescriptor& input) const {
  for (const InputUse& use : uses_)
    if (use.input == &input) return true;
  return false;
}

std::size_t InputOptions::index_of(const InputDescriptor& input) const {
  for (std::size_t i = 0; i < uses_.size(); ++i)
    if (uses_[i].input == &input) return i;
  throw std::logic_error("not an option of this command: " +
                         std::string(input.name));
}

bool InputOptions::given(const InputDescriptor& input) const {
  return !texts_[index_of(input)].empty();
}

std::string_view InputOptions::text(const InputDescriptor& input) const {
  const std::vector<std::string>& texts = texts_[index_of(input)];
  return texts.empty() ? std::string_view() : texts.front();
}

std::span<const std::string> InputOptions::texts(
    const InputDescriptor& input) const {
  return texts_[index_of(input)];
}

double InputOptions::number(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (texts_[i].empty()) return uses_[i].default_value().value();
  return option_value(input, read_number(texts_[i].front(), input.limits));
}

int InputOptions::whole_number(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (texts_[i].empty())
    return static_cast<int>(uses_[i].default_value().value());
  return option_value(input,
                      read_whole_number(texts_[i].front(), input.limits));
}

std::string_view InputOptions::name(const InputDescriptor& input) const {
  const std::size_t i = index_of(input);
  if (texts_[i].empty()) return input.default_name;
  return option_value(input, read_name(texts_[i].front(), *input.names));
}

}  // namespace looprange::studies
