#include "textio/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace looprange {
namespace {

struct Case {
  double value;
  int width;
  int precision;
  const char* expected;
};

void check_fixed(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(format_fixed(c->value, c->width, c->precision), c->expected)
        << "value " << c->value << " with %" << c->width << '.' << c->precision
        << 'f';
  }
}

void check_exponent(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    EXPECT_EQ(format_exponent(c->value, c->width, c->precision), c->expected)
        << "value " << c->value << " with %" << c->width << '.' << c->precision
        << 'e';
  }
}

// The last digit shown is rounded half away from zero, on both sides of
// each threshold, for positive and negative values.
TEST(FormatFixed, RoundsHalfAwayFromZeroAtTheLastDigitShown) {
  const Case cases[] = {
      {0.049, 5, 1, "  0.0"},      {0.05, 5, 1, "  0.1"},
      {0.14, 5, 1, "  0.1"},       {0.15, 5, 1, "  0.2"},
      {0.25, 5, 1, "  0.3"},  // exactly half: away from zero, not to even
      {-0.05, 5, 1, " -0.1"},      {-0.15, 5, 1, " -0.2"},
      {-0.25, 5, 1, " -0.3"},      {2.5, 4, 0, "   3"},
      {3.5, 4, 0, "   4"},         {12.5, 5, 0, "   13"},
      {0.49, 1, 0, "0"},           {0.5, 1, 0, "1"},
      {-0.5, 1, 0, "-1"},          {0.00049, 1, 3, "0.000"},
      {0.0005, 1, 3, "0.001"},     {0.035, 1, 2, "0.04"},
      {3.14159, 8, 3, "   3.142"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

// The 16-digit decimal is rounded once at the last digit shown, never digit
// by digit: 0.045 is 0.05 with two decimals but 0.0 with one.
TEST(FormatFixed, RoundsOnceNotInSteps) {
  const Case cases[] = {
      {0.045, 1, 2, "0.05"},
      {0.045, 1, 1, "0.0"},
      {0.05, 1, 1, "0.1"},
      {0.45, 1, 0, "0"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

// A rounding that carries through all the nines gains a digit.
TEST(FormatFixed, CarryIntoANewDigit) {
  const Case cases[] = {
      {9.96, 4, 1, "10.0"},
      {99.95, 5, 1, "100.0"},  // 99.9500000000000028...
      {0.96, 3, 1, "1.0"},
      {999.5, 1, 0, "1000"},
      {0.096, 1, 2, "0.10"},
      // 9.95 is the double 9.94999999999999928...: 16 digits give
      // 9.949999999999999, which stays below the half.
      {9.95, 4, 1, " 9.9"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

// The first rounding to 16 significant digits decides cases where the
// double's exact value and the decimal typed differ.
TEST(FormatFixed, FirstRoundsTo16SignificantDigits) {
  const Case cases[] = {
      // 0.14999999999999999444...: 16 digits make it 0.15.
      {0.15, 5, 1, "  0.2"},
      // 0.14999999999999991118...: 16 digits keep it below 0.15.
      {0.1499999999999999, 5, 1, "  0.1"},
      // 2.49999999999999955591 (the double just below 2.5) rounds to 2.5.
      {2.4999999999999996, 4, 0, "   3"},
      {2.499999999999999, 4, 0, "   2"},
      {2.675, 1, 2, "2.68"},  // 2.67499999999999982236...
      {1.005, 1, 2, "1.01"},  // 1.00499999999999989341...
      // Digits past the 16th are shown as zeros.
      {1.0000000000000005, 1, 16, "1.0000000000000000"},
      {0.1, 1, 20, "0.10000000000000000000"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, ZeroHasNoSignButANegativeValueRoundedToZeroKeepsIt) {
  const Case cases[] = {
      {0.0, 5, 1, "  0.0"},         {-0.0, 5, 1, "  0.0"},
      {-0.0, 4, 0, "   0"},         {0.0, 1, 3, "0.000"},
      {-0.04, 5, 1, " -0.0"},       {-0.49, 1, 0, "-0"},
      {1e-5, 1, 3, "0.000"},        {-1e-5, 1, 3, "-0.000"},
      {DBL_TRUE_MIN, 1, 2, "0.00"}, {-DBL_TRUE_MIN, 1, 2, "-0.00"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

// Right-aligned in the width; a longer number widens the field and is
// never cut nor switched to exponent form.
TEST(FormatFixed, WidthIsAMinimum) {
  const Case cases[] = {
      {-1.5, 6, 1, "  -1.5"},
      {-1.5, 4, 1, "-1.5"},
      {-1.5, 2, 1, "-1.5"},
      {3.14159, 1, 3, "3.142"},
      {123456.789, 5, 1, "123456.8"},
      {1e22, 3, 0, "10000000000000000000000"},
      {1.0, 0, 0, "1"},
  };
  check_fixed(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, LargestDoubleIsWrittenInFull) {
  const std::string expected =
      "1797693134862316" + std::string(293, '0') + ".00";
  EXPECT_EQ(format_fixed(DBL_MAX, 8, 2), expected);
  EXPECT_EQ(format_fixed(-DBL_MAX, 8, 2), "-" + expected);
}

TEST(FormatFixed, AppendKeepsWhatIsAlreadyThere) {
  std::string out = "P =";
  append_fixed(out, 0.15, 5, 1);
  EXPECT_EQ(out, "P =  0.2");
}

TEST(FormatExponent, OneDigitThenAtLeastThreeExponentDigits) {
  const Case cases[] = {
      {4.23e-5, 7, 1, "4.2e-005"},      {150.0, 7, 1, "1.5e+002"},
      {1.0, 7, 1, "1.0e+000"},          {-1.0, 7, 1, "-1.0e+000"},
      {0.0015, 7, 1, "1.5e-003"},       {1e100, 7, 1, "1.0e+100"},
      {1e-300, 7, 1, "1.0e-300"},       {DBL_MAX, 7, 1, "1.8e+308"},
      {-DBL_MAX, 7, 1, "-1.8e+308"},    {DBL_MIN, 7, 1, "2.2e-308"},
      {DBL_TRUE_MIN, 7, 1, "4.9e-324"}, {-DBL_TRUE_MIN, 7, 1, "-4.9e-324"},
  };
  check_exponent(std::begin(cases), std::end(cases));
}

TEST(FormatExponent, ZeroHasNoSign) {
  const Case cases[] = {
      {0.0, 7, 1, "0.0e+000"},
      {-0.0, 7, 1, "0.0e+000"},
      {-0.0, 5, 1, "0.0e+000"},
  };
  check_exponent(std::begin(cases), std::end(cases));
}

TEST(FormatExponent, RoundsHalfAwayFromZeroAfterTheFirstRounding) {
  const Case cases[] = {
      {1.24, 7, 1, "1.2e+000"},
      {1.25, 7, 1, "1.3e+000"},
      {-1.25, 7, 1, "-1.3e+000"},
      {1.35, 7, 1, "1.4e+000"},
      // 1.44999999999999995559...: 16 digits make it 1.45.
      {1.45, 7, 1, "1.5e+000"},
      {1.449999999999999, 7, 1, "1.4e+000"},
      {1.005, 1, 2, "1.01e+000"},
      {0.15, 1, 0, "2e-001"},
      {1.0000000000000005, 1, 16, "1.0000000000000000e+000"},
  };
  check_exponent(std::begin(cases), std::end(cases));
}

// A carry out of the first digit moves the exponent up by one.
TEST(FormatExponent, CarryIntoANewDigit) {
  const Case cases[] = {
      {9.96, 7, 1, "1.0e+001"},   {99.95, 7, 2, "1.00e+002"},
      {0.9995, 7, 1, "1.0e+000"}, {0.994, 7, 1, "9.9e-001"},
      {9.95, 7, 1, "9.9e+000"},  // 9.949999999999999 after the first rounding
  };
  check_exponent(std::begin(cases), std::end(cases));
}

// The form is at least 8 characters long, so widths 5 and 7 add no blanks.
TEST(FormatExponent, WidthIsAMinimum) {
  const Case cases[] = {
      {4.23e-5, 5, 1, "4.2e-005"},   {4.23e-5, 8, 1, "4.2e-005"},
      {4.23e-5, 9, 1, " 4.2e-005"},  {4.23e-5, 12, 1, "    4.2e-005"},
      {-4.23e-5, 7, 1, "-4.2e-005"}, {0.5874, 5, 1, "5.9e-001"},
  };
  check_exponent(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace looprange
