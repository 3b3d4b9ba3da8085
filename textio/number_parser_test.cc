#include "textio/number_parser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace looprange {
namespace {

struct Case {
  std::string reply;
  double expected;
};

void check(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    const double got = parse_number(c->reply);
    EXPECT_EQ(got, c->expected) << "reply \"" << c->reply << '"';
    EXPECT_EQ(std::signbit(got), std::signbit(c->expected))
        << "sign of reply \"" << c->reply << '"';
  }
}

TEST(ParseNumber, AcceptsSignDigitsAndPoint) {
  const Case cases[] = {
      {"125", 125.0},         {"-3.5", -3.5}, {"+2", 2.0},
      {"  \t7", 7.0},         {".5", 0.5},    {"5.", 5.0},
      {"-.25", -0.25},        {"+.5", 0.5},   {"000123", 123.0},
      {"0.000123", 0.000123}, {"0.1", 0.1},
  };
  check(std::begin(cases), std::end(cases));
}

// e, E, d and D all start an exponent; a letter without digits is exponent 0.
TEST(ParseNumber, AcceptsAnExponent) {
  const Case cases[] = {
      {"1e3", 1000.0},   {"1E3", 1000.0},      {"1d3", 1000.0},
      {"1D3", 1000.0},   {"1e+3", 1000.0},     {"1e-3", 0.001},
      {"2.5d-2", 0.025}, {"5.e2", 500.0},      {".5e1", 5.0},
      {"1e", 1.0},       {"1e+", 1.0},         {"1e-", 1.0},
      {"12d", 12.0},     {"0.001e311", 1e308}, {"0.0000001e315", 1e308},
  };
  check(std::begin(cases), std::end(cases));
}

// What follows the number is ignored; a 'd' after it is an exponent letter.
TEST(ParseNumber, IgnoresTrailingCharacters) {
  const Case cases[] = {
      {"12dB", 12.0},  // 'd' without digits: exponent 0
      {"12 dB", 12.0},  {"12d2B", 1200.0}, {"3.5kHz", 3.5},
      {"1,5", 1.0},     {"7 8", 7.0},      {"1.2.3", 1.2},
      {"1e2e3", 100.0}, {"0x10", 0.0},  // the x stops the number
  };
  check(std::begin(cases), std::end(cases));
}

// Only the first 18 significant digits count; leading zeros are not
// significant. 9007199254740993 lies exactly halfway between two doubles:
// with the digits past the 18th dropped it rounds to even (…992), while the
// full decimal would round up (…994).
TEST(ParseNumber, CountsOnly18SignificantDigits) {
  const Case cases[] = {
      {"1234567890123456789", 1234567890123456780.0},
      {"9007199254740993.0001", 9007199254740992.0},
      {"9007199254740993", 9007199254740992.0},  // halfway, to even
      {"00000009007199254740993.0001", 9007199254740992.0},
      {"72057594037927944.01", 72057594037927936.0},
      {"9007199254740995", 9007199254740996.0},  // halfway, to even
  };
  check(std::begin(cases), std::end(cases));
}

TEST(ParseNumber, IsCorrectlyRounded) {
  const Case cases[] = {
      {"0.1", 0.1},
      {"2.2250738585072014e-308", DBL_MIN},
      {"4.9e-324", DBL_TRUE_MIN},
      {"-4.9e-324", -DBL_TRUE_MIN},
      // Half the smallest subnormal is 2.47032822920623272088...e-324.
      {"2.4703282292062328e-324", DBL_TRUE_MIN},
      {"1.7976931348623157e308", DBL_MAX},
      {"1.7976931348623158e308", DBL_MAX},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(ParseNumber, BeyondTheRangeIsTheLargestDouble) {
  const Case cases[] = {
      {"1e309", DBL_MAX},
      {"-1e309", -DBL_MAX},
      {"1.7976931348623159e308", DBL_MAX},
      {"-1e400", -DBL_MAX},
      {"1000e306", DBL_MAX},
      {"99999999999999999999e300", DBL_MAX},
      {"1e999999999999999999999", DBL_MAX},
      {"-1e999999999999999999999", -DBL_MAX},
  };
  check(std::begin(cases), std::end(cases));
}

// Zero and values too small for a double are plus zero, whatever the sign.
TEST(ParseNumber, TooSmallOrZeroIsPlusZero) {
  const Case cases[] = {
      {"0", 0.0},
      {"-0", 0.0},
      {"-0.0e-5", 0.0},
      {"000", 0.0},
      {"0e5", 0.0},
      {"-0e999999999", 0.0},
      {"1e-400", 0.0},
      {"-1e-400", 0.0},
      {"2.4703282292062327e-324", 0.0},
      {"-2.4703282292062327e-324", 0.0},
      {"-1e-999999999999999999999", 0.0},
  };
  check(std::begin(cases), std::end(cases));
}

TEST(ParseNumber, ReplyWithoutANumberIsZero) {
  const Case cases[] = {
      {"", 0.0},     {"   ", 0.0}, {".", 0.0},        {"+", 0.0},
      {"-", 0.0},    {"- 5", 0.0}, {"+-5", 0.0},      {"abc", 0.0},
      {"e5", 0.0},   {".e5", 0.0}, {"x12", 0.0},      {"inf", 0.0},
      {"-inf", 0.0}, {"nan", 0.0}, {"infinity", 0.0}, {"-.", 0.0},
  };
  check(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace looprange
