#include "studies/charts/reference_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"
#include "propagation/noise.h"
#include "propagation/tangent_intercept.h"

namespace looprange::studies {
namespace {

// Per ground E_1kW solid, and the field at 1 km dashed in its colour with no
// legend entry of its own; the intercept never below the field at 1 km.
TEST(GroundwaveReferenceChart, TheInterceptAndTheFieldAt1kmPerGround) {
  const Chart chart = groundwave_reference_chart();
  const auto grounds = standard_grounds();
  ASSERT_EQ(chart.series.size(), 2 * grounds.size());
  EXPECT_TRUE(chart.log_x);
  EXPECT_NE(chart.x_label.find("MHz"), std::string::npos);
  EXPECT_NE(chart.y_label.find("dBµV/m"), std::string::npos);
  for (std::size_t i = 0; i < grounds.size(); ++i) {
    const ChartSeries& s = chart.series[i];
    const ChartSeries& at_1km = chart.series[grounds.size() + i];
    EXPECT_EQ(s.line, LineStyle::solid);
    EXPECT_EQ(at_1km.line, LineStyle::dashed);
    EXPECT_EQ(s.colour, at_1km.colour);
    EXPECT_TRUE(at_1km.label.empty());
    EXPECT_DOUBLE_EQ(s.x.front(), 0.01);
    EXPECT_DOUBLE_EQ(s.x.back(), 30.0);
    ASSERT_EQ(s.x, at_1km.x);
    // x is in MHz, the model takes Hz.
    const std::size_t mid = s.x.size() / 2;
    const GroundwaveInputs in{s.x[mid] * 1e6, grounds[i].sigma,
                              grounds[i].epsilon_r};
    EXPECT_DOUBLE_EQ(s.y[mid],
                     *tangent_intercept(GroundwaveCurve(in)).E_1kW_dBuV_m);
    EXPECT_DOUBLE_EQ(at_1km.y[mid],
                     groundwave_field(in, 1000.0).E_dBuV_m.value());
    for (std::size_t k = 0; k < s.y.size(); ++k)
      EXPECT_GE(s.y[k], at_1km.y[k]) << grounds[i].name << ' ' << s.x[k];
  }
}

TEST(GroundwaveReferenceChart, LabelsNameTheGroundAndItsConstants) {
  const Chart chart = groundwave_reference_chart();
  EXPECT_EQ(chart.series[0].label, "Sea water, low salinity: σ 1 S/m, εr 80");
  EXPECT_EQ(chart.series[4].label, "Wet ground: σ 10 mS/m, εr 30");
  EXPECT_EQ(chart.series[9].label, "Fresh water ice, -1 °C: σ 0.03 mS/m, εr 3");
}

// One curve per ground from 1 km out, computed by the model, each either
// reaching 10 000 km or ending exactly on the floor of -40 dBuV/m between
// the two distances where the field crosses it.
TEST(GroundwaveDistanceChart, CurvesEndOnTheFloorOfTheFigure) {
  for (double f : {10e3, 1e6, 30e6}) {
    const Chart chart = groundwave_distance_chart(f, 315);
    const auto grounds = standard_grounds();
    ASSERT_EQ(chart.series.size(), grounds.size());
    EXPECT_TRUE(chart.log_x);
    EXPECT_EQ(chart.x_label, "Distance (km)");
    EXPECT_EQ(chart.x_span, std::make_pair(1.0, 1e4));
    for (std::size_t i = 0; i < grounds.size(); ++i) {
      const ChartSeries& s = chart.series[i];
      const GroundwaveCurve curve({f, grounds[i].sigma, grounds[i].epsilon_r});
      ASSERT_GE(s.x.size(), 2u);
      EXPECT_EQ(s.x.front(), 1.0);
      EXPECT_EQ(s.y.front(), curve.field(1e3).E_dBuV_m.value());
      const std::size_t mid = s.x.size() / 2;
      EXPECT_EQ(s.y[mid], curve.field(s.x[mid] * 1e3).E_dBuV_m.value());
      for (double E : s.y) EXPECT_GE(E, -40.0) << grounds[i].name;
      if (s.x.back() == 1e4) continue;
      EXPECT_EQ(s.y.back(), -40.0) << grounds[i].name << ' ' << f;
      const double before = s.x[s.x.size() - 2];
      EXPECT_GT(curve.field(before * 1e3).E_dBuV_m.value(), -40.0);
      EXPECT_LT(curve.field(s.x.back() * 1e3).E_dBuV_m.value(), -39.5);
      EXPECT_GT(curve.field(s.x.back() * 1e3).E_dBuV_m.value(), -40.5);
    }
  }
}

TEST(GroundwaveDistanceChart, TitleNamesTheFrequencyAndRefractivity) {
  const Chart chart = groundwave_distance_chart(13.56e6, 400);
  EXPECT_EQ(chart.title,
            "Ground-wave field strength at 13.56 MHz, 1 kW radiated");
  EXPECT_NE(chart.subtitle.find("N_s 400"), std::string::npos);
  EXPECT_EQ(groundwave_distance_chart(9e3, 315).title,
            "Ground-wave field strength at 9 kHz, 1 kW radiated");
}

GroundPath path_of(std::vector<PathSection> sections,
                   std::vector<const Ground*> grounds) {
  GroundPath path;
  path.sections = std::move(sections);
  path.grounds = std::move(grounds);
  path.text = path_text(path);
  return path;
}

// The field along the path, each ground of it alone once (dashed), and a
// grey line at each boundary within the span, across the values drawn.
TEST(GroundwavePathChart, ThePathItsGroundsAndItsBoundaries) {
  const Ground* land = find_ground("land-3ms");
  const Ground* sea = find_ground("sea-average-salinity");
  const GroundPath path =
      path_of({{land->sigma, land->epsilon_r, 20e3},
               {sea->sigma, sea->epsilon_r, 50e3},
               {land->sigma, land->epsilon_r, kOpenEnded_m}},
              {land, sea, land});
  const Chart chart = groundwave_path_chart(300e3, 315, path);
  EXPECT_EQ(chart.title, "Ground-wave field along a path, 300 kHz, 1 kW");
  EXPECT_EQ(chart.subtitle,
            "land-3ms 20 km, sea-average-salinity 50 km, land-3ms; "
            "Millington, N_s 315");
  EXPECT_EQ(chart.x_span, std::make_pair(1.0, 1e4));
  // The path (one piece: the field falls through the floor once), two
  // grounds, two boundaries.
  ASSERT_EQ(chart.series.size(), 5u);
  const MixedPathCurve curve(300e3, 315, path.sections);
  const ChartSeries& along = chart.series[0];
  EXPECT_EQ(along.label, "along the path");
  EXPECT_EQ(along.line, LineStyle::solid);
  EXPECT_EQ(along.x.front(), 1.0);
  const std::size_t mid = along.x.size() / 2;
  EXPECT_EQ(along.y[mid], curve.field(along.x[mid] * 1e3).E_dBuV_m.value());
  EXPECT_EQ(along.y.back(), -40.0);
  EXPECT_EQ(chart.series[1].label, "land-3ms alone");
  EXPECT_EQ(chart.series[2].label, "sea-average-salinity alone");
  for (int i : {1, 2}) EXPECT_EQ(chart.series[i].line, LineStyle::dashed);
  EXPECT_EQ(chart.series[2].y[mid],
            GroundwaveCurve({300e3, sea->sigma, sea->epsilon_r})
                .field(chart.series[2].x[mid] * 1e3)
                .E_dBuV_m.value());
  for (int i : {3, 4}) {
    const ChartSeries& boundary = chart.series[i];
    EXPECT_EQ(boundary.x[0], boundary.x[1]);
    EXPECT_EQ(boundary.y[0], -40.0);
    EXPECT_EQ(boundary.y[1], chart.series[2].y.front());
    EXPECT_EQ(boundary.colour, chart.series[3].colour);
  }
  EXPECT_EQ(chart.series[3].x[0], 20.0);
  EXPECT_EQ(chart.series[4].x[0], 70.0);
  EXPECT_EQ(chart.series[3].label, "section boundary");
  EXPECT_EQ(chart.series[4].label, "");
}

// Where the field falls through the floor over a poor ground and comes
// back above it over the sea, each stretch above it is a piece that starts
// and ends on the floor; a path that ends within 10 km is drawn from 1 m
// to its end.
TEST(GroundwavePathChart, PiecesAboveTheFloorAndShortPaths) {
  const Ground* dry = find_ground("very-dry-ground");
  const Ground* sea = find_ground("sea-average-salinity");
  const Chart chart = groundwave_path_chart(
      30e6, 315,
      path_of({{dry->sigma, dry->epsilon_r, 200e3},
               {sea->sigma, sea->epsilon_r, 2000e3},
               {dry->sigma, dry->epsilon_r, kOpenEnded_m}},
              {dry, sea, dry}));
  ASSERT_GE(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].y.back(), -40.0);
  EXPECT_EQ(chart.series[1].label, "");
  EXPECT_EQ(chart.series[1].colour, chart.series[0].colour);
  EXPECT_EQ(chart.series[1].y.front(), -40.0);
  EXPECT_GT(chart.series[1].x.front(), 200.0);
  EXPECT_GT(
      *std::max_element(chart.series[1].y.begin(), chart.series[1].y.end()),
      -40.0);

  const Chart short_path = groundwave_path_chart(
      1e6, 315, path_of({{sea->sigma, sea->epsilon_r, 5e3}}, {sea}));
  EXPECT_EQ(short_path.x_span, std::make_pair(1e-3, 5.0));
  EXPECT_EQ(short_path.series[0].x.back(), 5.0);
}

TEST(NoiseReferenceChart, ExtrapolatedPartIsDashedInTheSameColour) {
  const Chart chart = noise_reference_chart();
  const auto environments = noise_environments();
  const std::size_t n = environments.size();
  ASSERT_EQ(chart.series.size(), 2 * n);
  EXPECT_NE((chart.title + chart.subtitle).find("extrapolated below 0.3 MHz"),
            std::string::npos);
  for (std::size_t i = 0; i < n; ++i) {
    const ChartSeries& fitted = chart.series[i];
    const ChartSeries& extrapolated = chart.series[n + i];
    EXPECT_EQ(fitted.label, environments[i].name);
    EXPECT_EQ(fitted.line, LineStyle::solid);
    EXPECT_DOUBLE_EQ(fitted.x.front(), 0.3);
    EXPECT_DOUBLE_EQ(fitted.x.back(), 30.0);
    EXPECT_TRUE(extrapolated.label.empty());  // one legend entry each
    EXPECT_EQ(extrapolated.line, LineStyle::dashed);
    EXPECT_DOUBLE_EQ(extrapolated.x.front(), 0.01);
    EXPECT_EQ(extrapolated.colour, fitted.colour);
    EXPECT_EQ(fitted.colour, i);
    // The two parts meet without a gap or a step.
    EXPECT_DOUBLE_EQ(extrapolated.x.back(), fitted.x.front());
    EXPECT_DOUBLE_EQ(extrapolated.y.back(), fitted.y.front());
    EXPECT_DOUBLE_EQ(fitted.y.back(),
                     noise_field(environments[i], 30e6, 2.7e3));
  }
}

// Per ground, the slope model solid and the curve dashed in one colour, in
// km; the curve's range agrees with the model's in the near field at the
// lowest frequencies, and the model's, from the 40 dB/decade tangent,
// bounds it from above over the sea.
TEST(CurveRangeReferenceChart, BothRangesForEachGround) {
  const Chart chart = curve_range_reference_chart();
  ASSERT_EQ(chart.series.size(), 4u);
  EXPECT_TRUE(chart.log_x && chart.log_y);
  EXPECT_EQ(chart.y_label, "Interference range (km)");
  for (std::size_t i = 0; i < 4; i += 2) {
    const ChartSeries& model = chart.series[i];
    const ChartSeries& curve = chart.series[i + 1];
    EXPECT_EQ(model.line, LineStyle::solid);
    EXPECT_EQ(curve.line, LineStyle::dashed);
    EXPECT_EQ(model.colour, curve.colour);
    ASSERT_EQ(model.x.size(), curve.x.size());
    EXPECT_DOUBLE_EQ(model.x.front(), 0.01);
    EXPECT_DOUBLE_EQ(model.x.back(), 30.0);
    EXPECT_EQ(model.y.front(), curve.y.front());  // 94 m, in the near field
  }
  EXPECT_EQ(chart.series[0].label, "Medium dry ground: slope model");
  EXPECT_EQ(chart.series[3].label, "Sea water, average salinity: curve");
  // The slope model's lines lie on or above the curve but for 0.04 dB of
  // their constants: 0.5 % of a range.
  for (std::size_t k = 0; k < chart.series[2].y.size(); ++k)
    EXPECT_GE(chart.series[2].y[k], 0.995 * chart.series[3].y[k]) << k;
}

// At receiver heights: a ground-level receiver is the ground's own curve,
// solid throughout; above it the short-range form is dashed in the same
// colour up to the curve's join distance, where the solid long-range line
// starts on the same point, from 1 m to 100 km.
TEST(GroundwaveHeightsChart, DashedOutToTheJoinSolidBeyond) {
  const Ground& land = *find_ground("land-3ms");
  const double heights[]{0, 10, 50};
  const Chart chart = groundwave_heights_chart(14.1e6, land, 0.0, heights);
  EXPECT_TRUE(chart.log_x);
  EXPECT_EQ(chart.x_span, std::make_pair(1.0, 1e5));
  EXPECT_EQ(chart.title,
            "Ground-wave field at antenna heights, 14.1 MHz, 1 kW radiated");
  ASSERT_EQ(chart.series.size(), 5u);  // 0 m solid; 10 m and 50 m in two

  const GroundwaveInputs in{14.1e6, land.sigma, land.epsilon_r};
  const ChartSeries& ground = chart.series[0];
  EXPECT_EQ(ground.label, "receiver at 0 m");
  EXPECT_EQ(ground.line, LineStyle::solid);
  EXPECT_EQ(ground.x.front(), 1.0);
  EXPECT_EQ(ground.x.back(), 1e5);
  const GroundwaveCurve at_ground(in);
  for (std::size_t k = 0; k < ground.x.size(); k += 10)
    EXPECT_EQ(ground.y[k], at_ground.field(ground.x[k]).E_dBuV_m.value());

  for (std::size_t i = 1; i < 3; ++i) {
    const ChartSeries& far = chart.series[2 * i - 1];
    const ChartSeries& near = chart.series[2 * i];
    const GroundwaveHeightsCurve curve(in, {0.0, heights[i]});
    const double join = curve.join_distance_m();
    EXPECT_EQ(far.line, LineStyle::solid);
    EXPECT_EQ(near.line, LineStyle::dashed);
    EXPECT_EQ(far.colour, near.colour);
    EXPECT_NE(far.colour, ground.colour);
    EXPECT_TRUE(near.label.empty());
    EXPECT_NE(far.label.find("receiver at " +
                             std::to_string(static_cast<int>(heights[i])) +
                             " m, join at "),
              std::string::npos);
    EXPECT_EQ(near.x.front(), 1.0);
    EXPECT_EQ(near.x.back(), join);
    EXPECT_EQ(far.x.front(), join);
    EXPECT_EQ(near.y.back(), far.y.front());
    EXPECT_EQ(far.x.back(), 1e5);
    for (std::size_t k = 0; k + 1 < near.x.size(); ++k)
      EXPECT_EQ(curve.field(near.x[k]).form, HeightsForm::short_range);
    for (std::size_t k = 0; k < far.x.size(); k += 7)
      EXPECT_EQ(far.y[k], curve.field(far.x[k]).E_dBuV_m.value());
  }
}

// The range against the receiver's height, as chart sweep --compare-curve
// draws it: both ranges over the 26 heights from 0 to 50 m, the range
// growing with the height far out, where the height gain lifts the field.
TEST(HeightRangeReferenceChart, BothRangesOverTheHeights) {
  const Chart chart = height_range_reference_chart();
  ASSERT_EQ(chart.series.size(), 2u);
  for (const ChartSeries& s : chart.series) {
    ASSERT_EQ(s.x.size(), 26u);
    EXPECT_EQ(s.x.front(), 0.0);
    EXPECT_EQ(s.x.back(), 50.0);
    EXPECT_GT(s.y.back(), s.y.front());
  }
  EXPECT_EQ(chart.series[1].line, LineStyle::dashed);
}

}  // namespace
}  // namespace looprange::studies
