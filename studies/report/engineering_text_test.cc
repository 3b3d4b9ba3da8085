#include "studies/report/engineering_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace looprange::studies {
namespace {

struct Case {
  double value;
  const char* unit;
  const char* expected;
};

void expect_texts(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(engineering_string(c.value, c.unit), c.expected)
        << c.value << " " << c.unit;
}

TEST(EngineeringText, FourSignificantDigitsUnderThePrefixTheSizeCallsFor) {
  expect_texts({
      {13.56e6, "Hz", "13.56 MHz"},
      {9e3, "Hz", "9 kHz"},
      {68385.2, "Hz", "68.39 kHz"},
      {12920.489, "m", "12.92 km"},
      {93.57, "m", "93.57 m"},
      {0.01, "m", "10 mm"},
      {0.353255, "W", "353.3 mW"},
      {1e-7, "W", "100 nW"},
      {1.0744872692602972e-08, "A/m", "10.74 nA/m"},
      {0.001, "S/m", "1 mS/m"},
      {1e8, "S/m", "100 MS/m"},
      {-12920.489, "m", "-12.92 km"},
  });
}

TEST(EngineeringText, RoundingDecidesThePrefix) {
  expect_texts({
      {999.94, "Hz", "999.9 Hz"},
      {999.95, "Hz", "1 kHz"},
      {999949, "Hz", "999.9 kHz"},
      {999950, "Hz", "1 MHz"},
      {0.00099995, "m", "1 mm"},
      {0.00099994, "m", "999.9 um"},
      {-999.96, "m", "-1 km"},
      {1.00049, "Hz", "1 Hz"},
      {1.0005001, "Hz", "1.001 Hz"},
  });
}

// A column in nW (the calculator's P_erp_nW) says its value in nW, as its
// key does: the power in watts with a prefix is P_erp's.
TEST(EngineeringText, NanowattsStayInNanowatts) {
  expect_texts({
      {353254961, "nW", "3.533e+08 nW"},
      {1, "nW", "1 nW"},
      {0.58740395530045463, "nW", "0.5874 nW"},
      {1e-3, "nW", "0.001 nW"},
      {0, "nW", "0 nW"},
  });
}

TEST(EngineeringText, ZeroHasNoPrefixAndNoSign) {
  expect_texts({
      {0, "Hz", "0 Hz"},
      {-0.0, "S/m", "0 S/m"},
      {0, "dB", "0 dB"},
      {-0.04, "dB", "0 dB"},
      {-0.0, "", "0"},
  });
}

TEST(EngineeringText, BeyondThePrefixesAnExponentInThePlainUnit) {
  expect_texts({
      {5e-25, "W", "5e-25 W"},
      {1.23456e-19, "W", "1.235e-19 W"},
      {1e-18, "W", "1 aW"},
      {1e300, "W", "1e+300 W"},
      {std::numeric_limits<double>::max(), "Hz", "1.798e+308 Hz"},
      {std::numeric_limits<double>::denorm_min(), "m", "4.941e-324 m"},
      // Distances go on in km up to a million km.
      {1e7, "m", "10000 km"},
      {123456789, "m", "123500 km"},
      {999949999, "m", "999900 km"},
      {1e9, "m", "1e+09 m"},
  });
}

TEST(EngineeringText, DecibelsToATenthWithoutPrefix) {
  expect_texts({
      {60, "dBuA/m", "60 dBuA/m"},
      {12.124, "dBuV/m", "12.1 dBuV/m"},
      {-34.5191, "dBkW", "-34.5 dBkW"},
      {-0.457575, "dB", "-0.5 dB"},
      // 0.05 and 0.15 lie just above and below their ties as doubles.
      {0.05, "dB", "0.1 dB"},
      {0.15, "dB", "0.1 dB"},
      {9.95, "dB", "9.9 dB"},
      {9.96, "dB", "10 dB"},
      {-122.31, "dBkW", "-122.3 dBkW"},
      {12345.67, "dB", "12345.7 dB"},
      {1e300, "dB", "1e+300 dB"},
  });
}

TEST(EngineeringText, PlainNumbersAndOtherUnitsKeepTheirUnit) {
  expect_texts({
      {15, "", "15"},
      {1000, "", "1000"},
      {50.1234, "deg", "50.12 deg"},
      {-179.96, "deg", "-180 deg"},
      {1647.81, "m3", "1648 m3"},
      {0.001234, "A.m2", "0.001234 A.m2"},
      {0.000999, "", "9.99e-04"},
      {999949, "", "999900"},
      {999950, "", "1e+06"},
      {1e-7, "", "1e-07"},
  });
}

TEST(EngineeringText, NotANumberAndInfinitiesInThePlainUnit) {
  const double inf = std::numeric_limits<double>::infinity();
  expect_texts({
      {std::numeric_limits<double>::quiet_NaN(), "Hz", "nan Hz"},
      {-std::numeric_limits<double>::quiet_NaN(), "dB", "nan dB"},
      {inf, "W", "inf W"},
      {inf, "nW", "inf nW"},
      {-inf, "m", "-inf m"},
      {inf, "", "inf"},
  });
}

TEST(EngineeringText, NumberAndUnitApartForAligning) {
  const EngineeringText text = engineering_text(13.56e6, "Hz");
  EXPECT_EQ(text.number, "13.56");
  EXPECT_EQ(text.unit, "MHz");
  EXPECT_EQ(engineering_text(42, "").unit, "");
}

TEST(EngineeringText, UnitWidthHoldsEveryPrefix) {
  EXPECT_EQ(engineering_unit_width("Hz"), 3);
  EXPECT_EQ(engineering_unit_width("m"), 2);
  EXPECT_EQ(engineering_unit_width("nW"), 2);
  EXPECT_EQ(engineering_unit_width("dBuA/m"), 6);
  EXPECT_EQ(engineering_unit_width(""), 0);
}

}  // namespace
}  // namespace looprange::studies
