#include "studies/options/input_rules.h"

namespace looprange::studies {

std::string mention(const InputDescriptor& input, InputNaming naming) {
  return naming == InputNaming::option ? option_name(input)
                                       : std::string(input.name);
}

std::string refusal_message(const InputDescriptor& input, InputNaming naming,
                            std::string_view reason) {
  std::string message(naming == InputNaming::column ? "column " : "");
  message.append(mention(input, naming)).append(": ").append(reason);
  return message;
}

std::string named(std::string_view message, InputNaming naming) {
  if (naming == InputNaming::option) return std::string(message);
  std::string text("column ");
  for (std::size_t at = 0; at < message.size();) {
    const std::size_t dashes = message.find("--", at);
    text.append(message.substr(at, dashes - at));
    if (dashes == std::string_view::npos) break;
    at = dashes + 2;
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

}  // namespace looprange::studies
