#include "propagation/aggregate/log_log_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "propagation/aggregate/slope_field.h"
#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"

namespace looprange {
namespace {

// Distances spread over [a, b] in log d by the golden ratio's sequence,
// none of them on the table's points.
std::vector<double> spread(double a, double b, int n) {
  std::vector<double> d;
  double t = 0.5;
  for (int i = 0; i < n; ++i) {
    t += 0.6180339887498949;
    t -= std::floor(t);
    d.push_back(a * std::pow(b / a, t));
  }
  return d;
}

// The ground-wave curve of a loop of -30 dBkW over grounds from sea to dry
// ground and across the band, from 10 m to 1000 km: the table is within
// 0.01 dB of the curve at 20 000 distances, on both sides of the switch of
// formula, which it is told of; and its power is 10^(E/10).
TEST(LogLogTable, WithinTheToleranceOfAGroundWaveCurve) {
  const GroundwaveInputs grounds[] = {
      {100e3, 5.0, 70.0},    // sea at LF
      {1e6, 3e-3, 22.0},     // land at MF
      {13.56e6, 1e-4, 3.0},  // very dry ground at HF
  };
  for (const GroundwaveInputs& in : grounds) {
    SCOPED_TRACE("f " + std::to_string(in.freq_Hz) + " Hz, sigma " +
                 std::to_string(in.sigma));
    const GroundwaveCurve curve(in);
    auto E = [&](double d) { return curve.field(d).E_dBuV_m.value() - 30; };
    const double steps[] = {curve.switch_distance_m()};
    const LogLogTable table(E, 10, 1e6, steps);
    double worst = 0;
    for (double d : spread(10, 1e6, 20000)) {
      worst = std::max(worst, std::fabs(table.field_dBuV_m(d) - E(d)));
      ASSERT_NEAR(table.power_at_r2(d * d),
                  std::pow(10, table.field_dBuV_m(d) / 10),
                  1e-12 * table.power_at_r2(d * d));
    }
    EXPECT_LE(worst, kTableTolerance_dB);
    const double s = curve.switch_distance_m();
    EXPECT_NEAR(table.field_dBuV_m(s * (1 - 1e-9)), E(s * (1 - 1e-9)), 0.01);
    EXPECT_NEAR(table.field_dBuV_m(s * (1 + 1e-9)), E(s * (1 + 1e-9)), 0.01);
  }
}

// Along a path (land 20 km, sea 50 km, land on, at 1 MHz), where the field
// falls, rises beyond the coast and steps wherever one of the grounds'
// formulas switches, none of which the table is told of: within 0.01 dB of
// the path's field at 20 000 distances from 10 m to 1000 km.
TEST(LogLogTable, WithinTheToleranceAlongAMixedPath) {
  const PathSection sections[] = {
      {3e-3, 22, 20e3}, {5, 70, 50e3}, {3e-3, 22, kOpenEnded_m}};
  const MixedPathCurve path(1e6, kDefaultRefractivity, sections);
  auto E = [&](double d) { return path.field(d).E_dBuV_m.value(); };
  const LogLogTable table(E, 10, 1e6, {});
  double worst = 0;
  for (double d : spread(10, 1e6, 20000))
    worst = std::max(worst, std::fabs(table.field_dBuV_m(d) - E(d)));
  EXPECT_LE(worst, kTableTolerance_dB);
}

// The slope law is a power law of the distance between its boundaries, so
// its table, told of them, is the law itself on both sides of each step.
TEST(LogLogTable, HoldsTheStepsOfTheSlopeLaw) {
  const SlopeSource src{0.79, -122.3, 120, 382, true};  // 125 kHz
  const std::vector<double> bounds = slope_boundaries_m(src);
  const LogLogTable table([&](double d) { return slope_field_dBuV_m(src, d); },
                          1, 1e5, bounds);
  std::vector<double> at = spread(1, 1e5, 2000);
  for (double b : bounds) {
    at.push_back(b);
    at.push_back(b * (1 + 1e-9));
    at.push_back(b * (1 - 1e-9));
  }
  for (double d : at)
    EXPECT_NEAR(table.field_dBuV_m(d), slope_field_dBuV_m(src, d), 1e-9)
        << d << " m";
}

TEST(LogLogTable, RefusesACurveWithoutAValue) {
  auto hole = [](double d) {
    return d > 50 && d < 60 ? std::numeric_limits<double>::quiet_NaN() : 0.0;
  };
  EXPECT_THROW(LogLogTable(hole, 1, 1000, {}), std::domain_error);
  EXPECT_THROW(LogLogTable([](double) { return 0.0; }, 10, 10, {}),
               std::domain_error);
}

}  // namespace
}  // namespace looprange
