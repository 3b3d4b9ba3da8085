/*
 * Reads a decimal number with an optional exponent and one SI prefix letter at the end. The text
 * is scanned by hand to find the mantissa and exponent; the prefix is then added to the exponent,
 * and the whole is converted once. So "125k" becomes "125e3" and gives 125000, without the extra
 * rounding of a multiplication.
 */
#include "batch/input/si_number.h"

#include <charconv>
#include <cmath>

#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

constexpr std::string_view kAllPrefixes = "pnumkMG";

// Power of ten of each prefix letter, in the order of kAllPrefixes.
constexpr int kPrefixExponents[] = {-12, -9, -6, -3, 3, 6, 9};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Returns 0 for a letter that is no prefix, the same as for no scaling.
int si_prefix_exponent(char letter) {
  const std::size_t known = kAllPrefixes.find(letter);
  return known == std::string_view::npos ? 0 : kPrefixExponents[known];
}

Checked<double> parse_si_number(std::string_view text,
                                std::string_view prefixes) {
  const std::string_view number = trim(text);
  if (number.empty()) return Refusal{"no value given"};
  const std::string not_a_number = in_quotes(number) + " is not a number";

  std::size_t i = 0;
  const bool negative = number[i] == '-';
  if (number[i] == '+' || number[i] == '-') ++i;
  // The sign stays out of the mantissa because from_chars does not accept a leading plus; it is
  // applied to the result at the end.
  const std::size_t digits_start = i;
  std::size_t digit_count = 0;
  while (i < number.size() && is_digit(number[i])) ++i, ++digit_count;
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && is_digit(number[i])) ++i, ++digit_count;
  }
  // Digits on either side of the point will do: "5." and ".5" pass, "." and "-" do not.
  if (digit_count == 0) return Refusal{not_a_number};
  const std::string_view mantissa =
      number.substr(digits_start, i - digits_start);

  // The exponent is kept as a number, so that a prefix can be added to it;
  // beyond a few digits it only decides between overflow and underflow.
  long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    if (i >= number.size() || !is_digit(number[i]))
      return Refusal{not_a_number};
    // Digits are still consumed once the exponent reaches 100000, but no longer added, so it stays
    // below a million and cannot overflow: 1234567 is kept as 123456.
    for (; i < number.size() && is_digit(number[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
    if (exponent_negative) exponent = -exponent;
  }

  if (i < number.size()) {
    const char letter = number[i];
    const std::size_t known = kAllPrefixes.find(letter);
    // The letter must be a known prefix and the last character, so "5kHz" is not a number. Only
    // then is it compared with the prefixes this input takes, which gives a more precise message.
    if (known == std::string_view::npos || i + 1 != number.size())
      return Refusal{not_a_number};
    if (prefixes.find(letter) == std::string_view::npos) {
      if (prefixes.empty())
        return Refusal{in_quotes(number) +
                       ": this value takes a plain number, "
                       "without a prefix letter"};
      return Refusal{
          in_quotes(number) + ": the prefix '" + letter +
          "' is not accepted here (accepted: " + join(prefixes, ", ") + ")"};
    }
    // An exponent and a prefix may be combined: "1e3k" has exponent 3 + 3 = 6.
    exponent += kPrefixExponents[known];
  }

  // from_chars rounds the decimal text correctly in one step.
  std::string decimal(mantissa);
  decimal += 'e';
  decimal += std::to_string(exponent);
  double value = 0;
  const auto [end, error] =
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  // Overflow is refused here, as for "1e400", rather than passed on as infinity.
  if (error != std::errc() || end != decimal.data() + decimal.size() ||
      !std::isfinite(value))
    return Refusal{in_quotes(number) + " is beyond the range of numbers"};
  return negative ? -value : value;
}

}  // namespace looprange::batch
