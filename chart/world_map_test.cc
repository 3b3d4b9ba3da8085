#include "chart/world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "chart/chart.h"
#include "chart/chart_test_support.h"
#include "chart/colour_map.h"
#include "chart/svg_probe.h"

namespace looprange {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using testing::ChartFileTest;
using testing::read_file;

std::string hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// The value is the latitude: six bands of 30 degrees, stripes from pole to
// pole.
WorldMap latitude_map() {
  WorldMap map;
  map.title = "Latitude # map";
  map.subtitle = "stripes";
  map.value_label = "Latitude (deg)";
  map.columns = 37;
  map.rows = 19;
  for (int i = 0; i < map.columns; ++i)
    for (int j = 0; j < map.rows; ++j) map.values.push_back(-90.0 + 10.0 * j);
  map.contour_step = 30.0;
  return map;
}

TEST_F(ChartFileTest, WorldMapFillsEachBandDrawsCoastsAndLabels) {
  render_world_map(latitude_map(), path("m.svg"), 1200, 700);
  bool xmllint_found = false;
  EXPECT_EQ(testing::xml_problems(path("m.svg"), &xmllint_found), "");
  const std::string svg = read_file(path("m.svg"));

  std::set<std::string> fills;
  int ink_lines = 0;
  for (const auto& line : testing::svg_polylines(svg)) {
    if (line.filled) fills.insert(line.stroke);
    if (!line.filled && line.stroke == "#000000" && line.point_count >= 10)
      ++ink_lines;
  }
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(fills.count(hex(colour_map((k + 0.5) / 6)))) << "band " << k;
  // Coastlines are hundreds of long black strokes; frame and ticks are
  // short ones.
  EXPECT_GT(ink_lines, 100) << ink_lines;

  const std::vector<std::string> texts = testing::svg_texts(svg);
  for (const char* t : {"Latitude # map", "stripes", "Latitude (deg)", "180°",
                        "120°W", "0°", "60°E", "90°S", "30°N", "-90", "90"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST_F(ChartFileTest, WorldMapRefusesBadGridsWithoutLeavingAFile) {
  struct Case {
    const char* name;
    void (*spoil)(WorldMap&);
    const char* message;
  };
  const Case cases[] = {
      {"one column", [](WorldMap& m) { m.columns = 1; },
       "a map grid needs 2 to 3601 columns and 2 to 1801 rows, not 1 by 19"},
      {"too many rows", [](WorldMap& m) { m.rows = 1802; },
       "a map grid needs 2 to 3601 columns and 2 to 1801 rows, not 37 by "
       "1802"},
      {"values short", [](WorldMap& m) { m.values.pop_back(); },
       "the map has 702 values for a grid of 703"},
      {"not finite", [](WorldMap& m) { m.values[5] = nan; },
       "map value 5 is not finite"},
      {"zero step", [](WorldMap& m) { m.contour_step = 0.0; },
       "the contour step of a map must be a positive number"},
      {"NaN step", [](WorldMap& m) { m.contour_step = nan; },
       "the contour step of a map must be a positive number"},
      // The count of bands is refused while a double: beyond an int it
      // would be undefined as one.
      {"too many bands", [](WorldMap& m) { m.contour_step = 4.0; },
       "the map's values span -90 to 90: more than 40 bands of colour 4 "
       "apart"},
      {"a value far out", [](WorldMap& m) { m.values[5] = 7.56e98; },
       "the map's values span -90 to 7.56e+98: more than 40 bands of "
       "colour 30 apart"},
      {"the span overflows",
       [](WorldMap& m) {
         m.values[0] = -1.7e308;
         m.values[1] = 1.7e308;
       },
       "the map's values span -1.7e+308 to 1.7e+308: more than 40 bands of "
       "colour 30 apart"},
      {"the edges overflow",
       [](WorldMap& m) {
         std::fill(m.values.begin(), m.values.end(), 1e300);
         m.contour_step = 1e-10;
       },
       "the map's values span 1e+300 to 1e+300: more than 40 bands of "
       "colour 1e-10 apart"},
  };
  for (const Case& c : cases) {
    WorldMap map = latitude_map();
    c.spoil(map);
    try {
      render_world_map(map, path("m.png"), 900, 600);
      ADD_FAILURE() << "drawn: " << c.name;
    } catch (const ChartError& e) {
      EXPECT_EQ(e.message, c.message) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(path("m.png"))) << c.name;
  }
}

// A flat field is one band, and no contour line.
TEST_F(ChartFileTest, WorldMapOfAConstantIsOneBand) {
  WorldMap map = latitude_map();
  std::fill(map.values.begin(), map.values.end(), 42.0);
  map.contour_step = 5.0;
  render_world_map(map, path("flat.svg"), 900, 500);
  std::set<std::string> fills;
  for (const auto& line : testing::svg_polylines(read_file(path("flat.svg"))))
    if (line.filled) fills.insert(line.stroke);
  EXPECT_TRUE(fills.count(hex(colour_map(0.5))));
}

}  // namespace
}  // namespace looprange
