#include "studies/report/shortest_number.h"

#include <dragonbox/dragonbox.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace looprange::studies {
namespace {

// Above this, a whole number's exact digits (which std::to_chars writes in
// the fixed form) need not be its shortest digits padded with zeros.
constexpr double kExactWholeNumbers = 9007199254740992.0;  // 2^53

// Copies a fixed 20 bytes (a significand has at most 17 digits) whatever
// the length: constant-size copies compile to a few moves, and the bytes
// past the length are overwritten or left beyond the end.
constexpr int kDigitsCopy = 20;

char* write_exponent(char* out, int exponent) {
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) {
    *out++ = static_cast<char>('0' + magnitude / 100);
    magnitude %= 100;
  }
  *out++ = static_cast<char>('0' + magnitude / 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace

char* write_shortest(char* out, double value) {
  if (value == 0 || !std::isfinite(value))
    return std::to_chars(out, out + kShortestNumberSize, value).ptr;

  // The shortest digits that read back to `value`, the nearest to it when
  // several are as short: the digits std::to_chars writes.
  const auto decimal = jkj::dragonbox::to_decimal(value);
  char digits[2 * kDigitsCopy] = {};
  const int n = static_cast<int>(
      std::to_chars(digits, digits + kDigitsCopy, decimal.significand).ptr -
      digits);
  const int exponent = decimal.exponent + n - 1;  // of the first digit

  // std::to_chars picks the shorter form, the fixed one on a tie.
  const int exponent_form =
      n + (n > 1 ? 1 : 0) + 2 + (exponent <= -100 || exponent >= 100 ? 3 : 2);
  const int fixed_form = exponent >= 0
                             ? (n <= exponent + 1 ? exponent + 1 : n + 1)
                             : n + 1 - exponent;
  char* const start = out;
  if (value < 0) *out++ = '-';

  if (fixed_form > exponent_form) {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, kDigitsCopy);
      out += n - 1;
    }
    return write_exponent(out, exponent);
  }
  if (exponent < 0) {  // 0.000ddd: at most 3 zeros, or the other form wins
    std::memcpy(out, "0.000", 5);
    out += 1 - exponent;
    std::memcpy(out, digits, kDigitsCopy);
    return out + n;
  }
  if (n <= exponent + 1) {  // ddd000
    if (std::abs(value) >= kExactWholeNumbers)
      return std::to_chars(start, start + kShortestNumberSize, value).ptr;
    std::memcpy(out, digits, kDigitsCopy);
    std::memset(out + n, '0', exponent + 1 - n);
    return out + exponent + 1;
  }
  // ddd.ddd
  std::memcpy(out, digits, kDigitsCopy);
  out[exponent + 1] = '.';
  std::memcpy(out + exponent + 2, digits + exponent + 1, kDigitsCopy);
  return out + n + 1;
}

}  // namespace looprange::studies
