#include "propagation/curve_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/calculation_cycle.h"
#include "model/interference.h"
#include "model/source_model.h"
#include "propagation/ground.h"
#include "textio/channels.h"
#include "textio/text_output.h"

namespace looprange {
namespace {

using Where = CurveCrossing::Where;

// The radian wavelength as the source model computes it.
double start_of(double freq_Hz) {
  return kCrossover_kr * 299792458 / (freq_Hz * 6.2831852);
}

double field_at(const CurveRangeSolver& solver, double d) {
  return solver.field(d).E_dBuV_m.value();
}

std::string label(const GroundwaveInputs& in, double level) {
  return "sigma " + std::to_string(in.sigma) + ", epsilon " +
         std::to_string(in.epsilon_r) + ", f " + std::to_string(in.freq_Hz) +
         " Hz, level " + std::to_string(level) + " dBuV/m";
}

// Over grounds from sea to ice and the whole band, levels of the field at
// distances spread over the curve (none on the solver's table), and levels
// past either end: the crossing is where the curve has the level, within
// the tolerance (or at the switch distance, where the field steps over
// it), and the farthest one.
TEST(CurveRangeSolver, FindsTheLevelOnTheCurve) {
  const struct {
    double sigma, epsilon_r;
  } grounds[] = {{5.0, 70.0}, {1e-2, 30.0}, {1e-3, 15.0},
                 {1e-4, 3.0}, {1e-5, 3.0},  {0.0, 1.0}};
  const double frequencies[] = {9e3, 30e3, 125e3, 1e6, 6.78e6, 13.56e6, 30e6};
  int on_curve = 0;
  for (const auto& g : grounds) {
    for (double f : frequencies) {
      const GroundwaveInputs in{f, g.sigma, g.epsilon_r};
      const CurveRangeSolver solver(in, start_of(f));
      const double start = solver.start_m();
      const double switch_m = switch_distance_m(f);
      for (int k = 0; k < 17; ++k) {
        const double d_level =
            start * std::pow(kCurveEnd_m / start, (k + 0.37) / 17.0);
        const double level = field_at(solver, d_level);
        const CurveCrossing c = solver.crossing(level);
        ASSERT_EQ(c.where, Where::on_curve) << label(in, level);
        ++on_curve;
        if (c.distance_m == switch_m) {
          const double below = field_at(solver, std::nextafter(switch_m, 0));
          EXPECT_GE(below, level) << label(in, level);
          EXPECT_LT(field_at(solver, switch_m), level) << label(in, level);
          continue;
        }
        EXPECT_NEAR(field_at(solver, c.distance_m), level,
                    kCurveRangeTolerance_dB)
            << label(in, level);
        EXPECT_GE(c.distance_m, start) << label(in, level);
        EXPECT_LE(c.distance_m, kCurveEnd_m) << label(in, level);
        // Nothing farther reaches the level.
        for (double beyond : {1.02, 1.5, 4.0}) {
          if (c.distance_m * beyond > kCurveEnd_m) continue;
          EXPECT_LT(field_at(solver, c.distance_m * beyond),
                    level + kCurveRangeTolerance_dB)
              << label(in, level) << ", " << beyond << " d";
        }
      }
      const double at_start = field_at(solver, start);
      EXPECT_EQ(solver.crossing(at_start + 0.5).where, Where::below_at_start)
          << label(in, at_start + 0.5);
      const double at_end = field_at(solver, kCurveEnd_m);
      EXPECT_EQ(solver.crossing(at_end).where, Where::above_at_end)
          << label(in, at_end);
      EXPECT_EQ(solver.crossing(at_end - 3.0).where, Where::above_at_end)
          << label(in, at_end - 3.0);
    }
  }
  EXPECT_EQ(on_curve, 6 * 7 * 17);
}

// A loop with the limit H_dBuA at 10 m over a ground, limited by a service
// level, through the model's calculation cycle.
struct Scenario {
  double freq_Hz, H_dBuA, sigma, epsilon_r, E_int;
};

Calculation calculated(const Scenario& s, Regime& regime) {
  Calculation calc;
  calc.freq = s.freq_Hz;
  calc.H_dBuA = s.H_dBuA;
  calc.r = 10.0;
  calc.groundwave = true;
  calc.E_1kW = groundwave_E_1km({s.freq_Hz, s.sigma, s.epsilon_r});
  calc.NotNoise = true;
  calc.Max_E_int = s.E_int;
  calc.BW = 9000.0;
  TextOutput none;
  regime = calculate(calc, {none, none}).regime;
  return calc;
}

std::string label(const Scenario& s) {
  return "f " + std::to_string(s.freq_Hz) + " Hz, H " +
         std::to_string(s.H_dBuA) + " dBuA/m, sigma " +
         std::to_string(s.sigma) + ", E_int " + std::to_string(s.E_int);
}

// Where the curve is below E_int at the start of the far field, the range
// is the model's near-field range, the same as the slope model's.
TEST(CurveRange, InTheNearFieldIsTheModelsRange) {
  const Scenario cases[] = {
      {125e3, 42.0, 1e-3, 15.0, 60.0},  // road loop, strict service level
      {125e3, 20.0, 5.0, 70.0, 30.0},    {9e3, 60.0, 1e-3, 15.0, 60.0},
      {1e6, 30.0, 3e-3, 22.0, 40.0},     {6.78e6, 0.0, 3e-4, 7.0, 50.0},
      {13.56e6, -20.0, 1e-4, 3.0, 40.0},
  };
  for (const Scenario& s : cases) {
    Regime regime;
    const Calculation calc = calculated(s, regime);
    ASSERT_TRUE(regime == Regime::regime_near_close ||
                regime == Regime::regime_near_inside)
        << label(s);
    const CurveRangeSolver solver(
        GroundwaveInputs{s.freq_Hz, s.sigma, s.epsilon_r}, curve_start_m(calc));
    const CurveRange range = curve_range(calc, solver);
    EXPECT_EQ(range.where, Where::below_at_start) << label(s);
    ASSERT_TRUE(range.d_curve) << label(s);
    EXPECT_EQ(*range.d_curve, calc.d_interference.value()) << label(s);
    EXPECT_EQ(range.curve_vs_model_dB, 0.0) << label(s);
  }
}

// Over sea at 30 kHz the ground wave falls 20 dB/decade for hundreds of km,
// as the slope model's 20 dB/decade regime does: where that regime decides
// (3.7 to 14 km), both ranges agree within 1 %. The fields at the slope
// model's range differ only by the reference fields (109.538 against
// 109.5 dBuV/m) and the ground's loss.
TEST(CurveRange, AgreesWithTheSlopeModelOverSeaAt30kHz) {
  for (double E_int : {14.0, 16.0, 18.0}) {
    const Scenario s{30e3, 110.0, 5.0, 70.0, E_int};
    Regime regime;
    const Calculation calc = calculated(s, regime);
    ASSERT_EQ(regime, Regime::regime_20dB) << label(s);
    const double d_model = calc.d_interference.value();
    ASSERT_GT(d_model, 3.7e3) << label(s);
    ASSERT_LT(d_model, 10e3) << label(s);
    const CurveRangeSolver solver(GroundwaveInputs{30e3, 5.0, 70.0},
                                  curve_start_m(calc));
    const CurveRange range = curve_range(calc, solver);
    ASSERT_TRUE(range.d_curve) << label(s);
    EXPECT_NEAR(*range.d_curve / d_model, 1.0, 0.01) << label(s);
    ASSERT_TRUE(range.curve_vs_model_dB) << label(s);
    EXPECT_NEAR(*range.curve_vs_model_dB, 0.038, 0.005) << label(s);
  }
}

// The range of a 40 dB/decade scenario; d_curve, when there is one, where
// the loop's field on the curve is E_int.
CurveRange range_of(const Scenario& s, Calculation& calc) {
  Regime regime;
  calc = calculated(s, regime);
  EXPECT_EQ(regime, Regime::regime_40dB) << label(s);
  const CurveRangeSolver solver(
      GroundwaveInputs{s.freq_Hz, s.sigma, s.epsilon_r}, curve_start_m(calc));
  const CurveRange range = curve_range(calc, solver);
  if (range.d_curve) {
    EXPECT_NEAR(field_at(solver, *range.d_curve) + calc.P_erp_dB.value(),
                s.E_int, kCurveRangeTolerance_dB)
        << label(s);
  }
  return range;
}

// At 1 MHz, beyond the flat earth (80 km) the slope model's 40 dB/decade
// is too slow a fall for a poor ground and much too fast for the sea, whose
// ground wave falls 20 dB/decade out to some 100 km.
TEST(CurveRange, DepartsFromTheSlopeModelBeyondTheFlatEarth) {
  Calculation calc;
  CurveRange range = range_of({1e6, 100.0, 1e-4, 3.0, -40.0}, calc);
  ASSERT_TRUE(range.d_curve && range.curve_vs_model_dB);
  EXPECT_GT(calc.d_interference.value(), 80e3);
  EXPECT_LT(*range.d_curve, 0.7 * calc.d_interference.value());
  EXPECT_LT(*range.curve_vs_model_dB, -10.0);

  range = range_of({1e6, 80.0, 5.0, 70.0, 0.0}, calc);
  ASSERT_TRUE(range.d_curve && range.curve_vs_model_dB);
  EXPECT_GT(*range.d_curve, 10 * calc.d_interference.value());
  EXPECT_GT(*range.curve_vs_model_dB, 20.0);
}

// A very strong loop at 10 kHz over sea with a low threshold still reaches
// it at 10 000 km: no d_curve. The slope model's range, 6000 km, is on the
// curve, and the comparison is made there; at 9 kHz it lies beyond the
// curve too, and none is made.
TEST(CurveRange, BeyondTheEndOfTheCurveHasNoRange) {
  Calculation calc;
  CurveRange range = range_of({10e3, 150.0, 5.0, 70.0, -100.0}, calc);
  EXPECT_EQ(range.where, Where::above_at_end);
  EXPECT_FALSE(range.d_curve);
  EXPECT_LT(calc.d_interference.value(), kCurveEnd_m);
  ASSERT_TRUE(range.curve_vs_model_dB);
  EXPECT_GT(*range.curve_vs_model_dB, 30.0);

  range = range_of({9e3, 200.0, 5.0, 70.0, -100.0}, calc);
  EXPECT_EQ(range.where, Where::above_at_end);
  EXPECT_FALSE(range.d_curve);
  EXPECT_GT(calc.d_interference.value(), kCurveEnd_m);
  EXPECT_FALSE(range.curve_vs_model_dB);
}

// Medium dry ground 20 km, sea 50 km, medium dry ground on, at 3 MHz: the
// field falls over the land, rises by some 10 dB over the first 10 km of
// sea and falls again, then drops by 7 dB within 1 km of the second coast
// (mixed_path_test.cc works a point of it out by hand). A level of 50
// dBuV/m is crossed three times, near 14, 21 and 70 km.
MixedPathCurve coast_and_back(double end_m) {
  const PathSection sections[] = {
      {1e-3, 15.0, 20e3}, {5.0, 70.0, 50e3}, {1e-3, 15.0, end_m}};
  return MixedPathCurve(3e6, kDefaultRefractivity, sections);
}

TEST(CurveRangeSolver, AlongAPathTakesTheOutermostCrossing) {
  const CurveRangeSolver solver(coast_and_back(kOpenEnded_m), 100.0);
  EXPECT_EQ(solver.end_m(), kCurveEnd_m);
  EXPECT_TRUE(solver.curve().hints().peaks);

  const CurveCrossing c = solver.crossing(50.0);
  ASSERT_EQ(c.where, Where::on_curve);
  EXPECT_GT(c.distance_m, 70e3);
  EXPECT_LT(c.distance_m, 71e3);
  EXPECT_NEAR(field_at(solver, c.distance_m), 50.0, kCurveRangeTolerance_dB);
  for (double beyond : {1.001, 1.02, 1.5, 4.0, 100.0})
    EXPECT_LT(field_at(solver, c.distance_m * beyond), 50.0) << beyond;

  // The rise starts at the coast and peaks some 10 km out to sea.
  const std::optional<FieldRise> rise = solver.first_rise(c.distance_m);
  ASSERT_TRUE(rise);
  EXPECT_EQ(rise->from_m, 20e3);
  EXPECT_GT(rise->to_m, 25e3);
  EXPECT_LT(rise->to_m, 40e3);
  EXPECT_NEAR(rise->gain_dB,
              field_at(solver, rise->to_m) - field_at(solver, 20e3), 1e-12);
  EXPECT_GT(rise->gain_dB, 10.0);
  // Nothing rises before the coast.
  EXPECT_FALSE(solver.first_rise(20e3));

  // A level a hair below the peak is reached just beyond it, although the
  // field stays below it everywhere else from 11 km on: the peak is on the
  // table however the grid falls.
  const double peak = field_at(solver, rise->to_m);
  for (double d : {0.9, 0.99, 1.01, 1.1})
    EXPECT_LT(field_at(solver, rise->to_m * d), peak) << d;
  const CurveCrossing near_peak = solver.crossing(peak - 0.05);
  ASSERT_EQ(near_peak.where, Where::on_curve);
  EXPECT_GT(near_peak.distance_m, rise->to_m);
  EXPECT_LT(near_peak.distance_m, 1.2 * rise->to_m);

  // Above the peak, the crossing lies over the first land.
  const CurveCrossing on_land = solver.crossing(peak + 0.5);
  ASSERT_EQ(on_land.where, Where::on_curve);
  EXPECT_LT(on_land.distance_m, 20e3);
  EXPECT_FALSE(solver.first_rise(on_land.distance_m));
}

// A path that ends: the search stops there, and a field still above the
// level at the end has no range on the path; one that ends before the
// search starts leaves nothing to search.
TEST(CurveRangeSolver, AlongAPathThatEnds) {
  const CurveRangeSolver solver(coast_and_back(10e3), 100.0);
  EXPECT_EQ(solver.end_m(), 80e3);
  const double at_end = field_at(solver, 80e3);
  EXPECT_EQ(solver.crossing(at_end - 0.1).where, Where::above_at_end);
  const CurveCrossing c = solver.crossing(at_end + 0.1);
  ASSERT_EQ(c.where, Where::on_curve);
  EXPECT_LT(c.distance_m, 80e3);
  EXPECT_NEAR(field_at(solver, c.distance_m), at_end + 0.1,
              kCurveRangeTolerance_dB);

  const PathSection short_path[] = {{5.0, 70.0, 50.0}};
  const CurveRangeSolver too_short(
      MixedPathCurve(3e6, kDefaultRefractivity, short_path), 100.0);
  const CurveCrossing none = too_short.crossing(0.0);
  EXPECT_EQ(none.where, Where::no_value);
  EXPECT_EQ(none.refusal, "the path ends before the far field starts");
}

// Lengths as a GIS gives them: 200 land-to-water paths of random lengths
// (seeded), each beside the same path with its land one ulp shorter and one
// ulp longer, whose ends the grid over log d and the peaks found on it can
// overshoot by a hair. The end of a path is its end: at levels about the
// field at the end, each of the three finds the same crossing and the same
// rise, and never a point without a field. The same to the solver's own
// precision: an ulp of the end moves every point of the table, which is
// laid on log d up to the end, so two solves differ by a few of the
// solver's brackets (2.3e-12 of the distance each; 3.9e-12 seen), and two
// peaks found by Brent's method (to some 1e-8 of the distance) by some
// 1e-11 dB (1.8e-11 dB seen).
TEST(CurveRangeSolver, APathsEndOneUlpAwayChangesNothing) {
  struct Ground {
    double sigma, epsilon_r;
  };
  const Ground lands[] = {
      {3e-4, 7.0}, {1e-3, 15.0}, {3e-3, 22.0}, {1e-2, 30.0}};
  const Ground waters[] = {{5.0, 70.0}, {1.0, 80.0}, {3e-3, 80.0}};
  const double frequencies[] = {300e3, 1e6, 3e6, 10e6};
  std::mt19937_64 random(28);
  std::uniform_real_distribution<double> land_m(5e3, 300e3),
      water_m(5e3, 100e3);
  std::uniform_int_distribution<std::size_t> pick(0, 11);
  for (int n = 0; n < 200; ++n) {
    const std::size_t k = pick(random);
    const Ground land = lands[k % 4], water = waters[k % 3];
    const double f = frequencies[pick(random) % 4];
    const double land_length = land_m(random), water_length = water_m(random);
    const auto solver_for = [&](double land_length_m) {
      const PathSection sections[] = {
          {land.sigma, land.epsilon_r, land_length_m},
          {water.sigma, water.epsilon_r, water_length}};
      return CurveRangeSolver(MixedPathCurve(f, kDefaultRefractivity, sections),
                              start_of(f));
    };
    const CurveRangeSolver path = solver_for(land_length);
    const double E_end = field_at(path, path.end_m());
    for (const double other_land_m :
         {std::nextafter(land_length, 0.0), std::nextafter(land_length, 1e9)}) {
      const CurveRangeSolver other = solver_for(other_land_m);
      std::ostringstream name;
      name << std::setprecision(17) << f << " Hz, " << land.sigma << "/"
           << land.epsilon_r << ":" << other_land_m << " against "
           << land_length << ", " << water.sigma << "/" << water.epsilon_r
           << ":" << water_length;
      for (const double above_end_dB : {-0.5, 0.05, 0.5, 3.0}) {
        SCOPED_TRACE(name.str() + ", level " + std::to_string(above_end_dB) +
                     " dB above the field at the end");
        const CurveCrossing a = path.crossing(E_end + above_end_dB);
        const CurveCrossing b = other.crossing(E_end + above_end_dB);
        EXPECT_NE(a.where, Where::no_value) << a.refusal;
        ASSERT_EQ(a.where, b.where);
        EXPECT_NEAR(a.distance_m, b.distance_m, 1e-11 * a.distance_m);
        const double to_m =
            a.where == Where::on_curve ? a.distance_m : path.end_m();
        const std::optional<FieldRise> rise_a = path.first_rise(to_m);
        const std::optional<FieldRise> rise_b = other.first_rise(
            a.where == Where::on_curve ? b.distance_m : other.end_m());
        ASSERT_EQ(rise_a.has_value(), rise_b.has_value());
        if (rise_a) {
          EXPECT_NEAR(rise_a->gain_dB, rise_b->gain_dB, 1e-10);
        }
      }
    }
  }
}

// Over one path the range reports the rise within it, and none where the
// range ends before the coast.
TEST(CurveRange, NotesTheRiseAlongAPath) {
  for (double E_int : {30.0, 60.0}) {
    const Scenario s{3e6, 60.0, 1e-3, 15.0, E_int};
    Regime regime;
    const Calculation calc = calculated(s, regime);
    const CurveRangeSolver solver(coast_and_back(kOpenEnded_m),
                                  curve_start_m(calc));
    const CurveRange range = curve_range(calc, solver);
    ASSERT_EQ(range.where, Where::on_curve) << label(s);
    const double level = E_int - calc.P_erp_dB.value();
    EXPECT_NEAR(field_at(solver, *range.d_curve), level,
                kCurveRangeTolerance_dB)
        << label(s);
    if (*range.d_curve > 20e3) {
      ASSERT_TRUE(range.rise) << label(s);
      EXPECT_EQ(range.rise->from_m, 20e3);
    } else {
      EXPECT_FALSE(range.rise) << label(s);
    }
  }
  // Over one ground the field never rises.
  const Scenario s{3e6, 60.0, 1e-3, 15.0, 30.0};
  Regime regime;
  const Calculation calc = calculated(s, regime);
  const CurveRangeSolver solver(GroundwaveInputs{3e6, 1e-3, 15.0},
                                curve_start_m(calc));
  EXPECT_FALSE(curve_range(calc, solver).rise);
}

// A rise that crosses a step of the field (a join of two forms at heights)
// goes on beyond it: 10 dB/decade from 100 m to 10 km, flat before and
// falling after, with a step down of 0.03 dB at 1 km, rises by the
// 20 dB less the step, from the last point of the table before 100 m to
// the peak at 10 km, not by the 10 dB up to the step.
TEST(CurveRangeSolver, ARiseGoesOnAcrossAStep) {
  struct SteppedRise final : FieldCurve {
    CurveField at(double d) const override {
      const double x = std::log10(d);
      const double shape = x < 2 ? 0 : x < 4 ? 10 * (x - 2) : 20 - 10 * (x - 4);
      return {50 + shape - (d >= 1000 ? 0.03 : 0.0), {}};
    }
    double end_m() const override { return kCurveEnd_m; }
    FieldCurveHints hints() const override {
      FieldCurveHints h;
      h.switch_distances_m = {1000};
      h.peaks = true;
      return h;
    }
  };
  const CurveRangeSolver solver(std::make_shared<const SteppedRise>(), 10.0);
  const std::optional<FieldRise> rise = solver.first_rise(kCurveEnd_m);
  ASSERT_TRUE(rise);
  EXPECT_LE(rise->from_m, 100.0);
  EXPECT_GT(rise->from_m, 100.0 * std::pow(10.0, -1.0 / 8.0));
  EXPECT_NEAR(rise->to_m, 1e4, 1e-4 * 1e4);
  EXPECT_NEAR(rise->gain_dB, 20.0 - 0.03, 1e-4);
}

// d_curve as the limit rises and as E_int falls, over every standard ground
// from 9 kHz to 30 MHz: it never shrinks, and where it was found on the
// curve the loop's field there is E_int (to the tolerance, or stepping over
// it at the switch distance); where the curve is below E_int at its start it
// is the near-field range, but never beyond that start. The curve's level
// runs from 20 dB above its field at its start (deep in the near field) to
// below its field at 10 000 km, or 200 dB below its start (a loop field
// 200 dB above its limit), in steps of 0.5 dB, each with a second level
// 0.003 dB (less than the tolerance) below it, and in steps of 0.005 dB
// over the first 2.5 dB below the field at the start, where the near-field
// range hands over to the curve.
TEST(CurveRange, NeverShrinksAsTheLimitRisesOrEIntFalls) {
  const double frequencies[] = {9e3, 20e3, 50e3, 125e3,  300e3,   700e3,
                                1e6, 2e6,  4e6,  6.78e6, 13.56e6, 30e6};
  // Each axis moves the curve's level E_int - P_erp_dB down by t dB: the
  // limit rises by t (P_erp_dB follows the limit dB for dB), or E_int falls
  // by t.
  constexpr double kE_int = 40.0;
  const struct Axis {
    const char* name;
    double H_dBuA, E_int;  // at t = 0
    double dH_dt, dE_int_dt;
  } axes[] = {{"limit", 0.0, kE_int, 1.0, 0.0},
              {"E_int", 0.0, kE_int, 0.0, -1.0}};
  for (const Ground& g : standard_grounds()) {
    for (double f : frequencies) {
      Regime regime;
      const Calculation at_0 =
          calculated({f, 0.0, g.sigma, g.epsilon_r, kE_int}, regime);
      const double level_at_0 = kE_int - at_0.P_erp_dB.value();
      const CurveRangeSolver solver(GroundwaveInputs{f, g.sigma, g.epsilon_r},
                                    curve_start_m(at_0));
      const double start = solver.start_m();
      const double E_start = field_at(solver, start);
      const double E_end = field_at(solver, kCurveEnd_m);
      std::vector<double> steps;  // t, dB
      const double lowest_level = std::max(E_end - 1, E_start - 200);
      for (double t = level_at_0 - E_start - 20; t < level_at_0 - lowest_level;
           t += 0.5) {
        steps.push_back(t);
        steps.push_back(t + 0.003);
      }
      for (double t = level_at_0 - E_start; t < level_at_0 - E_start + 2.5;
           t += 0.005)
        steps.push_back(t);
      // Levels closer than the field is computed may get their ranges in
      // either order: the two sweeps' coinciding levels are one.
      std::sort(steps.begin(), steps.end());
      steps.erase(std::unique(steps.begin(), steps.end(),
                              [](double a, double b) { return b - a < 1e-9; }),
                  steps.end());

      for (const Axis& axis : axes) {
        Scenario last{};
        double last_d = 0.0;
        for (double t : steps) {
          const Scenario s{f, axis.H_dBuA + axis.dH_dt * t, g.sigma,
                           g.epsilon_r, axis.E_int + axis.dE_int_dt * t};
          const Calculation calc = calculated(s, regime);
          const CurveRange range = curve_range(calc, solver);
          const double level = s.E_int - calc.P_erp_dB.value();
          ASSERT_NE(range.where, Where::no_value) << label(s);
          // Beyond 10 000 km: infinitely far.
          const double d = range.d_curve.value_or(INFINITY);
          ASSERT_EQ(std::isinf(d), range.where == Where::above_at_end)
              << label(s);
          EXPECT_GE(d, last_d)
              << axis.name << " axis, " << label(s) << ": d_curve "
              << std::setprecision(17) << d << " m; " << label(last) << ": "
              << last_d << " m";
          last = s;
          last_d = d;
          if (range.where == Where::below_at_start) {
            EXPECT_EQ(d, std::min(near_field_range(calc).d.value(), start))
                << label(s);
          } else if (range.where == Where::on_curve) {
            // The field at d_curve, or stepping over the level between just
            // short of d_curve and at it (at the switch distance).
            const double at = field_at(solver, d);
            if (std::fabs(at - level) <= kCurveRangeTolerance_dB) continue;
            const double short_of = field_at(solver, std::nextafter(d, 0.0));
            EXPECT_GE(short_of, level - kCurveRangeTolerance_dB)
                << label(s) << ": d_curve " << d << " m";
            EXPECT_LE(at, level + kCurveRangeTolerance_dB)
                << label(s) << ": d_curve " << d << " m";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace looprange
