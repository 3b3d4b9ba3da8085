#include "studies/report/shortest_number.h"

#include <dragonbox/dragonbox.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// A significand has at most 17 digits; it is written as all 17, zeros in
// front, in fixed steps. std::to_chars finds the length first, then
// divides once for every two digits, which took most of a number's time.
constexpr int kSignificandDigits = 17;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

void write_4_digits(char* out, std::uint32_t value) {  // value < 10^4
  std::memcpy(out, kDigitPairs + 2 * (value / 100), 2);
  std::memcpy(out + 2, kDigitPairs + 2 * (value % 100), 2);
}

void write_8_digits(char* out, std::uint32_t value) {  // value < 10^8
  write_4_digits(out, value / 10000);
  write_4_digits(out + 4, value % 10000);
}

// The number of digits of `value` (1 <= value < 10^17).
int digit_count(std::uint64_t value) {
  static constexpr std::uint64_t kPowers[] = {
      1ULL,
      10ULL,
      100ULL,
      1000ULL,
      10000ULL,
      100000ULL,
      1000000ULL,
      10000000ULL,
      100000000ULL,
      1000000000ULL,
      10000000000ULL,
      100000000000ULL,
      1000000000000ULL,
      10000000000000ULL,
      100000000000000ULL,
      1000000000000000ULL,
      10000000000000000ULL,
      100000000000000000ULL,
  };
  // log10(2) ~ 1233 / 4096: from the bits, a guess of one fewer than the
  // digits, or just as many.
  const int guess = (std::bit_width(value) * 1233) >> 12;
  return guess + (value >= kPowers[guess] ? 1 : 0);
}

// Writes the 17 digits of `value` (< 10^17), zeros in front, at `out`.
void write_17_digits(char* out, std::uint64_t value) {
  constexpr std::uint64_t k1e8 = 100000000;
  constexpr std::uint64_t k1e16 = k1e8 * k1e8;
  out[0] = static_cast<char>('0' + value / k1e16);
  const std::uint64_t rest = value % k1e16;
  write_8_digits(out + 1, static_cast<std::uint32_t>(rest / k1e8));
  write_8_digits(out + 9, static_cast<std::uint32_t>(rest % k1e8));
}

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
  char padded[kSignificandDigits + 2 * kDigitsCopy] = {};
  write_17_digits(padded, decimal.significand);
  const int n = digit_count(decimal.significand);
  const char* const digits = padded + kSignificandDigits - n;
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
