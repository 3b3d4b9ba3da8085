#include "chart/marker_thinning.h"

#include <gtest/gtest.h>

#include <string>

namespace looprange {
namespace {

// Points along a line, `step` character heights apart.
std::vector<PagePoint> along(std::size_t count, double step) {
  std::vector<PagePoint> points;
  for (std::size_t i = 0; i < count; ++i)
    points.push_back({i * step * 0.6, i * step * 0.8});  // 3-4-5
  return points;
}

std::string pattern(const std::vector<bool>& draw) {
  std::string text;
  for (bool d : draw) text += d ? 'x' : '.';
  return text;
}

TEST(MarkersToDraw, KeepsSpacingAndTheEndsOfEachCategoryRun) {
  struct Case {
    const char* what;
    std::vector<PagePoint> points;
    std::vector<std::size_t> categories;
    const char* expected;
  };
  const Case cases[] = {
      {"sparse points keep every marker", along(4, 2.0), {0, 0, 0, 0}, "xxxx"},
      {"dense points keep every third, and the last in place of the one "
       "crowding it",
       along(8, 0.5),
       {0, 0, 0, 0, 0, 0, 0, 0},
       "x..x...x"},
      {"a run's first and last are kept however close",
       along(8, 0.5),
       {0, 0, 1, 1, 1, 0, 0, 0},
       "xxx.xx.x"},
      {"a single point", along(1, 1.0), {3}, "x"},
      {"spacing is measured from the last marker drawn, not the last "
       "point",
       {{0, 0}, {1, 0}, {1.4, 0}, {1.6, 0}, {2.9, 0}, {3.1, 0}, {3.2, 0}},
       {0, 0, 0, 0, 0, 0, 1},
       "x..x.xx"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pattern(markers_to_draw(c.points, c.categories, 1.5)), c.expected)
        << c.what;
}

TEST(DrawnMarkers, CrowdOnlyMarkersOfTheCategoryFromOtherSeries) {
  DrawnMarkers drawn(1.0);
  drawn.add({10.0, 10.0}, 0, 0);  // category 0, series 0
  struct Case {
    const char* what;
    PagePoint point;
    std::size_t category, series;
    bool crowded;
  };
  const Case cases[] = {
      {"close, another series", {10.6, 10.7}, 0, 1, true},
      {"close across a cell border", {9.5, 9.5}, 0, 1, true},
      {"just beyond the spacing", {10.6, 10.81}, 0, 1, false},
      {"close, same series", {10.1, 10.0}, 0, 0, false},
      {"close, another category", {10.1, 10.0}, 1, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawn.crowd(c.point, c.category, c.series), c.crowded) << c.what;
}

}  // namespace
}  // namespace looprange
