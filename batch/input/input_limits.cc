/*
 * Turns typed text into a number within the limits of its input, or into the reason it is refused.
 * Parsing comes first, and the range is tested on the parsed value while the message repeats the
 * text as typed.
 */
#include "batch/input/input_limits.h"

#include <cmath>

#include "batch/input/si_number.h"

namespace looprange::batch {

std::string range_error(std::string_view text, double value,
                        const InputLimits& limits) {
  // Written so that NaN fails too.
  if (std::isfinite(value) && value >= limits.lowest && value <= limits.highest)
    return {};
  std::string message(text);
  message.append(" is outside the accepted range, ").append(limits.range_text);
  return message;
}

CheckedNumber read_number(std::string_view text, const InputLimits& limits) {
  SiNumber number = parse_si_number(text, limits.prefixes);
  if (!number.value) return {std::nullopt, std::move(number.error)};
  // A parsed value means that the text holds at least one digit, so neither search can fail.
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  std::string error =
      range_error(text.substr(first, last - first + 1), *number.value, limits);
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {number.value, {}};
}

}  // namespace looprange::batch
