#include "textio/number_parser.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

namespace looprange {
namespace {

constexpr int kSignificantDigits = 18;
// Beyond this the decimal exponent is saturated: far past both ends of the
// double range, yet far from overflowing the arithmetic below.
constexpr std::int64_t kExponentLimit = 100000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// White space as the C locale's isspace sees it.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace

double parse_number(std::string_view reply) {
  std::size_t i = 0;
  const std::size_t n = reply.size();
  while (i < n && is_space(reply[i])) ++i;

  bool negative = false;
  if (i < n && (reply[i] == '+' || reply[i] == '-'))
    negative = reply[i++] == '-';

  // Significant digits, without leading zeros, and the decimal exponent
  // that places the point after the last of them.
  std::string digits;
  std::int64_t exponent = 0;
  bool any_digit = false;
  for (; i < n && is_digit(reply[i]); ++i) {
    any_digit = true;
    if (digits.empty() && reply[i] == '0') continue;
    if (digits.size() < kSignificantDigits) {
      digits += reply[i];
    } else {
      ++exponent;  // a digit past the 18th keeps the magnitude only
    }
  }
  if (i < n && reply[i] == '.') {
    ++i;
    for (; i < n && is_digit(reply[i]); ++i) {
      any_digit = true;
      if (digits.empty() && reply[i] == '0') {
        --exponent;
      } else if (digits.size() < kSignificantDigits) {
        digits += reply[i];
        --exponent;
      }
    }
  }
  if (!any_digit) return 0.0;

  if (i < n && (reply[i] == 'e' || reply[i] == 'E' || reply[i] == 'd' ||
                reply[i] == 'D')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (reply[i] == '+' || reply[i] == '-'))
      exponent_negative = reply[i++] == '-';
    std::int64_t written = 0;
    for (; i < n && is_digit(reply[i]); ++i) {
      if (written < kExponentLimit) written = written * 10 + (reply[i] - '0');
    }
    exponent += exponent_negative ? -written : written;
  }
  if (digits.empty()) return 0.0;  // all digits zero: plus zero

  // The value is digits x 10^exponent; place it as d.ddd x 10^magnitude.
  const std::int64_t magnitude =
      exponent + static_cast<std::int64_t>(digits.size()) - 1;
  if (magnitude > DBL_MAX_10_EXP + 1) return negative ? -DBL_MAX : DBL_MAX;
  if (magnitude < DBL_MIN_10_EXP - DBL_DIG - 2) return 0.0;

  std::string text = digits + "e" + std::to_string(exponent);
  double value = 0.0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when the result is out of range.
    value = magnitude > 0 ? DBL_MAX : 0.0;
  } else if (value > DBL_MAX) {
    value = DBL_MAX;
  }
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}

}  // namespace looprange
