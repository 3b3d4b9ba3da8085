#include "studies/report/value_text.h"

#include <algorithm>
#include <charconv>

#include "studies/report/shortest_number.h"

namespace looprange::studies {
namespace {

constexpr int kReadableDigits = 6;

}  // namespace

void append_joined(std::string& out, TextList texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ' ';
    out.append(texts[i]);
  }
}

void append_shortest(std::string& out, double value) {
  char text[kShortestNumberSize];
  out.append(text, write_shortest(text, value));
}

std::string shortest_text(double value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

void append_readable(std::string& out, double value) {
  char text[48];
  const char* const begin = text;
  // Round to six digits first; its exponent decides the form, so that a
  // value that rounds up (999999.7) is judged by what is shown.
  auto result =
      std::to_chars(text, text + sizeof text, value,
                    std::chars_format::scientific, kReadableDigits - 1);
  const char* e = begin;
  while (*e != 'e') ++e;
  // The buffer holds no terminating zero: the exponent ends at result.ptr.
  const char* digits = e + 1;
  if (*digits == '+') ++digits;
  int exponent = 0;
  std::from_chars(digits, result.ptr, exponent);
  if (value != 0 && (exponent < -3 || exponent >= 9)) {
    // Exponent form without trailing zeros in the mantissa.
    const char* end = e;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    out.append(begin, end);
    out.append(e, static_cast<const char*>(result.ptr));
    return;
  }
  const int decimals =
      value == 0 ? 0 : std::max(0, kReadableDigits - 1 - exponent);
  result = std::to_chars(text, text + sizeof text, value,
                         std::chars_format::fixed, decimals);
  const char* end = result.ptr;
  if (decimals > 0) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  out.append(begin, end);
}

}  // namespace looprange::studies
