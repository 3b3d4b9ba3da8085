#include "studies/options/input_rules.h"

#include <cctype>

namespace looprange::studies {

namespace {

// "field-limit" as an argument: "field_limit".
std::string argument_name(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '-') c = '_';
  return text;
}

bool is_name_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

}  // namespace

std::string mention(const InputDescriptor& input, InputNaming naming) {
  switch (naming) {
    case InputNaming::option:
      return option_name(input);
    case InputNaming::argument:
      return argument_name(input.name);
    case InputNaming::column:
      break;
  }
  return std::string(input.name);
}

std::string refusal_message(const InputDescriptor& input, InputNaming naming,
                            std::string_view reason) {
  std::string message(naming == InputNaming::column ? "column " : "");
  message.append(mention(input, naming)).append(": ").append(reason);
  return message;
}

std::string named(std::string_view message, InputNaming naming) {
  if (naming == InputNaming::option) return std::string(message);
  std::string text(naming == InputNaming::column ? "column " : "");
  for (std::size_t at = 0; at < message.size();) {
    const std::size_t dashes = message.find("--", at);
    text.append(message.substr(at, dashes - at));
    if (dashes == std::string_view::npos) break;
    at = dashes + 2;
    if (naming != InputNaming::argument) continue;
    std::size_t end = at;
    while (end < message.size() && is_name_character(message[end])) ++end;
    text.append(argument_name(message.substr(at, end - at)));
    at = end;
  }
  return text;
}

Checked<> check_together(std::initializer_list<GivenInput> inputs) {
  const GivenInput* first_given = nullptr;
  for (const GivenInput& input : inputs)
    if (input.given) {
      first_given = &input;
      break;
    }
  if (!first_given) return {};
  for (const GivenInput& input : inputs)
    if (!input.given)
      return Refusal{option_name(input.input) + ": required with " +
                     option_name(first_given->input)};
  return {};
}

Checked<> check_ground(bool ground, bool sigma, bool epsilon, bool path) {
  if (!ground && !sigma && !epsilon && !path)
    return Refusal{
        "--ground: the ground is required: give --ground, --sigma and "
        "--epsilon, or --path"};
  if (path && (ground || sigma || epsilon))
    return Refusal{
        "--path: give only one of --ground, --sigma and --epsilon, or "
        "--path"};
  if (ground && (sigma || epsilon))
    return Refusal{
        "--ground: give either --ground or --sigma and --epsilon, not both"};
  if (sigma && !epsilon) return Refusal{"--epsilon: required with --sigma"};
  if (epsilon && !sigma) return Refusal{"--sigma: required with --epsilon"};
  return {};
}

Checked<> check_no_galactic(bool no_galactic, bool latitude) {
  if (no_galactic && !latitude)
    return Refusal{"--no-galactic: applies only with --latitude"};
  return {};
}

std::vector<InputUse> options_of(
    std::initializer_list<std::span<const InputUse>> groups) {
  std::vector<InputUse> options;
  for (std::span<const InputUse> group : groups)
    options.insert(options.end(), group.begin(), group.end());
  return options;
}

}  // namespace looprange::studies
