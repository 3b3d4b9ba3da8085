#include "studies/report/engineering_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "studies/report/unit_prefixes.h"

namespace looprange::studies {
namespace {

constexpr int kDigits = 4;
// Levels are read to a tenth of a dB: finer is below any measurement.
constexpr int kDecibelDecimals = 1;

// The largest multiple of 3 not above `exponent`: its prefix's exponent.
int floor_to_third_power(int exponent) {
  return exponent >= 0 ? exponent / 3 * 3 : -((2 - exponent) / 3 * 3);
}

bool is_decibel(std::string_view unit) { return unit.starts_with("dB"); }

// A finite value rounded to kDigits significant digits: its sign, the
// digits and the decimal exponent of the first one (1.234e5: "1234", 5).
struct Rounded {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Rounded round_to_digits(double value) {
  char text[48];
  const auto end = std::to_chars(text, text + sizeof text, value,
                                 std::chars_format::scientific, kDigits - 1)
                       .ptr;
  Rounded r;
  const char* p = text;
  if (*p == '-') {
    r.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p)
    if (*p != '.') r.digits += *p;
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, end, r.exponent);
  if (r.digits.find_first_not_of('0') == std::string::npos) {
    r.negative = false;  // -0 and values that round to it
    r.exponent = 0;
  }
  return r;
}

// The digits with the decimal point after `whole` of them, zeros added
// where the point lies outside them, no trailing zeros after the point.
std::string with_point(const Rounded& r, int whole) {
  std::string text = r.negative ? "-" : "";
  if (whole <= 0) {
    text.append("0.").append(static_cast<std::size_t>(-whole), '0');
    text += r.digits;
  } else if (static_cast<std::size_t>(whole) >= r.digits.size()) {
    text += r.digits;
    text.append(static_cast<std::size_t>(whole) - r.digits.size(), '0');
    return text;
  } else {
    text.append(r.digits, 0, static_cast<std::size_t>(whole));
    text.append(".").append(r.digits, static_cast<std::size_t>(whole));
  }
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// "1.234e+05", "5e-25": the exponent signed and of two digits at least.
std::string with_exponent(const Rounded& r) {
  std::string text = with_point(r, 1);
  text += r.exponent < 0 ? "e-" : "e+";
  const int size = std::abs(r.exponent);
  if (size < 10) text += '0';
  text += std::to_string(size);
  return text;
}

std::string decibels(double value) {
  if (std::fabs(value) >= 1e6) return with_exponent(round_to_digits(value));
  char text[48];
  const auto end = std::to_chars(text, text + sizeof text, value,
                                 std::chars_format::fixed, kDecibelDecimals)
                       .ptr;
  std::string number(text, end);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string plain(double value) {
  const Rounded r = round_to_digits(value);
  if (r.exponent < -3 || r.exponent >= 6) return with_exponent(r);
  return with_point(r, r.exponent + 1);
}

EngineeringText with_prefix(double value, const PrefixedUnit& unit) {
  const std::string written(unit.written);
  Rounded r = round_to_digits(value);
  if (r.exponent == 0 && r.digits == "0000") return {"0", written};
  r.exponent += unit.shift;
  // Rounding first decides the prefix: 999.95 is 1 k.
  int prefix = floor_to_third_power(r.exponent);
  if (prefix > unit.largest_prefix) prefix = unit.largest_prefix;
  if (prefix < kSmallestPrefix || r.exponent >= unit.exponent_form_from)
    return {with_exponent(r), written};
  return {with_point(r, r.exponent - prefix + 1),
          std::string(prefix_of(prefix)) + written};
}

}  // namespace

EngineeringText engineering_text(double value, std::string_view unit) {
  const PrefixedUnit* with_prefixes = prefixed_unit(unit);
  const std::string plain_unit(with_prefixes ? with_prefixes->written : unit);
  if (std::isnan(value)) return {"nan", plain_unit};
  if (std::isinf(value)) return {value < 0 ? "-inf" : "inf", plain_unit};
  if (with_prefixes) return with_prefix(value, *with_prefixes);
  if (is_decibel(unit)) return {decibels(value), plain_unit};
  return {plain(value), plain_unit};
}

std::string engineering_string(double value, std::string_view unit) {
  EngineeringText text = engineering_text(value, unit);
  if (!text.unit.empty()) text.number.append(" ").append(text.unit);
  return text.number;
}

int engineering_unit_width(std::string_view unit) {
  if (const PrefixedUnit* p = prefixed_unit(unit))
    return static_cast<int>(p->written.size()) + 1;
  return static_cast<int>(unit.size());
}

}  // namespace looprange::studies
