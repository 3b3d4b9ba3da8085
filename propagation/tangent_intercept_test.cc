#include "propagation/tangent_intercept.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "propagation/ground.h"
#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"

namespace looprange {
namespace {

// The 40 dB/decade sum at d.
double sum_at(double E_dBuV_m, double d) {
  return E_dBuV_m + 40.0 * std::log10(d / 1000.0);
}

// The maximum of the sum over a dense scan, 2000 points a decade from 1 m
// to `end_m` and both sides of every distance in `steps`, with where it
// lies: the tangent found independently of its search.
struct Scan {
  double E_1kW, d;
};

template <typename Field>
Scan scan(const Field& field, double end_m, std::vector<double> steps = {}) {
  std::vector<double> d;
  const double decades = std::log10(end_m);
  const int n = static_cast<int>(decades * 2000);
  for (int i = 0; i <= n; ++i) d.push_back(std::pow(10.0, decades * i / n));
  for (double s : steps)
    if (s < end_m) d.insert(d.end(), {std::nextafter(s, 0.0), s});
  Scan best{-INFINITY, 0};
  for (double x : d) {
    const double dB = sum_at(field(x), x);
    if (dB > best.E_1kW) best = {dB, x};
  }
  return best;
}

Scan scan_ground(const GroundwaveCurve& curve) {
  return scan([&](double d) { return curve.field(d).E_dBuV_m.value(); }, 1e7,
              {curve.switch_distance_m()});
}

const Ground& ground(const char* name) { return *find_ground(name); }

// The intercepts of the tool's own curve that a study would read off, and
// where the tangent touches; the touch distance to a few per cent only, as
// the maximum is flat, or to the last digit of the table (3 km).
TEST(TangentIntercept, InterceptsOfTheStandardGrounds) {
  const struct {
    const char* ground;
    double freq_Hz, E_1kW, d_tangent_km, d_within_km;
  } cases[] = {
      {"sea-average-salinity", 10e3, 167.3, 1522, 50},
      {"medium-dry-ground", 100e3, 151.0, 340, 10},
      {"land-3ms", 1e6, 121.1, 18, 0.5},
      {"wet-ground", 125e3, 158.6, 625, 20},
      {"land-3ms", 13.56e6, 87.9, 3, 0.5},
      {"sea-average-salinity", 1e6, 154.1, 337, 10},
  };
  for (const auto& c : cases) {
    const Ground& g = ground(c.ground);
    const TangentIntercept t =
        tangent_intercept(GroundwaveCurve({c.freq_Hz, g.sigma, g.epsilon_r}));
    const std::string where =
        std::string(c.ground) + " at " + std::to_string(c.freq_Hz) + " Hz";
    EXPECT_NEAR(t.E_1kW_dBuV_m.value(), c.E_1kW, 0.05) << where;
    EXPECT_NEAR(t.d_tangent_m / 1e3, c.d_tangent_km, c.d_within_km) << where;
  }
}

// Against a dense scan of the curve: over sea to ice, at the band's ends
// and between; a touch point below 1 km (very dry ground at 30 MHz), near
// the switch distance and far beyond it.
TEST(TangentIntercept, IsTheMaximumOfADenseScan) {
  const struct {
    const char* ground;
    double freq_Hz;
  } cases[] = {
      {"sea-average-salinity", 9e3}, {"sea-average-salinity", 30e6},
      {"very-dry-ground", 30e6},     {"very-dry-ground", 9e3},
      {"medium-dry-ground", 1e6},    {"wet-ground", 6.78e6},
      {"ice-minus-10c", 300e3},      {"land-3ms", 13.56e6},
      {"fresh-water", 2e6},
  };
  for (const auto& c : cases) {
    const Ground& g = ground(c.ground);
    const GroundwaveCurve curve({c.freq_Hz, g.sigma, g.epsilon_r});
    const TangentIntercept t = tangent_intercept(curve);
    const Scan s = scan_ground(curve);
    const std::string where =
        std::string(c.ground) + " at " + std::to_string(c.freq_Hz) + " Hz";
    // Never below the scan's maximum, and above it by no more than the
    // scan's spacing can hide.
    EXPECT_GE(t.E_1kW_dBuV_m.value(), s.E_1kW - 1e-9) << where;
    EXPECT_LE(t.E_1kW_dBuV_m.value(), s.E_1kW + 0.001) << where;
    EXPECT_NEAR(t.d_tangent_m, s.d, 0.03 * s.d) << where;
    // The touch point is on the curve: the sum there is the intercept.
    EXPECT_NEAR(
        sum_at(curve.field(t.d_tangent_m).E_dBuV_m.value(), t.d_tangent_m),
        *t.E_1kW_dBuV_m, 1e-9)
        << where;
  }
  // The touch point can lie inside 1 km.
  const Ground& dry = ground("very-dry-ground");
  const TangentIntercept t =
      tangent_intercept(GroundwaveCurve({30e6, dry.sigma, dry.epsilon_r}));
  EXPECT_LT(t.d_tangent_m, 1000.0);
}

// Along a path, the tangent to the path's curve up to its end: over a bay
// (the field rises beyond the far coast), off a coast onto land (it drops
// within the first kilometre), a path that ends while the sum still rises
// (the tangent touches at the end), and one section, the ground's own.
TEST(TangentIntercept, AlongAPath) {
  const Ground& land = ground("land-3ms");
  const Ground& sea = ground("sea-average-salinity");
  const Ground& dry = ground("medium-dry-ground");
  const struct {
    const char* what;
    double freq_Hz;
    std::vector<PathSection> sections;
  } cases[] = {
      {"land, a bay, land at 300 kHz",
       300e3,
       {{land.sigma, land.epsilon_r, 20e3},
        {sea.sigma, sea.epsilon_r, 50e3},
        {land.sigma, land.epsilon_r, kOpenEnded_m}}},
      {"dry ground, a bay, dry ground at 3 MHz",
       3e6,
       {{dry.sigma, dry.epsilon_r, 20e3},
        {sea.sigma, sea.epsilon_r, 50e3},
        {dry.sigma, dry.epsilon_r, kOpenEnded_m}}},
      {"sea, then land at 1 MHz",
       1e6,
       {{sea.sigma, sea.epsilon_r, 30e3},
        {land.sigma, land.epsilon_r, kOpenEnded_m}}},
      {"land ending at 5 km at 1 MHz",
       1e6,
       {{land.sigma, land.epsilon_r, 5e3}}},
  };
  for (const auto& c : cases) {
    const MixedPathCurve path(c.freq_Hz, kDefaultRefractivity, c.sections);
    const TangentIntercept t = tangent_intercept(path);
    // Both sides of every boundary and of every distance where a ground's
    // term changes formula.
    std::vector<double> steps;
    std::vector<double> starts{0.0};
    for (std::size_t j = 0; j + 1 < c.sections.size(); ++j)
      starts.push_back(path.section_end_m(j));
    for (std::size_t k = 0; k < c.sections.size(); ++k)
      for (double start : starts)
        steps.push_back(start + path.ground_curve(k).switch_distance_m());
    steps.insert(steps.end(), starts.begin() + 1, starts.end());
    const double end = std::min(path.end_m(), 1e7);
    const Scan s = scan(
        [&](double d) { return path.field(d).E_dBuV_m.value(); }, end, steps);
    EXPECT_GE(t.E_1kW_dBuV_m.value(), s.E_1kW - 1e-9) << c.what;
    EXPECT_LE(t.E_1kW_dBuV_m.value(), s.E_1kW + 0.001) << c.what;
    EXPECT_NEAR(t.d_tangent_m, s.d, 0.03 * s.d) << c.what;
  }
  // Ending at 5 km, short of where the land's tangent touches (18 km): the
  // path's tangent touches at its end.
  const MixedPathCurve short_path(1e6, kDefaultRefractivity,
                                  {{{land.sigma, land.epsilon_r, 5e3}}});
  const TangentIntercept at_end = tangent_intercept(short_path);
  EXPECT_DOUBLE_EQ(at_end.d_tangent_m, 5e3);
  EXPECT_DOUBLE_EQ(*at_end.E_1kW_dBuV_m,
                   sum_at(short_path.field(5e3).E_dBuV_m.value(), 5e3));
  // One open section is the ground itself.
  const MixedPathCurve one(1e6, kDefaultRefractivity,
                           {{{land.sigma, land.epsilon_r, kOpenEnded_m}}});
  EXPECT_NEAR(
      *tangent_intercept(one).E_1kW_dBuV_m,
      *tangent_intercept(GroundwaveCurve({1e6, land.sigma, land.epsilon_r}))
           .E_1kW_dBuV_m,
      1e-9);
}

}  // namespace
}  // namespace looprange
