#include "chart/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "chart/chart_style.h"
#include "chart/chart_test_support.h"
#include "chart/svg_probe.h"

namespace looprange {
namespace {

using testing::ChartFileTest;
using testing::read_file;
using testing::svg_polylines;
using testing::svg_texts;
using testing::three_curves;

std::string hex_colour(int cmap0_index) {
  const Rgb c =
      kPalette[static_cast<std::size_t>(cmap0_index - kFirstPaletteColour)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

bool is_palette_colour(const std::string& stroke) {
  for (std::size_t slot = 0; slot < kPalette.size(); ++slot)
    if (stroke == hex_colour(palette_colour(slot))) return true;
  return false;
}

bool has_text(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST_F(ChartFileTest, SvgIsWellFormedWithOneColouredPolylinePerCurve) {
  const Chart chart = three_curves();
  render_chart(chart, path("c.svg"), 900, 600);

  bool xmllint_found = false;
  EXPECT_EQ(testing::xml_problems(path("c.svg"), &xmllint_found), "");

  std::multiset<int> lengths;
  std::set<std::string> strokes;
  for (const auto& line : svg_polylines(read_file(path("c.svg"))))
    if (is_palette_colour(line.stroke) && line.point_count > 2) {
      lengths.insert(line.point_count);
      strokes.insert(line.stroke);
    }
  EXPECT_EQ(lengths, (std::multiset<int>{17, 23, 31}));
  EXPECT_EQ(strokes,
            (std::set<std::string>{hex_colour(series_colour(chart, 0)),
                                   hex_colour(series_colour(chart, 1)),
                                   hex_colour(series_colour(chart, 2))}));
  if (!xmllint_found) GTEST_SKIP() << "xmllint not installed: XML unchecked";
}

TEST_F(ChartFileTest, SvgCarriesLabelsTitleAndLegendAsText) {
  render_chart(three_curves(), path("c.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("c.svg")));
  // '#' is PLplot's escape character and must come out as itself.
  for (const char* expected :
       {"Frequency (MHz)", "Field (dBµV/m)", "Range # of loops", "ground: wet",
        "first", "second", "third"})
    EXPECT_TRUE(has_text(texts, expected)) << expected;
}

TEST_F(ChartFileTest,
       DashedCurveIsDrawnInPiecesAndUnlabelledOneLeftOutOfLegend) {
  Chart chart = three_curves();
  chart.series[2].line = LineStyle::dashed;
  chart.series[2].label.clear();
  render_chart(chart, path("c.svg"), 900, 600);
  const std::string svg = read_file(path("c.svg"));

  int dashes = 0;
  bool dashed_whole = false;
  for (const auto& line : svg_polylines(svg))
    if (line.stroke == hex_colour(series_colour(chart, 2))) {
      ++dashes;
      dashed_whole = dashed_whole || line.point_count == 31;
    }
  EXPECT_FALSE(dashed_whole);
  EXPECT_GT(dashes, 10);
  EXPECT_FALSE(has_text(svg_texts(svg), "third"));
}

TEST_F(ChartFileTest, LogAxisIsLabelledWithPlainPowersOfTen) {
  Chart chart;
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Range (m)";
  chart.log_x = chart.log_y = true;
  chart.series = {{"range",
                   {0.01, 0.1, 1.0, 30.0},
                   {20.0, 150.0, 900.0, 5e3},
                   LineStyle::solid,
                   std::nullopt,
                   {}}};
  render_chart(chart, path("log.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("log.svg")));
  for (const char* tick : {"0.01", "0.1", "1", "10", "100", "1000"})
    EXPECT_TRUE(has_text(texts, tick)) << tick;
}

TEST_F(ChartFileTest, CategoriesGetAMarkerPerPointAndALegendEntryEach) {
  Chart chart = three_curves();
  chart.series.resize(1);  // 17 points
  chart.category_names = {"near field", "ground wave"};
  for (std::size_t i = 0; i < 17; ++i)
    chart.series[0].categories.push_back(i < 5 ? 0 : 1);
  render_chart(chart, path("cat.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("cat.svg")));

  const auto count = [&](const char* marker) {
    return std::count(texts.begin(), texts.end(), marker);
  };
  // One marker per point in its category, plus one in the legend.
  EXPECT_EQ(count(category_marker(0)), 5 + 1);
  EXPECT_EQ(count(category_marker(1)), 12 + 1);
  EXPECT_TRUE(has_text(texts, "near field"));
  EXPECT_TRUE(has_text(texts, "ground wave"));
  EXPECT_NE(category_colour(chart, 0), series_colour(chart, 0));
}

TEST_F(ChartFileTest, DenseCategoriesAreThinnedSoTheLineShowsBetween) {
  Chart chart;
  chart.series = {testing::ramp("", 400, 0.0)};
  chart.category_names = {"near", "far"};
  for (std::size_t i = 0; i < 400; ++i)
    chart.series[0].categories.push_back(i < 300 ? 0 : 1);
  render_chart(chart, path("dense.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("dense.svg")));
  const auto count = [&](std::size_t category) {
    return std::count(texts.begin(), texts.end(), category_marker(category));
  };
  // Some 40 markers fit along the line at 1.5 characters apart; each
  // category keeps the ends of its run, plus one in the legend.
  EXPECT_GT(count(0), 10);
  EXPECT_LT(count(0) + count(1), 80);
  EXPECT_GE(count(1), 3);
}

TEST_F(ChartFileTest, LegendBoxStaysOnThePage) {
  // PLplot's own box would run past the right edge: it measures SVG text
  // much wider than it shows.
  Chart chart = three_curves();
  chart.series[0].label = "Sea water, average salinity: σ 5 S/m, εr 70";
  render_chart(chart, path("legend.svg"), 900, 600);
  for (const auto& line : svg_polylines(read_file(path("legend.svg"))))
    EXPECT_LT(line.right, 900.0 - 5.0) << line.stroke;
}

TEST_F(ChartFileTest, PngHasSignatureAndRequestedSize) {
  render_chart(three_curves(), path("c.PNG"), 640, 480);
  const std::string png = read_file(path("c.PNG"));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const auto be32 = [&](std::size_t at) {
    unsigned long v = 0;
    for (std::size_t i = 0; i < 4; ++i)
      v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 640u);
  EXPECT_EQ(be32(20), 480u);
}

TEST_F(ChartFileTest, RenderingPrintsNothing) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  render_chart(three_curves(), path("quiet.svg"), 900, 600);
  render_chart(three_curves(), path("quiet.png"), 900, 600);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ChartFileTest, OverwritesAnEarlierChart) {
  render_chart(three_curves(), path("c.svg"), 900, 600);
  Chart other = three_curves();
  other.x_label = "Distance (m)";
  render_chart(other, path("c.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("c.svg")));
  EXPECT_TRUE(has_text(texts, "Distance (m)"));
  EXPECT_FALSE(has_text(texts, "Frequency (MHz)"));
}

}  // namespace
}  // namespace looprange
