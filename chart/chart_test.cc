#include "chart/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_style.h"
#include "chart/chart_test_support.h"
#include "chart/colour_map.h"
#include "chart/svg_probe.h"

namespace looprange {
namespace {

using testing::ChartFileTest;
using testing::read_file;
using testing::svg_polylines;
using testing::svg_texts;
using testing::three_curves;

std::string hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

std::string hex_colour(int cmap0_index) { return hex(cmap0_rgb(cmap0_index)); }

bool is_palette_colour(const std::string& stroke) {
  for (Rgb c : kPalette)
    if (stroke == hex(c)) return true;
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

// A subtitle too long for the page is broken after its commas, each line a
// text of its own; one that fits stays one line.
TEST_F(ChartFileTest, LongSubtitleIsBrokenIntoLinesAfterItsCommas) {
  Chart chart = three_curves();
  std::vector<std::string> parts;
  for (int i = 0; i < 12; ++i)
    parts.push_back("input-" + std::to_string(i) + " " + std::to_string(i) +
                    " kHz");
  std::string subtitle;
  for (const std::string& part : parts)
    subtitle += (subtitle.empty() ? "" : ", ") + part;
  chart.subtitle = subtitle;
  render_chart(chart, path("narrow.svg"), 600, 600);
  std::vector<std::string> lines;
  for (const std::string& text : svg_texts(read_file(path("narrow.svg"))))
    if (text.starts_with("input-")) lines.push_back(text);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines)
    joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, subtitle);

  chart.subtitle = "input-1 1 kHz, input-2 2 kHz";
  render_chart(chart, path("wide.svg"), 1200, 600);
  EXPECT_TRUE(has_text(svg_texts(read_file(path("wide.svg"))),
                       "input-1 1 kHz, input-2 2 kHz"));
}

// The longest texts PLplot is handed: a title of 1000 characters, or of
// 500 '#', which it takes doubled; and a subtitle holding a path of 20
// sections of 60 characters, on the widest page for its height, which
// would give it a line of some 1200.
TEST_F(ChartFileTest, LongestTextsAreDrawnAndALongPathIsBrokenAtItsCommas) {
  Chart chart = three_curves();
  for (const std::string& title :
       {std::string(1000, 'a'), std::string(500, '#')}) {
    chart.title = title;
    render_chart(chart, path("title.svg"), 900, 600);
    EXPECT_TRUE(has_text(svg_texts(read_file(path("title.svg"))),
                         title.substr(0, 1000)));
  }
  std::string sections;
  for (int k = 0; k < 20; ++k)
    sections += std::string(k ? "," : "") +
                "0.0012345678901234567/15.123456789012345:12345.678901234567";
  chart.title = "Range";
  chart.subtitle = "frequency 1 MHz, path " + sections + ", bandwidth 9 kHz";
  render_chart(chart, path("path.svg"), kMaxChartSide_px, 600);
  std::vector<std::string> lines;
  for (const std::string& text : svg_texts(read_file(path("path.svg"))))
    if (text.find("12345.678901234567") != std::string::npos)
      lines.push_back(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LE(lines[0].size(), 1000u);
  EXPECT_LE(lines[1].size(), 1000u);
  // Broken after a section's comma, where no blank stood.
  EXPECT_EQ(lines[0].back(), ',');
  EXPECT_EQ(lines[0] + lines[1], chart.subtitle);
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
  ChartSeries range;
  range.label = "range";
  range.x = {0.01, 0.1, 1.0, 30.0};
  range.y = {20.0, 150.0, 900.0, 5e3};
  chart.series = {range};
  render_chart(chart, path("log.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("log.svg")));
  for (const char* tick : {"0.01", "0.1", "1", "10", "100", "1000"})
    EXPECT_TRUE(has_text(texts, tick)) << tick;
}

// A fixed x span widens the axis beyond data that stop short of it.
TEST_F(ChartFileTest, XSpanWidensTheAxisBeyondTheData) {
  Chart chart;
  chart.x_label = "Distance (km)";
  chart.y_label = "E (dBµV/m)";
  chart.log_x = true;
  ChartSeries field;
  field.label = "field";
  field.x = {1.0, 10.0, 300.0};
  field.y = {100.0, 60.0, -40.0};
  chart.series = {field};
  render_chart(chart, path("data.svg"), 900, 600);
  EXPECT_FALSE(has_text(svg_texts(read_file(path("data.svg"))), "10000"));
  chart.x_span = {{1.0, 1e4}};
  render_chart(chart, path("span.svg"), 900, 600);
  const auto texts = svg_texts(read_file(path("span.svg")));
  for (const char* tick : {"1", "10", "100", "1000", "10000"})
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

// `count` curves of 12 points for distances 1 m, 2 m ... as a sweep gives
// them, the regimes marking their points.
Chart curves_by_distance(std::size_t count) {
  Chart chart = three_curves();
  chart.series.clear();
  chart.curve_quantity = CurveQuantity{"distance (m)", false};
  chart.category_names = {"near", "transition", "far", "ground"};
  for (std::size_t i = 0; i < count; ++i) {
    ChartSeries s =
        testing::ramp("distance " + std::to_string(i + 1) + " m", 12, 3.0 * i);
    s.quantity_value = 1.0 + i;
    for (std::size_t p = 0; p < 12; ++p) s.categories.push_back(p / 3);
    chart.series.push_back(std::move(s));
  }
  return chart;
}

// The strokes of the curves (polylines of 12 points), in drawing order.
std::vector<std::string> curve_strokes(const std::string& svg) {
  std::vector<std::string> strokes;
  for (const auto& line : svg_polylines(svg))
    if (line.point_count == 12 && !line.filled) strokes.push_back(line.stroke);
  return strokes;
}

TEST_F(ChartFileTest, ManyCurvesAreColouredAlongTheMapWithOneColourBar) {
  const Chart chart = curves_by_distance(30);
  render_chart(chart, path("many.svg"), 1200, 800);
  bool xmllint_found = false;
  EXPECT_EQ(testing::xml_problems(path("many.svg"), &xmllint_found), "");
  const std::string svg = read_file(path("many.svg"));

  // Distances 1 to 30 m on a bar from 0 to 30 m.
  const std::vector<std::string> strokes = curve_strokes(svg);
  ASSERT_EQ(strokes.size(), 30u);
  EXPECT_EQ(strokes.front(), hex(colour_map(1.0 / 30.0)));
  EXPECT_EQ(strokes.back(), hex(colour_map(1.0)));
  EXPECT_EQ(std::set<std::string>(strokes.begin(), strokes.end()).size(), 30u);

  const auto texts = svg_texts(svg);
  for (const char* expected : {"distance (m)", "0", "30", "near", "ground"})
    EXPECT_TRUE(has_text(texts, expected)) << expected;
  EXPECT_FALSE(has_text(texts, "distance 1 m"));  // no legend entry per curve
  if (!xmllint_found) GTEST_SKIP() << "xmllint not installed: XML unchecked";
}

TEST_F(ChartFileTest, FewCurvesKeepALegendThatFitsAtAnySize) {
  const Chart chart = curves_by_distance(kMostLegendCurves);
  struct Size {
    int width, height;
  };
  // Text scales with the narrower of the two sides: the page is never
  // fewer than 40 characters tall, and then as wide as asked.
  for (const Size size :
       {Size{200, 200}, Size{20000, 200}, Size{200, 20000}, Size{1200, 800}}) {
    render_chart(chart, path("few.svg"), size.width, size.height);
    const std::string svg = read_file(path("few.svg"));
    const std::vector<std::string> strokes = curve_strokes(svg);
    // A palette colour each, none shared with a category's markers.
    EXPECT_EQ(std::set<std::string>(strokes.begin(), strokes.end()).size(),
              kMostLegendCurves)
        << size.width << "x" << size.height;
    for (const std::string& stroke : strokes) {
      EXPECT_TRUE(is_palette_colour(stroke));
      for (const CategoryStyle& style : kCategoryStyles)
        EXPECT_NE(stroke, hex(style.colour));
    }
    const auto texts = svg_texts(svg);
    EXPECT_TRUE(has_text(texts, "distance 8 m"));
    EXPECT_FALSE(has_text(texts, "distance (m)"));
  }
}

TEST_F(ChartFileTest, ACategoryLooksTheSameWhateverElseIsOnTheChart) {
  // Category 2 alone on one curve; beside the others on three curves; on
  // thirty curves that share a colour bar.
  Chart alone = three_curves();
  alone.series.resize(1);
  alone.category_names = {"a", "b", "c", "d"};
  alone.series[0].categories.assign(17, 2);
  const Chart three = curves_by_distance(3);
  const Chart many = curves_by_distance(30);
  for (const Chart* chart : {&std::as_const(alone), &three, &many}) {
    render_chart(*chart, path("c.svg"), 900, 600);
    int markers = 0;
    for (const auto& text :
         testing::svg_text_elements(read_file(path("c.svg"))))
      if (text.text == "■") {
        ++markers;
        EXPECT_EQ(text.fill, hex(kCategoryStyles[2].colour));
      }
    EXPECT_GT(markers, 1) << chart->series.size() << " curves";
  }
  EXPECT_EQ(category_marker(2), std::string("■"));
}

TEST_F(ChartFileTest, SvgSizeIsInThePixelsAskedFor) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1200, 800}, Size{201, 777}, Size{20000, 200}}) {
    render_chart(three_curves(), path("c.svg"), size.width, size.height);
    const std::string svg = read_file(path("c.svg"));
    const std::string w = std::to_string(size.width);
    const std::string h = std::to_string(size.height);
    EXPECT_EQ(testing::svg_root_attribute(svg, "width"), w + "px");
    EXPECT_EQ(testing::svg_root_attribute(svg, "height"), h + "px");
    EXPECT_EQ(testing::svg_root_attribute(svg, "viewBox"),
              "0 0 " + w + " " + h);
    bool xmllint_found = false;
    EXPECT_EQ(testing::xml_problems(path("c.svg"), &xmllint_found), "");
  }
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
