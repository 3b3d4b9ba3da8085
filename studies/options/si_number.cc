#include "studies/options/si_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

constexpr std::string_view kAllPrefixes = "pnumkMG";

// Power of ten of each prefix letter, in the order of kAllPrefixes.
constexpr int kPrefixExponents[] = {-12, -9, -6, -3, 3, 6, 9};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Units start with a letter, or with the micro sign or Greek mu.
bool starts_like_unit(std::string_view written) {
  const unsigned char first = static_cast<unsigned char>(written[0]);
  return std::isalpha(first) || first == 0xC2 || first == 0xCE;
}

// The power of ten of a prefix written before a unit: SI's letters, and K,
// which is kilo to anyone writing KHz.
std::optional<int> unit_prefix_exponent(char letter) {
  if (letter == 'K') return 3;
  const std::size_t known = kAllPrefixes.find(letter);
  if (known == std::string_view::npos) return std::nullopt;
  return kPrefixExponents[known];
}

struct UnitNames {
  std::string_view unit, words;
};
constexpr UnitNames kUnitNames[] = {{"Hz", "hertz"},
                                    {"m", "metres"},
                                    {"S/m", "siemens per metre"},
                                    {"px", "pixels"}};

}  // namespace

// The case is free on units of more than one letter, where no prefix can
// be mistaken for the unit.
bool is_written_unit(std::string_view written, std::string_view unit) {
  std::string plain;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::string_view rest = written.substr(i);
    if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {
      plain += 'u';
      ++i;
    } else {
      plain += written[i];
    }
  }
  if (plain == unit) return true;
  if (unit.size() < 2 || plain.size() != unit.size()) return false;
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(plain[i])) !=
        std::tolower(static_cast<unsigned char>(unit[i])))
      return false;
  return true;
}

std::string unit_words(std::string_view unit) {
  for (const UnitNames& names : kUnitNames)
    if (names.unit == unit)
      return std::string(names.words) + " (" + std::string(unit) + ")";
  return std::string(unit);
}

int si_prefix_exponent(char letter) {
  const std::size_t known = kAllPrefixes.find(letter);
  return known == std::string_view::npos ? 0 : kPrefixExponents[known];
}

Checked<double> parse_si_number(std::string_view text,
                                std::string_view prefixes,
                                std::string_view unit, DecimalMark mark) {
  const std::string_view number = trim(text);
  if (number.empty()) return Refusal{"no value given"};
  // Made only when needed: numbers are read by the million in a batch.
  const auto not_a_number = [number] {
    return Refusal{in_quotes(number) + " is not a number"};
  };

  std::size_t i = 0;
  const bool negative = number[i] == '-';
  if (number[i] == '+' || number[i] == '-') ++i;
  const std::size_t digits_start = i;
  std::size_t digit_count = 0;
  while (i < number.size() && is_digit(number[i])) ++i, ++digit_count;
  // Where a decimal comma stands in the mantissa; none: npos.
  std::size_t comma = std::string_view::npos;
  if (i < number.size() &&
      (number[i] == '.' ||
       (number[i] == ',' && mark == DecimalMark::point_or_comma))) {
    if (number[i] == ',') comma = i - digits_start;
    ++i;
    while (i < number.size() && is_digit(number[i])) ++i, ++digit_count;
  }
  if (digit_count == 0) return not_a_number();
  const std::string_view mantissa =
      number.substr(digits_start, i - digits_start);

  // The exponent is kept as a number, so that a prefix can be added to it;
  // beyond a few digits it only decides between overflow and underflow.
  long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool exponent_negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    if (i >= number.size() || !is_digit(number[i])) return not_a_number();
    for (; i < number.size() && is_digit(number[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
    if (exponent_negative) exponent = -exponent;
  }

  // The unit, with its prefix, or a prefix alone.
  if (i < number.size() && !unit.empty()) {
    std::size_t start = i;
    while (start < number.size() &&
           (number[start] == ' ' || number[start] == '\t'))
      ++start;
    const std::string_view written = number.substr(start);
    const bool dB = unit.starts_with("dB");
    if (is_written_unit(written, unit)) {
      i = number.size();
    } else if (const std::optional<int> shift =
                   written.size() > 1 && !dB ? unit_prefix_exponent(written[0])
                                             : std::nullopt;
               shift && is_written_unit(written.substr(1), unit)) {
      exponent += *shift;
      i = number.size();
    } else if (written.size() == 1 || !starts_like_unit(written)) {
      // A prefix alone, or no unit at all: read as without a unit.
      i = start;
    } else {
      return Refusal{in_quotes(number) + ": " + printable(written) +
                     " is not a unit of this value, which takes " +
                     unit_words(unit)};
    }
  }

  if (i < number.size()) {
    const char letter = number[i];
    const std::size_t known = kAllPrefixes.find(letter);
    if (known == std::string_view::npos || i + 1 != number.size())
      return not_a_number();
    if (prefixes.find(letter) == std::string_view::npos) {
      if (prefixes.empty())
        return Refusal{in_quotes(number) +
                       ": this value takes a plain number, "
                       "without a prefix letter"};
      return Refusal{
          in_quotes(number) + ": the prefix '" + letter +
          "' is not accepted here (accepted: " + join(prefixes, ", ") + ")"};
    }
    exponent += kPrefixExponents[known];
  }

  // from_chars rounds the decimal text correctly in one step; a plain
  // number, the most common, is read where it stands.
  std::string decimal;
  if (exponent != 0 || comma != std::string_view::npos) {
    decimal.assign(mantissa);
    if (comma != std::string_view::npos) decimal[comma] = '.';
    if (exponent != 0) decimal.append("e").append(std::to_string(exponent));
  }
  const std::string_view digits = decimal.empty() ? mantissa : decimal;
  double value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value))
    return Refusal{in_quotes(number) + " is beyond the range of numbers"};
  return negative ? -value : value;
}

}  // namespace looprange::studies
