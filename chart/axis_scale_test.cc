/*
 * Checks axis extents, steps and tick labels by value, without drawing anything. Most scales come
 * from make_axis_scale and go on to tick_label or widest_tick_label, so the label tests also
 * depend on the extents and steps chosen there. Positions on a logarithmic axis are exponents: 2
 * stands for 100.
 */
#include "chart/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace looprange {
namespace {

struct ScaleCase {
  const char* what;
  double data_min, data_max;
  bool log;
  double lo, hi, step;  // expected; log axes in decades
};

// For 66.7 to 109.5 a step of 5 would need 22 - 13 = 9 intervals, over the limit of 8, so 10 is
// taken and the ends go to 60 and 110. For 250 to 400 the round ends 200 and 500 enclose no power
// of ten, so the axis grows to exponents 2 to 3.
TEST(AxisScale, WidensDataToRoundBounds) {
  const ScaleCase cases[] = {
      {"unit range keeps its ends", 0.0, 1.0, false, 0.0, 1.0, 0.2},
      {"field strengths", 66.7, 109.5, false, 60.0, 110.0, 10.0},
      {"crosses zero", -20.3, 31.0, false, -30.0, 40.0, 10.0},
      {"small negative values", -0.003, 0.002, false, -0.003, 0.002, 0.001},
      {"one value gets a band", 5.0, 5.0, false, 4.0, 6.0, 0.5},
      {"round ends stay", 0.01, 30.0, true, -2.0, std::log10(30.0), 1.0},
      {"ends move to 1, 2, 3, 5", 37.0, 850.0, true, std::log10(30.0), 3.0,
       1.0},
      {"no power of ten inside: whole decade", 250.0, 400.0, true, 2.0, 3.0,
       1.0},
      {"one value: whole decade", 100.0, 100.0, true, 2.0, 3.0, 1.0},
      {"many decades: labels every second", 1e-3, 1e6, true, -3.0, 6.0, 2.0},
  };
  for (const ScaleCase& c : cases) {
    const AxisScale s = make_axis_scale(c.data_min, c.data_max, c.log);
    EXPECT_EQ(s.log, c.log) << c.what;
    EXPECT_NEAR(s.lo, c.lo, 1e-12) << c.what;
    EXPECT_NEAR(s.hi, c.hi, 1e-12) << c.what;
    EXPECT_NEAR(s.major_step, c.step, 1e-12) << c.what;
  }
}

TEST(AxisScale, LinearStepKeepsTicksBetweenThreeAndEight) {
  for (double span : {0.7, 1.0, 1.3, 3.3, 7.9, 12.0, 49.0, 51.0, 99.0}) {
    const AxisScale s = make_axis_scale(3.1, 3.1 + span, false);
    const double steps = (s.hi - s.lo) / s.major_step;
    // The count is whole but for rounding in the division, which the 0.001 margins absorb.
    EXPECT_GE(steps, 2.999) << span;
    EXPECT_LE(steps, 8.001) << span;
    EXPECT_LE(s.lo, 3.1) << span;
    EXPECT_GE(s.hi, 3.1 + span) << span;
  }
}

TEST(AxisScale, TickLabels) {
  AxisScale linear;
  linear.major_step = 0.2;
  EXPECT_EQ(tick_label(linear, 0.1 + 0.2 + 0.3), "0.6");
  linear.major_step = 10.0;
  // This rounds to minus zero steps, which must not print as "-0".
  EXPECT_EQ(tick_label(linear, -1e-14), "0");
  EXPECT_EQ(tick_label(linear, -30.0), "-30");
  linear.major_step = 0.5;
  EXPECT_EQ(tick_label(linear, 4.5), "4.5");

  // Nine decades give a step of 2 from -4, so 5 is not a tick here; tick_label formats it all the
  // same.
  const AxisScale plain = make_axis_scale(1e-4, 1e5, true);
  EXPECT_EQ(tick_label(plain, 0.0), "1");
  EXPECT_EQ(tick_label(plain, -2.0), "0.01");
  EXPECT_EQ(tick_label(plain, 5.0), "100000");
  EXPECT_EQ(tick_label(plain, -4.0), "0.0001");
  // Ticks run from -4 to 6 by 2, and the one at 6, above 5, switches the whole axis to powers.
  const AxisScale powers = make_axis_scale(1e-5, 1e6, true);
  EXPECT_EQ(tick_label(powers, 6.0), "10#u6#d");
  EXPECT_EQ(tick_label(powers, -5.0), "10#u-5#d");
  EXPECT_EQ(tick_label(powers, 0.0), "10#u0#d");
}

// Each labelled tick of a logarithmic axis from data_min to data_max.
std::vector<std::string> log_labels(double data_min, double data_max) {
  const AxisScale s = make_axis_scale(data_min, data_max, true);
  std::vector<std::string> labels;
  // Ticks are whole multiples of the step, not counted from lo: with lo -3 and step 2 the first is
  // -2.
  for (double p = std::ceil(s.lo / s.major_step - 1e-9) * s.major_step;
       p <= s.hi + 1e-9; p += s.major_step)
    labels.push_back(tick_label(s, p));
  return labels;
}

TEST(AxisScale, LogAxisLabelsAreAllPlainOrAllPowers) {
  struct Case {
    double data_min, data_max;
    std::vector<std::string> expected;
  };
  // The labelled ticks decide, not the data: 3 to 2e5 stays plain because its last label is
  // 100000.
  const Case cases[] = {
      // 0.0001 to 100000 read well as they are.
      {2e-4, 0.5, {"0.001", "0.01", "0.1"}},
      {1e-4, 1e5, {"0.0001", "0.01", "1", "100", "10000"}},
      {3.0, 2e5, {"10", "100", "1000", "10000", "100000"}},
      // One label beyond either end turns them all into powers.
      {1e-5, 2e-3, {"10#u-5#d", "10#u-4#d", "10#u-3#d"}},
      {20.0, 3e6, {"10#u2#d", "10#u3#d", "10#u4#d", "10#u5#d", "10#u6#d"}},
      {1e-3, 1e6, {"10#u-2#d", "10#u0#d", "10#u2#d", "10#u4#d", "10#u6#d"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(log_labels(c.data_min, c.data_max), c.expected)
        << c.data_min << " to " << c.data_max;
}

TEST(AxisScale, WidestTickLabelCountsShownCharacters) {
  EXPECT_EQ(widest_tick_label(make_axis_scale(-20.3, 31.0, false)), 3);
  EXPECT_EQ(widest_tick_label(make_axis_scale(0.001, 0.3, true)), 5);
  // All powers of ten: 10#u-2#d shows as "10-2", four characters.
  EXPECT_EQ(widest_tick_label(make_axis_scale(1e-3, 1e6, true)), 4);
}

}  // namespace
}  // namespace looprange
