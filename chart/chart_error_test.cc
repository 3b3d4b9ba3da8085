#include "chart/chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "chart/chart_test_support.h"

namespace looprange {
namespace {

namespace fs = std::filesystem;
using testing::ChartFileTest;
using testing::ramp;
using testing::three_curves;

struct FileErrorCase {
  const char* name;
  std::string path;
  const char* message;
};

void PrintTo(const FileErrorCase& c, std::ostream* out) { *out << c.name; }

class ChartFileErrorTest : public ChartFileTest,
                           public ::testing::WithParamInterface<FileErrorCase> {
};

TEST_P(ChartFileErrorTest, ThrowsClearMessage) {
  const std::string& target = GetParam().path;
  try {
    render_chart(three_curves(), target, 900, 600);
    FAIL() << "no ChartError for " << target;
  } catch (const ChartError& e) {
    EXPECT_EQ(e.message, GetParam().message);
  }
}

// Tests run as root, so "unwritable" means a missing folder or /proc.
INSTANTIATE_TEST_SUITE_P(
    Paths, ChartFileErrorTest,
    ::testing::Values(
        FileErrorCase{"UnknownExtension", "chart.gif",
                      "unknown chart format '.gif': use .svg or .png"},
        FileErrorCase{"NoExtension", "chart",
                      "cannot tell the chart format of 'chart': name it .svg "
                      "or .png"},
        FileErrorCase{"MissingFolder", "/no/such/folder/chart.png",
                      "cannot write /no/such/folder/chart.png: No such file "
                      "or directory"},
        FileErrorCase{"ProcFilesystem", "/proc/chart.svg",
                      "cannot write /proc/chart.svg: No such file or "
                      "directory"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DataErrorCase {
  const char* name;
  void (*spoil)(Chart&);
  const char* message;
};

void PrintTo(const DataErrorCase& c, std::ostream* out) { *out << c.name; }

class ChartDataErrorTest : public ChartFileTest,
                           public ::testing::WithParamInterface<DataErrorCase> {
};

TEST_P(ChartDataErrorTest, ThrowsAndLeavesNoFile) {
  Chart chart = three_curves();
  GetParam().spoil(chart);
  try {
    render_chart(chart, path("bad.svg"), 900, 600);
    FAIL() << "no ChartError";
  } catch (const ChartError& e) {
    EXPECT_EQ(e.message, GetParam().message);
  }
  EXPECT_FALSE(fs::exists(path("bad.svg")));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Data, ChartDataErrorTest,
    ::testing::Values(
        DataErrorCase{"NoSeries", [](Chart& c) { c.series.clear(); },
                      "the chart has no data to draw"},
        DataErrorCase{"EmptySeries",
                      [](Chart& c) {
                        c.series[1].x.clear();
                        c.series[1].y.clear();
                      },
                      "series 'second' has no points"},
        DataErrorCase{"UnequalLengths",
                      [](Chart& c) { c.series[0].y.pop_back(); },
                      "series 'first' has 17 x values but 16 y values"},
        DataErrorCase{"NotFinite",
                      [](Chart& c) {
                        c.series[2].label.clear();
                        c.series[2].y[3] = kNaN;
                      },
                      "series 3, point 4: y = nan is not a finite number"},
        DataErrorCase{"ZeroOnLogAxis",
                      [](Chart& c) {
                        c.log_x = true;
                        c.series[0].x[0] = 0.0;
                      },
                      "series 'first', point 1: x = 0 cannot go on a "
                      "logarithmic x axis"},
        DataErrorCase{"SpanOverflows",
                      [](Chart& c) {
                        c.series[0].y[0] = -1e308;
                        c.series[0].y[1] = 1e308;
                      },
                      "the y values span too wide a range to draw (-1e+308 "
                      "to 1e+308)"},
        DataErrorCase{"XSpanReversed",
                      [](Chart& c) {
                        c.x_span = {{5.0, 1.0}};
                      },
                      "the x span runs from 5 down to 1"},
        DataErrorCase{"XSpanZeroOnLogAxis",
                      [](Chart& c) {
                        c.log_x = true;
                        c.x_span = {{0.0, 10.0}};
                      },
                      "the x span, point 1: x = 0 cannot go on a logarithmic "
                      "x axis"},
        // x runs 1 to 31: 30 is the first past 30 categories (0 to 29).
        DataErrorCase{"XPastTheLastCategory",
                      [](Chart& c) { c.x_categories.assign(30, "name"); },
                      "series 'third' has x 30, which is no category's "
                      "position (0 to 29)"},
        DataErrorCase{"XBetweenCategories",
                      [](Chart& c) {
                        c.x_categories.assign(31, "name");
                        c.series[1].x[4] = 4.5;
                      },
                      "series 'second' has x 4.5, which is no category's "
                      "position (0 to 30)"},
        DataErrorCase{"CategoriesOnALogAxis",
                      [](Chart& c) {
                        c.x_categories.assign(31, "name");
                        c.log_x = true;
                      },
                      "an x axis of categories is neither logarithmic nor "
                      "spanned"},
        DataErrorCase{"CategoryPerPointMissing",
                      [](Chart& c) {
                        c.category_names = {"a"};
                        c.series[0].categories = {0};
                      },
                      "series 'first' has 17 points but categories for 1"},
        DataErrorCase{"CategoryWithoutName",
                      [](Chart& c) {
                        c.category_names = {"a"};
                        c.series[0].categories.assign(17, 0);
                        c.series[0].categories[2] = 1;
                      },
                      "series 'first', point 3: category 1 has no name (1 "
                      "category names given)"},
        DataErrorCase{"TooManyCurves",
                      [](Chart& c) {
                        c.curve_quantity = CurveQuantity{"n", false};
                        c.series.resize(kMostChartCurves + 1, c.series[0]);
                      },
                      "the chart has 1001 curves; at most 1000 can be drawn"},
        DataErrorCase{"TooManyPoints",
                      [](Chart& c) {
                        // Points of all curves together count.
                        c.series.resize(2);
                        c.series[0].x.assign(kMostChartPoints / 2, 1.0);
                        c.series[0].y = c.series[0].x;
                        c.series[1].x.assign(kMostChartPoints / 2 + 1, 1.0);
                        c.series[1].y = c.series[1].x;
                      },
                      "the chart has 1000001 points; at most 1000000 can be "
                      "drawn"},
        DataErrorCase{"CurveQuantityNotFinite",
                      [](Chart& c) {
                        c.curve_quantity = CurveQuantity{"distance (m)", false};
                        c.series[1].quantity_value = kNaN;
                      },
                      "series 'second': distance (m) = nan is not a "
                      "finite number"},
        // PLplot's SVG driver writes past its buffer beyond some 1025
        // characters of a text, '#' doubled: the bound is ours.
        DataErrorCase{"TitleTooLong",
                      [](Chart& c) { c.title.assign(1026, 'a'); },
                      "the title is 1026 characters long (a '#' counting as "
                      "two); at most 1000 can be drawn"},
        DataErrorCase{"HashesCountTwice",
                      [](Chart& c) { c.y_label.assign(501, '#'); },
                      "the y label is 1002 characters long (a '#' counting "
                      "as two); at most 1000 can be drawn"},
        DataErrorCase{"LegendLabelTooLong",
                      [](Chart& c) { c.series[1].label.assign(1001, 'x'); },
                      "the label of series 2 is 1001 characters long (a '#' "
                      "counting as two); at most 1000 can be drawn"},
        DataErrorCase{"TitleNotUtf8", [](Chart& c) { c.title = "loop \xff"; },
                      "the title is not UTF-8 text (byte 6 starts no "
                      "character)"},
        DataErrorCase{"SubtitleNotUtf8", [](Chart& c) { c.subtitle = "\xc3("; },
                      "the subtitle is not UTF-8 text (byte 1 starts no "
                      "character)"},
        DataErrorCase{
            "CurveQuantityZeroOnLogBar",
            [](Chart& c) {
              c.curve_quantity = CurveQuantity{"bandwidth (Hz)", true};
              c.series[0].quantity_value = 1e3;
              c.series[1].quantity_value = 0.0;
            },
            "series 'second': bandwidth (Hz) = 0 cannot go on "
            "a logarithmic colour bar"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message of the ChartError that rendering `chart` throws; "" if none.
std::string render_error(const Chart& chart, const std::string& path,
                         int width_px, int height_px) {
  try {
    render_chart(chart, path, width_px, height_px);
  } catch (const ChartError& e) {
    return e.message;
  }
  return "";
}

TEST_F(ChartFileTest, LegendTooWideSaysTheWidthThatHasRoom) {
  Chart wide = three_curves();
  // Too wide beside the plot, and below it, across a page this wide.
  wide.series[0].label.assign(100, 'w');
  const std::string message = render_error(wide, path("c.png"), 900, 600);
  const std::string advice =
      "the legend is too wide for the chart: make it at least ";
  ASSERT_EQ(message.substr(0, advice.size()), advice) << message;
  EXPECT_FALSE(fs::exists(path("c.png")));
  const int least_px = std::stoi(message.substr(advice.size()));
  EXPECT_EQ(message, advice + std::to_string(least_px) + " pixels wide");
  EXPECT_EQ(render_error(wide, path("c.png"), least_px, 600), "");
  EXPECT_NE(render_error(wide, path("c.png"), least_px - 1, 600), "");

  // Wider than any chart of that height: only shorter labels help.
  wide.series[0].label.assign(kMostChartTextChars, 'w');
  EXPECT_EQ(render_error(wide, path("c.png"), 900, 2000),
            "the legend is too wide for the chart: shorten the series labels");
}

TEST_F(ChartFileTest, LegendWithTooManyEntriesIsAnErrorAndLeavesNoFile) {
  // Curves of no common quantity, so no colour bar can stand in for them.
  Chart tall = three_curves();
  for (int i = 0; i < 30; ++i)
    tall.series.push_back(ramp("extra " + std::to_string(i), 5, i));
  EXPECT_EQ(render_error(tall, path("c.png"), 900, 600),
            "the legend has too many entries (33) for the chart: at most 17 "
            "fit beside it");
  EXPECT_FALSE(fs::exists(path("c.png")));
}

TEST_F(ChartFileTest, RejectsSizesOutsideTheUsefulRange) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{199, 600}, Size{900, 0}, Size{20001, 600}}) {
    try {
      render_chart(three_curves(), path("c.svg"), size.width, size.height);
      ADD_FAILURE() << size.width << "x" << size.height << " accepted";
    } catch (const ChartError& e) {
      EXPECT_EQ(e.message,
                "chart size " + std::to_string(size.width) + "x" +
                    std::to_string(size.height) +
                    " is out of range: each side must be 200 to 20000 "
                    "pixels");
    }
  }
}

}  // namespace
}  // namespace looprange
