#include "studies/report/shortest_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace looprange::studies {
namespace {

std::string shortest(double value) {
  char text[kShortestNumberSize];
  return std::string(text, write_shortest(text, value));
}

std::string standard(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(ShortestNumber, FormsAsTheStandardLibraryWritesThem) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {125000, "125000"},
      {13560000, "13560000"},
      {1e6, "1e+06"},        // the exponent form is shorter
      {1200000, "1200000"},  // a tie: the fixed form
      {1e20, "1e+20"},
      {0.0001, "1e-04"},
      {0.00012, "0.00012"},
      {0.001234, "0.001234"},
      {-3.5e-07, "-3.5e-07"},
      {381.7076192501854, "381.7076192501854"},
      {9.999999999999999e-06, "9.999999999999999e-06"},
      {1e100, "1e+100"},
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
      {5e-324, "5e-324"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      // Beyond 2^53 the fixed form holds the exact digits, not zeros.
      {456475361332211613696.0, "456475361332211613696"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortest(c.value), c.text);
}

// Every kind of double, against std::to_chars: random bit patterns, random
// magnitudes, each power of ten and its neighbours, whole numbers and
// simple fractions around the switches between the forms.
TEST(ShortestNumber, SameTextAsTheStandardLibrary) {
  std::vector<double> values;
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 300000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isnan(value)) values.push_back(value);
  }
  std::uniform_real_distribution<double> decade(-25, 25);
  for (int i = 0; i < 300000; ++i)
    values.push_back(std::pow(10.0, decade(random)) * (i % 2 ? 1.2345678 : -7));
  for (double power = 1e-320; power < 1e308; power *= 10)
    for (double factor : {1.0, 1.5, 2.0, 9.999, 12.0, 123.0, 1234.0})
      for (double sign : {-1.0, 1.0}) {
        const double value = sign * power * factor;
        values.insert(values.end(), {value, std::nextafter(value, 0.0),
                                     std::nextafter(value, 2 * value)});
      }
  for (int i = -20000; i <= 20000; ++i)
    values.insert(values.end(), {i * 1.0, i * 1000.0, i / 8.0, i * 0.1});
  // Significands of every length, 1 to 17 digits, at every place of the
  // point, and the whole numbers on either side of 2^53.
  std::uint64_t lowest = 1;  // 10^(n-1)
  for (int n = 1; n <= 17; ++n, lowest *= 10) {
    std::uniform_int_distribution<std::uint64_t> digits(lowest,
                                                        10 * lowest - 1);
    for (int exponent = -30; exponent <= 30; ++exponent)
      for (int i = 0; i < 20; ++i)
        values.push_back(static_cast<double>(digits(random)) *
                         std::pow(10.0, exponent));
  }
  for (int i = -2000; i <= 2000; ++i) {
    const double whole = 9007199254740992.0 + 2 * i;  // 2^53 + 2i, exact
    values.insert(values.end(), {whole, -whole, whole - 1});
  }

  int mismatches = 0;
  for (double value : values) {
    if (shortest(value) == standard(value)) continue;
    ADD_FAILURE() << standard(value) << " written as " << shortest(value);
    if (++mismatches == 10) break;
  }
}

}  // namespace
}  // namespace looprange::studies
