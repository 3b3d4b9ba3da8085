#include "studies/options/input_rules.h"

#include <cctype>

namespace looprange::studies {
namespace {

// "--sigma and --epsilon" for a pair.
std::string alternative_text(const Alternative& alternative,
                             InputNaming naming) {
  std::string text = mention(*alternative.input, naming);
  if (alternative.with)
    text.append(" and ").append(mention(*alternative.with, naming));
  return text;
}

// "--service-level, --noise or --noise-environment"; a comma before the
// "or" when an alternative is a pair, so that the pair reads as one:
// "--E1kW, --ground, or --sigma and --epsilon".
std::string alternatives_text(std::span<const Alternative> alternatives,
                              InputNaming naming) {
  bool pairs = false;
  for (const Alternative& alternative : alternatives)
    pairs = pairs || alternative.with != nullptr;
  std::string text;
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    if (i > 0)
      text += i + 1 < alternatives.size() ? ", " : pairs ? ", or " : " or ";
    text += alternative_text(alternatives[i], naming);
  }
  return text;
}

bool is_given(const Alternative& alternative, const IsGiven& given) {
  return given(*alternative.input) ||
         (alternative.with && given(*alternative.with));
}

Checked<> check_choice(const InputChoice& choice, const IsGiven& given,
                       InputNaming naming) {
  const auto refuse = [naming](const InputDescriptor& input,
                               std::string reason) {
    return Checked<>(Refusal{refusal_message(input, naming, reason)});
  };
  const std::span<const Alternative> alternatives = choice.alternatives;
  if (choice.unless && given(*choice.unless)) {
    for (const Alternative& alternative : alternatives)
      for (const InputDescriptor* input : {alternative.input, alternative.with})
        if (input && given(*input))
          return refuse(*input, std::string(choice.only_without) +
                                    ", not with " +
                                    mention(*choice.unless, naming));
    return {};
  }

  const Alternative* last_given = nullptr;
  int count = 0;
  for (const Alternative& alternative : alternatives) {
    if (!is_given(alternative, given)) continue;
    ++count;
    last_given = &alternative;
  }
  if (count == 0) {
    std::string reason(choice.needed);
    reason.append(": give ").append(alternatives_text(alternatives, naming));
    if (choice.unless)
      reason.append(" (or ").append(mention(*choice.unless, naming)) += ')';
    return refuse(*alternatives.front().input, reason);
  }
  if (count > 1) {
    // Of two, "give either A or B, not both" is said of A; of more, the
    // message goes to the one given last, which made them too many.
    if (alternatives.size() == 2)
      return refuse(*alternatives.front().input,
                    "give either " + alternative_text(alternatives[0], naming) +
                        " or " + alternative_text(alternatives[1], naming) +
                        ", not both");
    const InputDescriptor& blamed =
        given(*last_given->input) ? *last_given->input : *last_given->with;
    return refuse(
        blamed, "give only one of " + alternatives_text(alternatives, naming));
  }
  // A pair is given together.
  if (last_given->with) {
    if (!given(*last_given->with))
      return refuse(*last_given->with,
                    "required with " + mention(*last_given->input, naming));
    if (!given(*last_given->input))
      return refuse(*last_given->input,
                    "required with " + mention(*last_given->with, naming));
  }
  return {};
}

// "--latitude, --longitude, --month and --local-hour".
std::string members_text(const InputGroup& group, InputNaming naming) {
  std::string text;
  const std::size_t count = group.members.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += i + 1 < count ? ", " : " and ";
    text += mention(*group.members[i], naming);
  }
  return text;
}

// A member missing is blamed on the first one given; a group without its
// `with`, on its first member given.
Checked<> check_group(const InputGroup& group, const IsGiven& given,
                      InputNaming naming) {
  const InputDescriptor* first_given = nullptr;
  for (const InputDescriptor* member : group.members)
    if (given(*member)) {
      first_given = member;
      break;
    }
  if (!first_given) return {};
  for (const InputDescriptor* member : group.members)
    if (!given(*member))
      return Refusal{refusal_message(
          *member, naming, "required with " + mention(*first_given, naming))};
  if (group.with && !given(*group.with))
    return Refusal{
        refusal_message(*first_given, naming,
                        "applies only with " + mention(*group.with, naming))};
  return {};
}

}  // namespace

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

Checked<> check_inputs(std::span<const InputUse> uses,
                       std::span<const InputChoice> choices,
                       const IsGiven& given, InputNaming naming,
                       std::span<const InputGroup> groups) {
  for (const InputUse& use : uses) {
    const InputDescriptor& input = *use.input;
    if (use.need != Need::optional && !use.default_value() && !given(input))
      return Refusal{refusal_message(input, naming, "required, but not given")};
    for (const InputChoice& choice : choices) {
      if (choice.alternatives.front().input != &input) continue;
      if (Checked<> made = check_choice(choice, given, naming); !made)
        return made;
    }
    for (const InputGroup& group : groups) {
      if (group.members.front() != &input) continue;
      if (Checked<> whole = check_group(group, given, naming); !whole)
        return whole;
    }
  }
  return {};
}

std::string choice_help(const InputChoice& choice) {
  std::string text(choice.needed);
  if (!text.empty())
    text[0] =
        static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  text.append(": give ").append(
      alternatives_text(choice.alternatives, InputNaming::option));
  if (choice.unless)
    text.append(" (or ")
        .append(mention(*choice.unless, InputNaming::option))
        .append(")");
  return text + ".";
}

std::string group_help(const InputGroup& group) {
  std::string text = "Give " + members_text(group, InputNaming::option);
  text += group.members.size() > 1 ? " together" : "";
  if (group.with)
    text.append(group.members.size() > 1 ? ", and" : "")
        .append(" only with ")
        .append(mention(*group.with, InputNaming::option));
  return text + ".";
}

}  // namespace looprange::studies
