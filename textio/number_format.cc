#include "textio/number_format.h"

#include <charconv>
#include <cstdlib>

namespace looprange {
namespace {

constexpr int kSignificant = 16;

// A positive decimal 0.d1d2d3... x 10^point: `digits` holds d1, d2, ...
// and `point` is the position of the decimal point counted from the left
// of the first digit (123.4 is digits "1234", point 3).
struct Decimal {
  char digits[kSignificant + 1];
  int count;
  int point;
};

// The first rounding: |value| to 16 significant digits, correctly rounded.
Decimal to_decimal(double value) {
  char text[32];
  const char* end =
      std::to_chars(text, text + sizeof text, std::abs(value),
                    std::chars_format::scientific, kSignificant - 1)
          .ptr;
  Decimal d{};
  const char* p = text;
  d.digits[d.count++] = *p++;
  if (*p == '.') ++p;
  while (*p != 'e') d.digits[d.count++] = *p++;
  ++p;
  if (*p == '+') ++p;  // from_chars takes a minus sign only
  int exponent = 0;
  std::from_chars(p, end, exponent);
  d.point = exponent + 1;
  return d;
}

// The second rounding: keeps the first `keep` digits (0 <= keep < count)
// and rounds half away from zero on the first digit dropped. A carry out of
// the first digit prepends a 1 and moves the point one place right.
void round_half_away(Decimal& d, int keep) {
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    for (int j = d.count; j > 0; --j) d.digits[j] = d.digits[j - 1];
    d.digits[0] = '1';
    ++d.count;
    ++d.point;
  }
}

void pad_left(std::string& out, std::size_t start, int width) {
  const std::size_t len = out.size() - start;
  if (len < static_cast<std::size_t>(width))
    out.insert(start, static_cast<std::size_t>(width) - len, ' ');
}

// The digit at decimal place `place` (0 is the first digit of `d`), or 0
// outside the digits kept.
char digit_at(const Decimal& d, int place) {
  return place >= 0 && place < d.count ? d.digits[place] : '0';
}

}  // namespace

void append_fixed(std::string& out, double value, int width, int precision) {
  const std::size_t start = out.size();
  if (value == 0) {
    out += '0';
    if (precision > 0) out.append(1, '.').append(precision, '0');
    pad_left(out, start, width);
    return;
  }
  Decimal d = to_decimal(value);
  // Digits at or before the last decimal shown are kept.
  const int keep = d.point + precision;
  if (keep < 0) {
    d.count = 0;  // less than a tenth of the last place shown: rounds to 0
  } else if (keep < d.count) {
    round_half_away(d, keep);
  }
  if (value < 0) out += '-';
  if (d.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.point; ++i) out += digit_at(d, i);
  }
  if (precision > 0) {
    out += '.';
    for (int i = 0; i < precision; ++i) out += digit_at(d, d.point + i);
  }
  pad_left(out, start, width);
}

void append_exponent(std::string& out, double value, int width, int precision) {
  const std::size_t start = out.size();
  int exponent = 0;
  Decimal d{};
  if (value == 0) {
    d.count = 0;
  } else {
    d = to_decimal(value);
    if (precision + 1 < d.count) round_half_away(d, precision + 1);
    exponent = d.point - 1;
    if (value < 0) out += '-';
  }
  out += digit_at(d, 0);
  if (precision > 0) {
    out += '.';
    for (int i = 1; i <= precision; ++i) out += digit_at(d, i);
  }
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  char text[8];
  auto res = std::to_chars(text, text + sizeof text, std::abs(exponent));
  const std::size_t len = static_cast<std::size_t>(res.ptr - text);
  if (len < 3) out.append(3 - len, '0');
  out.append(text, len);
  pad_left(out, start, width);
}

std::string format_fixed(double value, int width, int precision) {
  std::string out;
  append_fixed(out, value, width, precision);
  return out;
}

std::string format_exponent(double value, int width, int precision) {
  std::string out;
  append_exponent(out, value, width, precision);
  return out;
}

}  // namespace looprange
