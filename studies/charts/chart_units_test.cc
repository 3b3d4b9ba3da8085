#include "studies/charts/chart_units.h"

#include <gtest/gtest.h>

namespace looprange::studies {
namespace {

TEST(ChartUnit, PrefixesFrequenciesAndConductivitiesBySize) {
  struct Case {
    const char* unit;
    double largest;
    const char* text;
    double scale;
  };
  const Case cases[] = {
      {"Hz", 999, "Hz", 1},        {"Hz", 1e3, "kHz", 1e3},
      {"Hz", 999e3, "kHz", 1e3},   {"Hz", 30e6, "MHz", 1e6},
      {"Hz", -2e6, "MHz", 1e6},    {"Hz", 0, "Hz", 1},
      {"S/m", 0.5, "mS/m", 1e-3},  {"S/m", 1e-9, "mS/m", 1e-3},
      {"S/m", 1, "S/m", 1},        {"S/m", 5, "S/m", 1},
      {"nW", 1e6, "nW", 1},        {"A/m", 1e-6, "A/m", 1},
      {"m", 9999, "m", 1},         {"m", 1e4, "km", 1e3},
      {"m", 5e4, "km", 1e3},       {"dBuV/m", 120, "dBµV/m", 1},
      {"dBuA/m", 42, "dBµA/m", 1}, {"A.m2", 1, "A·m²", 1},
      {"m3", 1, "m³", 1},          {"", 30, "", 1},
  };
  for (const Case& c : cases) {
    const ChartUnit unit = chart_unit(c.unit, c.largest);
    EXPECT_EQ(unit.text, c.text) << c.unit << " up to " << c.largest;
    EXPECT_EQ(unit.scale, c.scale) << c.unit << " up to " << c.largest;
  }
}

TEST(ChartUnit, LabelsAndValuesReadAsInAReport) {
  EXPECT_EQ(axis_label("Frequency", chart_unit("Hz", 30e6)), "Frequency (MHz)");
  EXPECT_EQ(axis_label("Relative permittivity", chart_unit("", 80)),
            "Relative permittivity");
  EXPECT_EQ(value_with_unit(9e3, "Hz"), "9 kHz");
  EXPECT_EQ(value_with_unit(13.56e6, "Hz"), "13.56 MHz");
  EXPECT_EQ(value_with_unit(16.5, "m"), "16.5 m");
  EXPECT_EQ(value_with_unit(0.01, "S/m"), "10 mS/m");
  EXPECT_EQ(value_with_unit(-3.5, "dBuV/m"), "-3.5 dBµV/m");
  EXPECT_EQ(value_with_unit(30, ""), "30");
}

}  // namespace
}  // namespace looprange::studies
