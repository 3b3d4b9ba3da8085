#include "studies/options/si_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace looprange::studies {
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

// A value may end in its own unit as engineers write it; the unit, not the
// prefix letters a bare number takes, then says what the value is.
TEST(SiNumber, ReadsAValueEndingInItsOwnUnit) {
  struct Case {
    const char* text;
    const char* prefixes;
    const char* unit;
    double expected;
  };
  const Case cases[] = {
      {"13.56MHz", kHz, "Hz", 13.56e6},
      {"13.56 MHz", kHz, "Hz", 13.56e6},
      {"9kHz", kHz, "Hz", 9000},
      {"9KHz", kHz, "Hz", 9000},
      {"125 khz", kHz, "Hz", 125000},
      {"13.56Mhz", kHz, "Hz", 13.56e6},
      {"2700Hz", kHz, "Hz", 2700},
      {"2700 HZ", kHz, "Hz", 2700},
      // Milli written out before the unit is milli: far below any
      // frequency, which the range then refuses.
      {"13.56mHz", kHz, "Hz", 0.01356},
      {"1GHz", kHz, "Hz", 1e9},
      {"3km", "k", "m", 3000},
      {"3 km", "k", "m", 3000},
      {"10m", "k", "m", 10},  // the metre, not milli
      {"10 m", "k", "m", 10},
      {"10mm", "k", "m", 0.01},
      {"5k", "k", "m", 5000},
      {"60dBuA/m", "", "dBuA/m", 60},
      {"60 dBuA/m", "", "dBuA/m", 60},
      {"-6.5dbua/m", "", "dBuA/m", -6.5},
      {"60dB\xC2\xB5"
       "A/m",
       "", "dBuA/m", 60},  // micro sign
      {"60dB\xCE\xBC"
       "A/m",
       "", "dBuA/m", 60},  // Greek mu
      {"40dBuV/m", "", "dBuV/m", 40},
      {"10mS/m", "mu", "S/m", 0.01},
      {"10m", "mu", "S/m", 0.01},  // a prefix without the unit
      {"5S/m", "mu", "S/m", 5},
      {"1200px", "", "px", 1200},
      {"1e3kHz", kHz, "Hz", 1e6},
  };
  for (const Case& c : cases) {
    const Checked<double> n = parse_si_number(c.text, c.prefixes, c.unit);
    ASSERT_TRUE(n.ok()) << c.text << ": " << n.reason();
    EXPECT_EQ(*n, c.expected) << c.text;
  }
}

TEST(SiNumber, RefusesAnotherUnitSayingWhichTheValueTakes) {
  struct Case {
    const char* text;
    const char* prefixes;
    const char* unit;
    const char* error;
  };
  const Case cases[] = {
      {"3kHz", "k", "m",
       "'3kHz': kHz is not a unit of this value, which takes metres (m)"},
      {"3ft", "k", "m",
       "'3ft': ft is not a unit of this value, which takes metres (m)"},
      // One letter is a unit only in its own case: M is mega.
      {"3M", "k", "m",
       "'3M': the prefix 'M' is not accepted here (accepted: k)"},
      {"3KM", "k", "m",
       "'3KM': KM is not a unit of this value, which takes metres (m)"},
      {"60dBuV/m", "", "dBuA/m",
       "'60dBuV/m': dBuV/m is not a unit of this value, which takes dBuA/m"},
      // No prefix on a level in dB.
      {"6kdBuV/m", "", "dBuV/m",
       "'6kdBuV/m': kdBuV/m is not a unit of this value, which takes dBuV/m"},
      {"13.56MHz", "k", "m",
       "'13.56MHz': MHz is not a unit of this value, which takes metres (m)"},
      {"13.56m", kHz, "Hz",
       "'13.56m': the prefix 'm' is not accepted here (accepted: k, M)"},
      {"10Sm", "mu", "S/m",
       "'10Sm': Sm is not a unit of this value, which takes siemens per "
       "metre (S/m)"},
      {"MHz", kHz, "Hz", "'MHz' is not a number"},
      {"12x", kHz, "Hz", "'12x' is not a number"},
      {"1.2.3", kHz, "Hz", "'1.2.3' is not a number"},
      {"1,5 kHz", kHz, "Hz", "'1,5 kHz' is not a number"},
      {"1e999Hz", kHz, "Hz", "'1e999Hz' is beyond the range of numbers"},
      {"13.56MHzz", kHz, "Hz",
       "'13.56MHzz': MHzz is not a unit of this value, which takes hertz "
       "(Hz)"},
  };
  for (const Case& c : cases) {
    const Checked<double> n = parse_si_number(c.text, c.prefixes, c.unit);
    EXPECT_FALSE(n.ok()) << c.text;
    EXPECT_EQ(n.reason(), c.error) << c.text;
  }
}

// A file from a spreadsheet where the comma is the decimal mark: the comma
// or the point, one of them, read to the same double.
TEST(SiNumber, ReadsADecimalCommaWhereTheFileHasOne) {
  const struct {
    const char* text;
    const char* unit;
    double expected;
  } accepted[] = {
      {"13,56M", "Hz", 13.56e6},
      {"13.56M", "Hz", 13.56e6},
      {"0,5", "", 0.5},
      {",5", "", 0.5},
      {"5,", "", 5},
      {"-3,5", "", -3.5},
      {"1,5e3k", "Hz", 1.5e6},
      {"1,5E-2", "", 0.015},
      {"13,56 MHz", "Hz", 13.56e6},
      {"2,675", "", 2.675},
      {"42", "", 42},
  };
  for (const auto& c : accepted) {
    const Checked<double> n =
        parse_si_number(c.text, kHz, c.unit, DecimalMark::point_or_comma);
    ASSERT_TRUE(n.ok()) << c.text << ": " << n.reason();
    EXPECT_EQ(*n, c.expected) << c.text;
  }
  const struct {
    const char* text;
    const char* error;
  } refused[] = {
      {"1,234.5", "'1,234.5' is not a number"},  // a thousands separator
      {"1.234,5", "'1.234,5' is not a number"},
      {"1,2,3", "'1,2,3' is not a number"},
      {",", "',' is not a number"},
      {"1e3,5", "'1e3,5' is not a number"},
      {"1,5e999", "'1,5e999' is beyond the range of numbers"},
  };
  for (const auto& c : refused) {
    const Checked<double> n =
        parse_si_number(c.text, kHz, "Hz", DecimalMark::point_or_comma);
    EXPECT_EQ(n.reason(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace looprange::studies
