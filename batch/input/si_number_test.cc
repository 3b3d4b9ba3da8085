#include "batch/input/si_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace looprange::batch {
namespace {

constexpr const char* kHz = "kM";

TEST(SiNumber, ReadsNumbersWithTheirPrefix) {
  struct Case {
    const char* text;
    const char* prefixes;
    double expected;
  };
  const Case cases[] = {
      {"125000", kHz, 125000},
      {"125k", kHz, 125000},
      // The prefix shifts the decimal exponent: exactly the double of 13.56e6,
      // not 13.56 * 1e6 rounded twice.
      {"13.56M", kHz, 13.56e6},
      {"0.1k", kHz, 100},
      {"9k", kHz, 9000},
      {"1.5e3k", kHz, 1.5e6},
      {"1E-2", "", 0.01},
      {"+5", "", 5},
      {"-3.5", "", -3.5},
      {".5", "", 0.5},
      {"5.", "", 5},
      {" \t42 ", "", 42},
      {"10m", "mu", 0.01},
      {"3u", "mu", 3e-6},
      {"0", "", 0},
      {"1e308", "", 1e308},
  };
  for (const Case& c : cases) {
    const Checked<double> n = parse_si_number(c.text, c.prefixes);
    ASSERT_TRUE(n.ok()) << c.text << ": " << n.reason();
    EXPECT_EQ(*n, c.expected) << c.text;
    EXPECT_TRUE(n.reason().empty()) << c.text;
  }
}

TEST(SiNumber, NegativeZeroKeepsItsSign) {
  const Checked<double> n = parse_si_number("-0", "");
  ASSERT_TRUE(n.ok());
  EXPECT_TRUE(std::signbit(*n));
}

TEST(SiNumber, RefusesWhatIsNotAFiniteNumber) {
  struct Case {
    const char* text;
    const char* prefixes;
    const char* error;
  };
  const Case cases[] = {
      {"", kHz, "no value given"},
      {"   ", kHz, "no value given"},
      {"k", kHz, "'k' is not a number"},
      {"12x", kHz, "'12x' is not a number"},
      {"1.2.3", kHz, "'1.2.3' is not a number"},
      {".", kHz, "'.' is not a number"},
      {"--5", kHz, "'--5' is not a number"},
      {"1e", kHz, "'1e' is not a number"},
      {"1e+", kHz, "'1e+' is not a number"},
      {"inf", kHz, "'inf' is not a number"},
      {"nan", kHz, "'nan' is not a number"},
      {"infinity", kHz, "'infinity' is not a number"},
      {"0x10", kHz, "'0x10' is not a number"},
      {"1,5", kHz, "'1,5' is not a number"},
      {"125 k", kHz, "'125 k' is not a number"},
      {"125kk", kHz, "'125kk' is not a number"},
      {"1e999", kHz, "'1e999' is beyond the range of numbers"},
      {"1e99999999999", kHz, "'1e99999999999' is beyond the range of numbers"},
      {"1e306M", kHz, "'1e306M' is beyond the range of numbers"},
      {"1e-400", kHz, "'1e-400' is beyond the range of numbers"},
  };
  for (const Case& c : cases) {
    const Checked<double> n = parse_si_number(c.text, c.prefixes);
    EXPECT_FALSE(n.ok()) << c.text;
    EXPECT_EQ(n.reason(), c.error) << c.text;
  }
}

// "13.56m" on a frequency is a typo for M, and "10m" on a distance means
// metres to its user: both must be refused, not read as milli.
TEST(SiNumber, RefusesAPrefixTheValueDoesNotTake) {
  struct Case {
    const char* text;
    const char* prefixes;
    const char* error;
  };
  const Case cases[] = {
      {"13.56m", kHz,
       "'13.56m': the prefix 'm' is not accepted here (accepted: k, M)"},
      {"10m", "k", "'10m': the prefix 'm' is not accepted here (accepted: k)"},
      {"1G", kHz, "'1G': the prefix 'G' is not accepted here (accepted: k, M)"},
      {"42k", "",
       "'42k': this value takes a plain number, without a prefix letter"},
  };
  for (const Case& c : cases) {
    const Checked<double> n = parse_si_number(c.text, c.prefixes);
    EXPECT_FALSE(n.ok()) << c.text;
    EXPECT_EQ(n.reason(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace looprange::batch
