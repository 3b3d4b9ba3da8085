#include "studies/options/input_descriptor.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "studies/messages/text_helpers.h"
#include "studies/options/si_number.h"

namespace looprange::studies {
namespace {

// A value as a number and the prefix letter it is written with.
struct Prefixed {
  double number;
  char prefix;  // 0: none
};

// `value` in units of 10^exponent. Powers of ten up to 1e22 are exact
// doubles, and one rounding step follows, so a value that is a short
// decimal in the prefixed unit (2700 Hz, 2.7 kHz) stays one.
double scaled(double value, int exponent) {
  double power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
  return exponent >= 0 ? value / power : value * power;
}

// The largest accepted prefix, or none, that leaves at least 1.
Prefixed with_prefix(double value, std::string_view prefixes) {
  Prefixed best{value, 0};
  int best_exponent = 0;
  for (char letter : prefixes) {
    const int exponent = si_prefix_exponent(letter);
    const double number = scaled(value, exponent);
    const bool fits = std::fabs(number) >= 1;
    if (fits && (exponent > best_exponent || std::fabs(best.number) < 1)) {
      best = {number, letter};
      best_exponent = exponent;
    }
  }
  return best;
}

// The shortest text that reads back to `number`, its exponent as a user
// types it: "1e8" rather than "1e+08".
std::string plain_number(double number) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  std::string out;
  bool in_exponent = false, exponent_digits = false;
  for (const char* c = text; c != end; ++c) {
    if (in_exponent && !exponent_digits) {
      if (*c == '+') continue;
      if (*c == '0' && c + 1 != end) continue;
      if (*c != '-') exponent_digits = true;
    }
    if (*c == 'e') in_exponent = true;
    out += *c;
  }
  return out;
}

// The unit a prefixed end of a range is written in: "kHz".
std::string prefixed_unit(const Prefixed& end, std::string_view unit) {
  std::string text;
  if (end.prefix != 0) text += end.prefix;
  return text.append(unit);
}

// "text, csv or json".
std::string list_or(const std::vector<std::string_view>& names) {
  if (names.size() < 2) return join(names, "");
  std::string text =
      join(std::vector(names.begin(), names.end() - 1), std::string_view(", "));
  return text.append(" or ").append(names.back());
}

// A choice of this many names at most is listed in full where it is named
// (text|csv|json|jsonl); a longer one (the grounds) is listed apart.
constexpr std::size_t kNamesListedInline = 4;

}  // namespace

std::string option_name(const InputDescriptor& input) {
  std::string name(input.positional ? "" : "--");
  return name.append(input.name);
}

std::string value_name(const InputDescriptor& input) {
  switch (input.kind) {
    case InputKind::number:
    case InputKind::whole_number: {
      if (input.limits.unit.empty()) return "NUMBER";
      std::string name;
      for (char c : input.limits.unit)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return name;
    }
    case InputKind::name:
      if (value_spelt_out(input)) return join(input.names->names(), "|");
      break;
    case InputKind::flag:
    case InputKind::text:
      break;
  }
  return input.value_name.empty() ? "NAME" : std::string(input.value_name);
}

bool value_spelt_out(const InputDescriptor& input) {
  // A list read at run time (the library's) is named, not spelt out.
  return input.kind == InputKind::name && input.value_name.empty() &&
         input.names->names().size() <= kNamesListedInline;
}

std::string typed_number(double value, std::string_view prefixes) {
  const Prefixed typed = with_prefix(value, prefixes);
  std::string text = plain_number(typed.number);
  if (typed.prefix != 0) text += typed.prefix;
  return text;
}

std::string typed_range(const NumberLimits& limits) {
  std::string text = typed_number(limits.lowest, limits.prefixes) + " to " +
                     typed_number(limits.highest, limits.prefixes);
  if (!limits.unit.empty()) text.append(" ").append(limits.unit);
  return text;
}

std::string range_text(const NumberLimits& limits) {
  const Prefixed low = with_prefix(limits.lowest, limits.prefixes);
  const Prefixed high = with_prefix(limits.highest, limits.prefixes);
  const std::string low_unit = prefixed_unit(low, limits.unit);
  const std::string high_unit = prefixed_unit(high, limits.unit);
  // The unit once when both ends share it: "-100 to 200 dBuA/m".
  std::string text = plain_number(low.number);
  if (low_unit != high_unit) text.append(" ").append(low_unit);
  text.append(" to ").append(plain_number(high.number));
  if (!high_unit.empty()) text.append(" ").append(high_unit);
  return text;
}

std::string help_line(const InputDescriptor& input,
                      std::optional<double> default_number,
                      std::string_view required_note) {
  std::string line(input.label);
  line.append(input.note);
  if (input.kind == InputKind::number || input.kind == InputKind::whole_number)
    line.append(", ").append(typed_range(input.limits));
  if (default_number)
    line.append("; default ")
        .append(typed_number(*default_number, input.limits.prefixes));
  else if (!input.default_name.empty())
    line.append("; default ").append(input.default_name);
  if (!required_note.empty()) line.append("; ").append(required_note);
  return line;
}

Checked<double> read_number(std::string_view text, const NumberLimits& limits,
                            DecimalMark mark) {
  Checked<double> number =
      parse_si_number(text, limits.prefixes, limits.unit, mark);
  if (!number) return number;
  // Written so that NaN fails too.
  if (*number >= limits.lowest && *number <= limits.highest) return number;
  std::string reason = printable(trim(text));
  return Refusal{reason.append(" is outside the accepted range, ")
                     .append(range_text(limits))};
}

Checked<int> read_whole_number(std::string_view text,
                               const NumberLimits& limits, DecimalMark mark) {
  const Checked<double> number =
      parse_si_number(text, limits.prefixes, limits.unit, mark);
  if (!number) return Refusal{number.reason()};
  // One refusal for a fraction and for a number out of range: 23.999 for
  // the last hour is neither, and 23.5 no more than 24. Written so that NaN
  // fails too; the limits keep a whole number well within an int.
  if (!(*number >= limits.lowest && *number <= limits.highest) ||
      *number != std::floor(*number))
    return Refusal{in_quotes(trim(text)) + " is not a whole number from " +
                   range_text(limits)};
  return static_cast<int>(*number);
}

Checked<bool> read_flag(std::string_view text) {
  std::string word;
  for (char c : text)
    if (c != ' ' && c != '\t')
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "yes" || word == "y" || word == "true" || word == "1")
    return true;
  if (word == "no" || word == "n" || word == "false" || word == "0")
    return false;
  return Refusal{in_quotes(text) + " is not yes or no (y/n, true/false, 1/0)"};
}

Checked<std::string_view> read_name(std::string_view text,
                                    const NameList& names) {
  const std::vector<std::string_view> listed = names.names();
  for (std::string_view name : listed)
    if (name == trim(text)) return name;
  if (names.meaning)
    if (const std::string_view meant = names.meaning(trim(text));
        !meant.empty())
      return meant;
  if (listed.size() <= kNamesListedInline)
    return Refusal{in_quotes(text) + " is not " + list_or(listed)};
  return Refusal{in_quotes(text) + " is not a " + std::string(names.what) +
                 "; one of: " + join(listed, ", ")};
}

std::string listed_names(const NameList& names) {
  return join(names.names(), ", ");
}

Column input_column(const InputDescriptor& input) {
  Column column{.key = input.key, .label = input.label};
  switch (input.kind) {
    case InputKind::number:
    case InputKind::whole_number:
      column.kind = ColumnKind::number;
      column.unit = input.limits.unit;
      break;
    case InputKind::flag:
      column.kind = ColumnKind::flag;
      break;
    case InputKind::name:
    case InputKind::text:
      break;
  }
  return column;
}

}  // namespace looprange::studies
