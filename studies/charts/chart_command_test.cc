// looprange-batch chart, run as a user runs it: each kind of chart comes
// out as an SVG that parses, with one polyline per curve (of as many
// points as were drawn), its axis labels, title and legend entries. (The
// transcripts check the PNG files and the refused options.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chart/svg_probe.h"

namespace looprange::studies {
namespace {

struct ChartCase {
  const char* name;
  std::string args;                // after "chart", before "--output"
  std::vector<int> curve_points;   // points of each curve, in drawing order
  std::vector<std::string> texts;  // shown somewhere on the chart
};

const std::string kRoad =
    " --field-limit 42 --ground medium-dry-ground --noise-environment rural"
    " --bandwidth 9k";

const ChartCase kCases[] = {
    {"GroundwaveReference",
     "groundwave",
     std::vector<int>(11, 175),
     {"Frequency (MHz)", "Field strength E (dBµV/m)",
      "Wet ground: σ 10 mS/m, εr 30"}},
    {"NoiseReferenceTitled",
     "noise --title 'Noise at the site'",
     std::vector<int>(5, 101),
     {"Frequency (MHz)", "Noise field (dBµV/m)", "Noise at the site",
      "quiet-rural"}},
    {"OneSweptInputWithItsRegimes",
     "sweep --sweep frequency:9k:30M:200:log --distance 10" + kRoad,
     {200},
     {"Frequency (MHz)", "Interference range (m)",
      "Interference range against frequency",
      // What the sweep keeps fixed, on two lines at this width.
      "field-limit 42 dBµA/m, distance 10 m, ground medium-dry-ground,",
      "noise-environment rural, bandwidth 9 kHz", "near field, 1/d³",
      "ground wave, 40 dB/decade"}},
    {"TwoSweptInputsACurveEach",
     "sweep --output-value E_int --sweep frequency:100k:10M:30:log"
     " --sweep bandwidth:1k:100k:3:log --field-limit 42"
     " --ground medium-dry-ground --noise-environment rural",
     {30, 30, 30},
     {"Frequency (MHz)", "Tolerated interference field (dBµV/m)",
      "bandwidth 1 kHz", "bandwidth 10 kHz", "bandwidth 100 kHz"}},
    {"ThirtyCurvesShareAColourBar",
     "sweep --sweep frequency:9k:30M:20:log --sweep distance:1:30:30"
     " --field-limit 42 --ground medium-dry-ground --noise-environment rural"
     " --bandwidth 9k",
     std::vector<int>(30, 20),
     {"Frequency (MHz)", "Interference range (km)",
      "Interference range against frequency, by measuring distance",
      "distance (m)", "0", "30", "near field, 1/d³",
      "ground wave, 40 dB/decade"}},
    // A named first input is a row of categories, in the order given.
    {"GroundsAsCategories",
     "sweep --sweep ground:sea-average-salinity,fresh-water,land-30ms,"
     "land-3ms,medium-dry-ground,dry-ground --sweep frequency:1M:10M:2:log"
     " --field-limit 42 --noise-environment rural --bandwidth 9k",
     {6, 6},
     {"Standard ground", "sea-average-salinity", "land-3ms", "dry-ground",
      "Interference range against standard ground, by frequency",
      "frequency 1 MHz", "frequency 10 MHz"}},
    // A named second input: a curve per name, each with its legend entry.
    {"ACurvePerEnvironment",
     "sweep --sweep frequency:100k:10M:20:log"
     " --sweep noise-environment:city,rural,quiet-rural --field-limit 42"
     " --ground land-3ms --bandwidth 9k",
     {20, 20, 20},
     {"Frequency (MHz)",
      "Interference range against frequency, by noise environment",
      "noise-environment city", "noise-environment rural",
      "noise-environment quiet-rural"}},
};

class ChartCommand : public ::testing::TestWithParam<ChartCase> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("batch_chart_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Runs looprange-batch chart ARGS --output NAME in the folder; the status.
  int run_chart(const std::string& args, const std::string& name) const {
    const std::string command = "cd '" + folder_.string() + "' && '" +
                                LOOPRANGE_BATCH + "' chart " + args +
                                " --output " + name + " >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string path(const std::string& name) const {
    return (folder_ / name).string();
  }

  std::filesystem::path folder_;
};

TEST_P(ChartCommand, SvgParsesWithItsCurvesAndLabels) {
  const ChartCase& c = GetParam();
  ASSERT_EQ(run_chart(c.args, "c.svg"), 0);
  bool xmllint_found = false;
  EXPECT_EQ(testing::xml_problems(path("c.svg"), &xmllint_found), "");

  const std::string svg = testing::read_file(path("c.svg"));
  // Frame, ticks, grid and legend samples take 5 points at most; dashes
  // (the extrapolated noise) are 2-point pieces; the colour bar is filled.
  std::vector<int> curves;
  for (const testing::SvgPolyline& line : testing::svg_polylines(svg))
    if (line.point_count > 5 && !line.filled)
      curves.push_back(line.point_count);
  EXPECT_EQ(curves, c.curve_points);

  const std::vector<std::string> texts = testing::svg_texts(svg);
  for (const std::string& text : c.texts)
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  if (!xmllint_found) GTEST_SKIP() << "xmllint not installed: XML unchecked";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartCommand, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

using ChartCommandRun = ChartCommand;

TEST_F(ChartCommandRun, EachRegimeHasOneColourAndMarkerOnEveryChart) {
  // All four regimes; ground wave alone; thirty curves with a colour bar.
  const std::string charts[] = {
      "sweep --sweep frequency:9k:30M:200:log --distance 10" + kRoad,
      "sweep --sweep frequency:10M:30M:20 --distance 10" + kRoad,
      kCases[4].args,
  };
  // Marker glyph -> its colour, over every chart.
  std::map<std::string, std::set<std::string>> colours;
  for (const std::string& args : charts) {
    ASSERT_EQ(run_chart(args, "c.svg"), 0) << args;
    for (const testing::SvgText& text :
         testing::svg_text_elements(testing::read_file(path("c.svg"))))
      if (text.text == "●" || text.text == "▲" || text.text == "■" ||
          text.text == "◆")
        colours[text.text].insert(text.fill);
  }
  ASSERT_EQ(colours.size(), 4u);
  for (const auto& [marker, fills] : colours)
    EXPECT_EQ(fills.size(), 1u) << marker;
  EXPECT_EQ(colours["●"], std::set<std::string>{"#D55E00"});  // near field
  EXPECT_EQ(colours["◆"], std::set<std::string>{"#E69F00"});  // ground wave
}

TEST_F(ChartCommandRun, SvgIsSizedInThePixelsAskedFor) {
  ASSERT_EQ(run_chart("noise --width 1000 --height 700", "c.svg"), 0);
  const std::string svg = testing::read_file(path("c.svg"));
  EXPECT_EQ(testing::svg_root_attribute(svg, "width"), "1000px");
  EXPECT_EQ(testing::svg_root_attribute(svg, "height"), "700px");
  EXPECT_EQ(testing::svg_root_attribute(svg, "viewBox"), "0 0 1000 700");
}

// The chart on standard output is the very chart the file gets, byte for
// byte, and nothing else goes with it.
TEST_F(ChartCommandRun, StandardOutputHoldsTheChartTheFileWouldHold) {
  for (const std::string format : {"svg", "png"}) {
    ASSERT_EQ(run_chart("noise --width 700", "c." + format), 0) << format;
    const std::string command = "cd '" + folder_.string() + "' && '" +
                                LOOPRANGE_BATCH +
                                "' chart noise --width 700 --output - "
                                "--format " +
                                format + " >out";
    ASSERT_EQ(std::system(command.c_str()), 0) << format;
    const std::string chart = testing::read_file(path("c." + format));
    EXPECT_FALSE(chart.empty()) << format;
    EXPECT_TRUE(testing::read_file(path("out")) == chart) << format;
  }
}

}  // namespace
}  // namespace looprange::studies
