// Test support shared by the chart rendering and error tests: a scratch
// folder per test and a small chart whose curves are easy to find again.
#ifndef LOOPRANGE_CHART_CHART_TEST_SUPPORT_H_
#define LOOPRANGE_CHART_CHART_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chart/chart.h"

namespace looprange::testing {

// A fresh folder per test, removed afterwards.
class ChartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("chart_test_") + info->test_suite_name() + "_" +
               info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string path(const std::string& name) const {
    return (folder_ / name).string();
  }
  std::filesystem::path folder_;
};

inline ChartSeries ramp(const std::string& label, int points, double offset) {
  ChartSeries s;
  s.label = label;
  for (int i = 0; i < points; ++i) {
    s.x.push_back(1.0 + i);
    s.y.push_back(offset + 0.5 * i);
  }
  return s;
}

// Three solid curves of different lengths, so each data polyline can be
// told apart. Frame, grid and legend box are drawn in non-palette colours,
// legend samples as 2-point polylines.
inline Chart three_curves() {
  Chart chart;
  chart.title = "Range # of loops";
  chart.subtitle = "ground: wet";
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Field (dBµV/m)";
  chart.series = {ramp("first", 17, 0.0), ramp("second", 23, 1.0),
                  ramp("third", 31, 2.0)};
  return chart;
}

}  // namespace looprange::testing

#endif  // LOOPRANGE_CHART_CHART_TEST_SUPPORT_H_
