#include "studies/report/shortest_number.h"

#include <dragonbox/dragonbox.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace looprange::studies {
namespace {

// Below this, a whole number's digits are its shortest digits (its
// neighbours are at most 1 away), and above it std::to_chars writes a whole
// number's exact digits in the fixed form, not its shortest padded with
// zeros.
constexpr double kExactWholeNumbers = 9007199254740992.0;  // 2^53

// A significand has at most 17 digits.
constexpr int kSignificandDigits = 17;

// The digits of a significand from the first, then zeros: copies of a
// constant 16 bytes take them from here, whatever their number (constant
// sizes compile to a few moves; what lands past the end is overwritten or
// left beyond it).
constexpr int kDigitsRoom = 32;
constexpr int kDigitsCopy = 16;

constexpr std::uint64_t kPowersOf10[] = {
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

// The number of digits of `value` (1 <= value < 10^17).
int digit_count(std::uint64_t value) {
  // log10(2) ~ 1233 / 4096: from the bits, a guess of one fewer than the
  // digits, or just as many.
  const int guess = (std::bit_width(value) * 1233) >> 12;
  return guess + (value >= kPowersOf10[guess] ? 1 : 0);
}

// The 8 digits of `value` (< 10^8), zeros in front, as the 8 bytes of their
// text, first digit first: the digits of each half, each quarter and each
// eighth at once in the lanes of one word (a division by a constant is a
// multiplication and a shift; the lanes never carry into each other).
// Division took most of a number's time.
std::uint64_t eight_digits(std::uint32_t value) {
  const std::uint64_t halves =
      value / 10000 | static_cast<std::uint64_t>(value % 10000) << 32;
  // x / 100 = (x * 10486) >> 20 for x < 10^4.
  const std::uint64_t hundreds =
      (halves * 10486 >> 20) & 0x0000007F'0000007FULL;
  const std::uint64_t quarters = (halves - hundreds * 100) << 16 | hundreds;
  // x / 10 = (x * 103) >> 10 for x < 100.
  const std::uint64_t tens = (quarters * 103 >> 10) & 0x000F000F'000F000FULL;
  std::uint64_t digits = (quarters - tens * 10) << 8 | tens;
  // The first digit in the lowest byte: first in memory on a little-endian
  // machine.
  if constexpr (std::endian::native == std::endian::big)
    digits = __builtin_bswap64(digits);
  return digits + 0x30303030'30303030ULL;
}

// Writes the n digits of `significand` (1 <= n <= 17), then zeros to
// kDigitsRoom.
void write_digits(char* digits, std::uint64_t significand, int n) {
  constexpr std::uint64_t k1e8 = 100000000;
  constexpr std::uint64_t k1e16 = k1e8 * k1e8;
  constexpr std::uint64_t kZeros = 0x30303030'30303030ULL;
  if (n <= 8) {
    const std::uint64_t first = eight_digits(
        static_cast<std::uint32_t>(significand * kPowersOf10[8 - n]));
    std::memcpy(digits, &first, 8);
    for (int i = 8; i < kDigitsRoom; i += 8)
      std::memcpy(digits + i, &kZeros, 8);
    return;
  }
  const std::uint64_t value = significand * kPowersOf10[kSignificandDigits - n];
  digits[0] = static_cast<char>('0' + value / k1e16);
  const std::uint64_t rest = value % k1e16;
  const std::uint64_t high =
      eight_digits(static_cast<std::uint32_t>(rest / k1e8));
  const std::uint64_t low =
      eight_digits(static_cast<std::uint32_t>(rest % k1e8));
  std::memcpy(digits + 1, &high, 8);
  std::memcpy(digits + 9, &low, 8);
  std::memcpy(digits + 17, &kZeros, 8);
  std::memcpy(digits + kDigitsRoom - 8, &kZeros, 8);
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

// The shortest digits that read back to a value: a significand without
// trailing zeros and the power of ten of its last digit.
struct Decimal {
  std::uint64_t significand;
  int exponent;
};

Decimal shortest_decimal(double magnitude) {
  // A whole number below 2^53 is its own digits: no need of Dragonbox.
  if (magnitude < kExactWholeNumbers) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      Decimal decimal{whole, 0};
      while (decimal.significand % 10 == 0) {
        decimal.significand /= 10;
        ++decimal.exponent;
      }
      return decimal;
    }
  }
  // The nearest to the value when several are as short: the digits
  // std::to_chars writes.
  const auto decimal = jkj::dragonbox::to_decimal(
      magnitude, jkj::dragonbox::policy::sign::ignore);
  return {decimal.significand, decimal.exponent};
}

}  // namespace

char* write_shortest(char* out, double value) {
  if (value == 0) {
    if (std::signbit(value)) *out++ = '-';
    *out = '0';
    return out + 1;
  }
  if (!std::isfinite(value))
    return std::to_chars(out, out + kShortestNumberSize, value).ptr;

  const double magnitude = std::fabs(value);
  const Decimal decimal = shortest_decimal(magnitude);
  const int n = digit_count(decimal.significand);
  char digits[kDigitsRoom];
  write_digits(digits, decimal.significand, n);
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
    std::memcpy(out, digits, kDigitsCopy + 1);
    return out + n;
  }
  if (n <= exponent + 1) {  // ddd000: the zeros follow the digits
    if (magnitude >= kExactWholeNumbers)
      return std::to_chars(start, start + kShortestNumberSize, value).ptr;
    std::memcpy(out, digits, kDigitsCopy);
    return out + exponent + 1;
  }
  // ddd.ddd
  std::memcpy(out, digits, kDigitsCopy);
  out[exponent + 1] = '.';
  std::memcpy(out + exponent + 2, digits + exponent + 1, kDigitsCopy);
  return out + n + 1;
}

}  // namespace looprange::studies
