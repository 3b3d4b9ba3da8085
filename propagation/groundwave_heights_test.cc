#include "propagation/groundwave_heights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "propagation/curve_models.h"
#include "propagation/elevated_residue_series.h"
#include "propagation/ground.h"
#include "propagation/height_gain.h"

namespace looprange {
namespace {

using namespace std::complex_literals;

const Ground& ground(std::string_view name) { return *find_ground(name); }

GroundwaveInputs over(const Ground& g, double freq_Hz) {
  return {freq_Hz, g.sigma, g.epsilon_r};
}

std::uint64_t bits(const std::optional<double>& value) {
  return std::bit_cast<std::uint64_t>(value.value());
}

// The note's check values (1 kW, N_s = 315) of the long-range form, the
// reference's: the flat formula to 1e-4 dB; the residue series, which we
// sum to a tighter tolerance than the reference, to 0.011 dB.
TEST(GroundwaveHeights, LongRangeFormAgreesWithTheCheckValues) {
  constexpr auto flat = GroundwaveMethod::flat_earth;
  constexpr auto residue = GroundwaveMethod::residue_series;
  const struct {
    double sigma, epsilon_r, freq_Hz, h_tx, h_rx, d_km, expected_dBuV;
    GroundwaveMethod method;
  } cases[] = {
      {3e-3, 22, 1e6, 0, 10, 10, 80.3265, flat},
      {1e-4, 3, 30e6, 10, 50, 1, 99.9470, flat},
      {5, 70, 30e6, 0, 50, 10, 82.6396, flat},
      {3e-3, 80, 13.56e6, 1.5, 30, 30, 41.2412, flat},
      {1, 80, 30e6, 50, 50, 25.7, 52.6510, flat},
      {1, 80, 30e6, 50, 50, 25.8, 51.3893, residue},
      {3e-3, 22, 100e3, 1.5, 10, 300, 56.2565, residue},
      {3e-3, 22, 30e6, 10, 50, 100, 10.8622, residue},
      {1e-4, 3, 5e6, 10, 30, 300, -33.5068, residue},
      {5, 70, 13.56e6, 10, 50, 1000, -71.2796, residue},
      {5, 70, 10e3, 0, 50, 1000, 46.3629, residue},
      {3e-3, 80, 30e6, 0, 50, 3000, -794.14495, residue},
  };
  for (const auto& c : cases) {
    const GroundwaveHeightsCurve curve({c.freq_Hz, c.sigma, c.epsilon_r},
                                       {c.h_tx, c.h_rx});
    const HeightsAttenuation a = curve.long_range_attenuation(c.d_km * 1e3);
    ASSERT_TRUE(a.dB) << a.refusal;
    EXPECT_NEAR(
        kGroundwaveReferenceField_dBuV - 20 * std::log10(c.d_km) + *a.dB,
        c.expected_dBuV, c.method == flat ? 1e-4 : 0.011)
        << c.sigma << ' ' << c.freq_Hz << " Hz, " << c.h_tx << '/' << c.h_rx
        << " m, " << c.d_km << " km";
    EXPECT_EQ(a.method, c.method);
    EXPECT_EQ(a.form, HeightsForm::long_range);
  }
}

// At both heights 0 the field is today's to the last bit: the curve, the
// single evaluation and groundwave.h's curve and single evaluation, over
// the 11 grounds, 12 frequencies and 30 distances from 1 m to 10 000 km
// (3960 points, each side of the switch distance among them).
TEST(GroundwaveHeights, AtGroundLevelTodaysFieldToTheLastBit) {
  int points = 0;
  for (const Ground& g : standard_grounds())
    for (double f : {9e3, 10e3, 30e3, 100e3, 300e3, 1e6, 2e6, 5e6, 10e6,
                     13.56e6, 20e6, 30e6}) {
      const GroundwaveCurve today(over(g, f));
      const GroundwaveHeightsCurve curve(over(g, f), {0.0, 0.0});
      EXPECT_EQ(curve.join_distance_m(), 0.0);
      std::vector<double> distances;
      for (int i = 0; i < 28; ++i) distances.push_back(std::pow(10.0, i / 4.0));
      distances.push_back(today.switch_distance_m());
      distances.push_back(std::nextafter(today.switch_distance_m(), 0.0));
      for (double d : distances) {
        const GroundwaveField expected = today.field(d);
        const HeightsField on_curve = curve.field(d);
        const HeightsField single =
            groundwave_field_at_heights(over(g, f), {}, d);
        ASSERT_EQ(bits(groundwave_field(over(g, f), d).E_dBuV_m),
                  bits(expected.E_dBuV_m));
        EXPECT_EQ(bits(on_curve.E_dBuV_m), bits(expected.E_dBuV_m))
            << g.name << ' ' << f << ' ' << d;
        EXPECT_EQ(bits(single.E_dBuV_m), bits(expected.E_dBuV_m))
            << g.name << ' ' << f << ' ' << d;
        EXPECT_EQ(bits(curve.attenuation(d).dB), bits(today.attenuation(d).dB));
        EXPECT_EQ(on_curve.method, expected.method);
        EXPECT_EQ(on_curve.form, HeightsForm::long_range);
        ++points;
      }
    }
  EXPECT_EQ(points, 11 * 12 * 30);
}

// Swapping the loop and the receiver gives the same field to the last bit,
// the same form and the same join.
TEST(GroundwaveHeights, ReciprocalToTheLastBit) {
  const double heights[][2] = {{0, 50}, {1.5, 10}, {10, 30}, {3.7, 49.9}};
  for (const char* name : {"sea-low-salinity", "land-3ms", "very-dry-ground"})
    for (double f : {100e3, 5e6, 30e6})
      for (const auto& h : heights) {
        const GroundwaveHeightsCurve a(over(ground(name), f), {h[0], h[1]});
        const GroundwaveHeightsCurve b(over(ground(name), f), {h[1], h[0]});
        EXPECT_EQ(a.join_distance_m(), b.join_distance_m());
        for (int i = 0; i <= 35; ++i) {
          const double d = std::pow(10.0, i / 5.0);
          const HeightsField fa = a.field(d), fb = b.field(d);
          EXPECT_EQ(bits(fa.E_dBuV_m), bits(fb.E_dBuV_m))
              << name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
          EXPECT_EQ(fa.form, fb.form);
        }
      }
}

// A hair above the ground gives what the ground does: no jump between
// height 0 and 1 um, or 1 mm, at any distance (the same tolerance of the
// residue series at every height), the long-range form throughout.
TEST(GroundwaveHeights, ContinuousAsTheHeightsGoToZero) {
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 1e6, 30e6}) {
      const GroundwaveCurve today(over(g, f));
      const GroundwaveHeightsCurve micron(over(g, f), {1e-6, 1e-6});
      const GroundwaveHeightsCurve millimetre(over(g, f), {0.0, 1e-3});
      for (int i = 0; i <= 70; ++i) {
        const double d = std::pow(10.0, i / 10.0);
        const double E0 = today.field(d).E_dBuV_m.value();
        EXPECT_NEAR(micron.field(d).E_dBuV_m.value(), E0, 1e-6)
            << g.name << ' ' << f << ' ' << d;
        EXPECT_NEAR(millimetre.field(d).E_dBuV_m.value(), E0, 1e-3)
            << g.name << ' ' << f << ' ' << d;
        EXPECT_EQ(micron.field(d).form, HeightsForm::long_range);
      }
    }
}

// The step of the long-range form at the switch distance, residue series
// minus flat formula, over the 11 grounds and 40 frequencies from 10 kHz
// to 30 MHz: the note's ranges for each group of heights, which the
// reference's earlier stop of the series moves by up to 0.011 dB; where a
// mast of 50 m makes the step large, its extremes are the note's.
TEST(GroundwaveHeights, StepOfTheLongRangeFormAtTheSwitch) {
  struct Heights {
    double tx, rx;
  };
  const struct {
    std::vector<Heights> heights;
    double lowest_dB, highest_dB;
    bool extremes;
  } groups[] = {{{{0, 0}}, 0.003, 0.030, false},
                {{{0, 10}, {10, 10}}, 0.000, 0.052, false},
                {{{0, 50}, {10, 50}}, -0.59, 0.34, true},
                {{{50, 50}}, -1.19, 0.61, true}};
  for (const auto& group : groups) {
    double lowest = INFINITY, highest = -INFINITY;
    for (const Heights& h : group.heights)
      for (const Ground& g : standard_grounds())
        for (int i = 0; i < 40; ++i) {
          const double f = 10e3 * std::pow(3000.0, i / 39.0);
          const GroundwaveHeightsCurve curve(over(g, f), {h.tx, h.rx});
          const double d = curve.switch_distance_m();
          const double step =
              curve.long_range_attenuation(d).dB.value() -
              curve.long_range_attenuation(std::nextafter(d, 0.0)).dB.value();
          lowest = std::min(lowest, step);
          highest = std::max(highest, step);
        }
    EXPECT_GT(lowest, group.lowest_dB - 0.011) << group.heights[0].rx;
    EXPECT_LT(highest, group.highest_dB + 0.011) << group.heights[0].rx;
    if (group.extremes) {
      EXPECT_NEAR(lowest, group.lowest_dB, 0.011) << group.heights[0].tx;
      EXPECT_NEAR(highest, group.highest_dB, 0.011) << group.heights[0].tx;
    }
  }
}

// Over perfect ground (copper) at 10 MHz, where kR >> 1: the short-range
// form is the two rays of the dipole and its image, worked out here from
// the geometry (to the earth's curvature, 0.003 dB at 1 km), and the field
// they are where it takes them, within kFormJoin_dB of them beyond; the
// long-range form falls to E0 / d, W = 1, as at ground level.
TEST(GroundwaveHeights, PerfectGroundLimit) {
  const GroundwaveInputs copper{10e6, 5.8e7, 1.0};
  const double k = 2.0 * std::numbers::pi * 10e6 / 299792458.0;
  const double heights[][2] = {{0, 50}, {10, 50}, {1.5, 30}};
  for (const auto& h : heights) {
    const GroundwaveHeightsCurve curve(copper, {h[0], h[1]});
    for (double d : {10.0, 30.0, 100.0, 300.0, 1000.0}) {
      const double R1 = std::hypot(d, h[1] - h[0]);
      const double R2 = std::hypot(d, h[1] + h[0]);
      const std::complex<double> two_rays =
          0.5 * (std::pow(d / R1, 3) * std::exp(-1i * k * (R1 - d)) +
                 std::pow(d / R2, 3) * std::exp(-1i * k * (R2 - d)));
      const double expected_dB = 20 * std::log10(std::abs(two_rays));
      EXPECT_NEAR(curve.short_range_attenuation(d).dB.value(), expected_dB,
                  0.004)
          << h[0] << '/' << h[1] << " m, " << d << " m";
      const HeightsAttenuation a = curve.attenuation(d);
      EXPECT_NEAR(
          a.dB.value(), expected_dB,
          a.form == HeightsForm::short_range ? 0.004 : kFormJoin_dB + 0.004)
          << h[0] << '/' << h[1] << " m, " << d << " m";
      if (d <= 30.0) {
        EXPECT_EQ(a.form, HeightsForm::short_range) << d;
      }
    }
    EXPECT_NEAR(curve.long_range_attenuation(1000.0).dB.value(), 0.0, 0.004);
  }
}

// Where the heights are not small against the distance the reference's
// form keeps the ground-level 1/d and adds g: a receiver 50 m above a loop
// on the sea 10 m away, 10 kHz, gets 149.5382 dBuV/m from it, some 42 dB
// above the field the geometry gives; 1 m apart, both at 50 m over very dry
// ground at 30 MHz, 213.5497 dBuV/m, some 50 dB above it.
TEST(GroundwaveHeights, ShortRangeWhereTheHeightsAreNotSmall) {
  const GroundwaveHeightsCurve sea(over(ground("sea-average-salinity"), 10e3),
                                   {0, 50});
  EXPECT_NEAR(
      kGroundwaveReferenceField_dBuV + 40 + *sea.long_range_attenuation(10).dB,
      149.5382, 1e-4);
  const HeightsField near_sea = sea.field(10);
  EXPECT_EQ(near_sea.form, HeightsForm::short_range);
  EXPECT_NEAR(149.5382 - *near_sea.E_dBuV_m, 42.45, 0.05);

  const GroundwaveHeightsCurve dry(over(ground("very-dry-ground"), 30e6),
                                   {50, 50});
  EXPECT_NEAR(
      kGroundwaveReferenceField_dBuV + 60 + *dry.long_range_attenuation(1).dB,
      213.5497, 1e-4);
  const HeightsField near_dry = dry.field(1);
  EXPECT_EQ(near_dry.form, HeightsForm::short_range);
  EXPECT_NEAR(213.5497 - *near_dry.E_dBuV_m, 50.0, 1.0);
}

// The short-range form gives the field below the join distance, the
// long-range form from it on. The join lies no farther than where the
// heights are small against the distance; short of that, the two forms
// are within 0.05 dB on the grid from the join to the switch distance (and
// so at the join itself); where it had to stop there, they are within
// 0.05 dB from rays_apart_until_m() on. A single evaluation gives what the
// curve does, to the last bit, on both sides of the join and of the
// switch.
TEST(GroundwaveHeights, JoinOfTheTwoForms) {
  const double heights[][2] = {{0, 1.5}, {1.5, 10}, {0, 50}, {50, 50}};
  for (const char* name : {"sea-average-salinity", "land-3ms", "dry-ground"})
    for (double f : {30e3, 1e6, 13.56e6, 30e6})
      for (const auto& h : heights) {
        const GroundwaveInputs in = over(ground(name), f);
        const AntennaHeights at{h[0], h[1]};
        const GroundwaveHeightsCurve curve(in, at);
        const double join = curve.join_distance_m();
        const double apart = curve.rays_apart_until_m();
        const double sw = curve.switch_distance_m();
        ASSERT_LE(join, sw);
        ASSERT_LE(join, reference_form_from_m(at));
        if (join < apart) {
          EXPECT_EQ(join, reference_form_from_m(at));
        } else {
          EXPECT_EQ(join, apart);
        }
        for (double d = apart; d < sw; d *= std::pow(10.0, 1.0 / 50.0)) {
          EXPECT_NEAR(*curve.short_range_attenuation(d).dB,
                      *curve.long_range_attenuation(d).dB, kFormJoin_dB)
              << name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
        }
        std::vector<double> distances{
            join, std::nextafter(join, 0.0), apart, std::nextafter(apart, 0.0),
            sw,   std::nextafter(sw, 0.0),   1.0,   3e6};
        for (int i = 0; i <= 14; ++i)
          distances.push_back(std::pow(10.0, i / 2.0));
        for (double d : distances) {
          if (d < 1.0) continue;
          const HeightsField on_curve = curve.field(d);
          const HeightsField single = groundwave_field_at_heights(in, at, d);
          EXPECT_EQ(bits(single.E_dBuV_m), bits(on_curve.E_dBuV_m))
              << name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
          EXPECT_EQ(single.form, on_curve.form);
          EXPECT_EQ(single.method, on_curve.method);
          EXPECT_EQ(on_curve.form, d < join ? HeightsForm::short_range
                                            : HeightsForm::long_range);
        }
      }
}

// Below the switch distance, where the antennas see each other but the
// heights are not small against d |Delta|, the residue series with Fock's
// height gains still converges if taken far enough (up to 400 modes;
// their gains are checked against Arb in height_gain_test.cc): the exact
// field of the spherical earth, against which the flat formula's g is off
// by up to 2.1 dB over sea at 30 MHz (1.1 dB from 300 (h_tx + h_rx) on).
// The short-range form stays within 0.13 dB of it from 300 (h_tx + h_rx)
// on, 0.22 dB nearer, at worst next to the switch distance over sea with
// both antennas at 50 m. The field the model gives is that form short of
// reference_form_from_m(), and the reference's from there on, as the
// method defines it: the cost, up to 1.1 dB, is what the
// heights_reference_form note tells.
TEST(GroundwaveHeights, CloseToTheConvergedSeriesWhereTheReferenceIsNot) {
  const double heights[][2] = {{0, 10}, {10, 30}, {0, 50}, {50, 50}};
  int points = 0;
  double worst_long_dB = 0.0;
  double worst_beyond_dB = 0.0;
  for (const char* name : {"sea-low-salinity", "sea-average-salinity",
                           "fresh-water", "land-3ms", "very-dry-ground"})
    for (double f : {5e6, 13.56e6, 16.2e6, 30e6})
      for (const auto& h : heights) {
        const GroundwaveInputs in = over(ground(name), f);
        const GroundwaveHeightsCurve curve(in, {h[0], h[1]});
        const GroundwavePath path = groundwave_path(in);
        const double y_tx = reduced_height(path.k_per_m, path.nu, h[0]);
        const double y_rx = reduced_height(path.k_per_m, path.nu, h[1]);
        for (double share : {0.6, 0.8, 0.95}) {
          const double d = share * curve.switch_distance_m();
          const double x = path.x_per_m * d;
          const ElevatedResidueSeries exact(path.q, y_tx, y_rx, x,
                                            SeriesAccuracy::converged);
          if (!exact.failure().empty()) continue;  // not converged by then
          const double exact_dB =
              20 * std::log10(std::abs(exact.attenuation(x)));
          EXPECT_NEAR(*curve.short_range_attenuation(d).dB, exact_dB,
                      d >= 300 * (h[0] + h[1]) ? 0.13 : 0.22)
              << name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
          const double model_dB = *curve.attenuation(d).dB;
          if (d < reference_form_from_m({h[0], h[1]})) {
            EXPECT_NEAR(model_dB, exact_dB, 0.22)
                << name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
          } else {
            EXPECT_EQ(model_dB, *curve.long_range_attenuation(d).dB);
            worst_beyond_dB =
                std::max(worst_beyond_dB, std::abs(model_dB - exact_dB));
          }
          worst_long_dB = std::max(
              worst_long_dB,
              std::abs(*curve.long_range_attenuation(d).dB - exact_dB));
          ++points;
        }
      }
  EXPECT_GT(points, 150);
  EXPECT_GT(worst_long_dB, 2.0);
  EXPECT_LT(worst_beyond_dB, 1.2);
  EXPECT_GT(worst_beyond_dB, 0.5);
}

// Where the join stops at reference_form_from_m() the field steps there
// by the forms' difference: at most 1.105 dB over the standard grounds,
// 40 frequencies 10 kHz to 30 MHz and nine pairs of heights (the figure
// docs/method.md gives), largest over water at 30 MHz with a 50 m mast.
// Where the forms never come within kFormJoin_dB below the switch distance
// (both antennas at 50 m, 20 to 30 MHz) the join is the switch, and the
// step there is no larger than the reference's own at the switch (1.19 dB
// at most); elsewhere it is at most kFormJoin_dB.
TEST(GroundwaveHeights, StepAtTheJoin) {
  const double heights[][2] = {{0, 1.5}, {0, 10}, {1.5, 10}, {10, 10}, {0, 30},
                               {10, 30}, {0, 50}, {10, 50},  {50, 50}};
  double worst_dB = 0.0;
  int stopped = 0;
  int at_switch = 0;
  for (const Ground& g : standard_grounds())
    for (int i = 0; i < 40; ++i) {
      const double f = 10e3 * std::pow(3000.0, i / 39.0);
      for (const auto& h : heights) {
        const GroundwaveHeightsCurve curve(over(g, f), {h[0], h[1]});
        const double join = curve.join_distance_m();
        if (join < 1.0) continue;
        const double step = std::abs(*curve.short_range_attenuation(join).dB -
                                     *curve.long_range_attenuation(join).dB);
        if (join < curve.rays_apart_until_m()) {
          ++stopped;
          worst_dB = std::max(worst_dB, step);
        } else if (join == curve.switch_distance_m()) {
          ++at_switch;
          EXPECT_LE(step, 1.19) << g.name << ' ' << f;
        } else {
          EXPECT_LE(step, kFormJoin_dB)
              << g.name << ' ' << f << ' ' << h[0] << '/' << h[1];
        }
      }
    }
  EXPECT_EQ(stopped, 528);
  EXPECT_NEAR(worst_dB, 1.105, 0.0005);
  EXPECT_EQ(at_switch, 33);
}

// Where the heights are small against the distance, from
// reference_form_from_m() on, the field at every height is the long-range
// form, the reference's (its check values above), to the last bit, on a
// curve and alone, over the standard grounds from 10 kHz to 30 MHz.
TEST(GroundwaveHeights, TheReferencesFieldWhereTheHeightsAreSmall) {
  const double heights[][2] = {
      {0, 1.5}, {1.5, 10}, {0, 50}, {10, 30}, {50, 50}};
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 100e3, 1e6, 5e6, 13.56e6, 30e6})
      for (const auto& h : heights) {
        const GroundwaveInputs in = over(g, f);
        const AntennaHeights at{h[0], h[1]};
        const GroundwaveHeightsCurve curve(in, at);
        const double from = reference_form_from_m(at);
        EXPECT_EQ(from, std::max(1000.0, 300.0 * (h[0] + h[1])));
        EXPECT_LE(curve.join_distance_m(), from);
        for (double d = from; d <= 1e7; d *= std::pow(10.0, 1.0 / 7.0)) {
          const std::optional<double> reference =
              curve.long_range_attenuation(d).dB;
          EXPECT_EQ(bits(curve.attenuation(d).dB), bits(reference))
              << g.name << ' ' << f << ' ' << h[0] << '/' << h[1] << ' ' << d;
          const HeightsField single = groundwave_field_at_heights(in, at, d);
          EXPECT_EQ(bits(single.E_dBuV_m), bits(curve.field(d).E_dBuV_m));
          EXPECT_EQ(single.form, HeightsForm::long_range);
        }
      }
}

// On the seam: at both heights 0 the model's curve is groundwave.h's, its
// values, hints and field at 1 km to the last bit; raised, it is a key of
// its own, gives the check value, steps at the join and at the switch, and
// rises under a raised receiver (the monopole's null overhead: the field
// goes as d^2 / R^3 there, 19 dB more at 50 m than at 10 m from the foot of
// a 50 m mast over sea).
TEST(GroundwaveHeights, AModelOnTheSeam) {
  const GroundwaveInputs land{1e6, 3e-3, 22};
  const auto ground_curve = make_curve(CurveModel{land});
  const auto level_curve =
      make_curve(CurveModel{GroundwaveHeightsInputs{land, {0, 0}}});
  for (double d : {1.0, 10.0, 1e3, 79.9e3, 80e3, 1e6, 1e7})
    EXPECT_EQ(bits(level_curve->at(d).E_dBuV_m),
              bits(ground_curve->at(d).E_dBuV_m))
        << d;
  EXPECT_EQ(level_curve->hints().switch_distances_m,
            ground_curve->hints().switch_distances_m);
  EXPECT_FALSE(level_curve->hints().peaks);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(level_curve->E_1km_dBuV_m()),
            std::bit_cast<std::uint64_t>(ground_curve->E_1km_dBuV_m()));

  const GroundwaveHeightsInputs raised{land, {0, 10}};
  EXPECT_EQ(raised, (GroundwaveHeightsInputs{land, {0, 10}}));
  EXPECT_EQ(raised.hash(), (GroundwaveHeightsInputs{land, {0, 10}}.hash()));
  EXPECT_NE(raised, (GroundwaveHeightsInputs{land, {10, 0}}));
  EXPECT_NE(raised, (GroundwaveHeightsInputs{{1e6, 3e-3, 15}, {0, 10}}));
  EXPECT_NE(raised.hash(), (GroundwaveHeightsInputs{land, {0, 20}}.hash()));

  const auto curve = make_curve(CurveModel{raised});
  EXPECT_NEAR(*curve->at(10e3).E_dBuV_m, 80.3265, 1e-4);
  EXPECT_EQ(curve->end_m(), kCurveEnd_m);
  const FieldCurveHints hints = curve->hints();
  EXPECT_TRUE(hints.peaks);
  const GroundwaveHeightsCurve direct(land, {0, 10});
  ASSERT_GT(direct.join_distance_m(), 1.0);
  EXPECT_EQ(hints.switch_distances_m,
            (std::vector<double>{direct.join_distance_m(),
                                 direct.switch_distance_m()}));
  EXPECT_EQ(bits(curve->at(1e3).E_dBuV_m),
            std::bit_cast<std::uint64_t>(curve->E_1km_dBuV_m()));

  // Over sea the ground reflects almost fully (|Delta| = 0.018 at 30 MHz)
  // and the field is the direct ray's: E0 c^3 / d, c = d / R.
  const auto mast = make_curve(CurveModel{GroundwaveHeightsInputs{
      over(ground("sea-average-salinity"), 30e6), {0, 50}}});
  const auto ray = [](double d) {
    return 20 * std::log10(std::pow(d / std::hypot(d, 50.0), 3) / d);
  };
  EXPECT_NEAR(*mast->at(50).E_dBuV_m - *mast->at(10).E_dBuV_m,
              ray(50) - ray(10), 0.1);
  EXPECT_GT(ray(50) - ray(10), 19.0);
}

TEST(GroundwaveHeights, FormNames) {
  EXPECT_EQ(form_name(HeightsForm::long_range), "long_range");
  EXPECT_EQ(form_name(HeightsForm::short_range), "short_range");
}

}  // namespace
}  // namespace looprange
