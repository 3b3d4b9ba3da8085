#include "propagation/field_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "model/calculation_cycle.h"
#include "model/source_model.h"
#include "propagation/ground.h"
#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"
#include "textio/channels.h"

namespace looprange {
namespace {

// A calculation with its inputs set: limited by a service level, so that
// E_int is the level itself.
Calculation scenario(double freq, double r, std::optional<double> E_1kW,
                     double E_int) {
  Calculation calc;
  calc.freq = freq;
  calc.r = r;
  calc.groundwave = E_1kW.has_value();
  calc.E_1kW = E_1kW.value_or(0.0);
  calc.NotNoise = true;
  calc.Max_E_int = E_int;
  calc.BW = 9000;
  return calc;
}

Regime regime_at(Calculation calc, double H_dBuA) {
  calc.H_dBuA = H_dBuA;
  TextOutput none;
  return calculate(calc, {none, none}).regime;
}

// Within a regime log10 of the range is a line in the limit of slope
// 1/40, 1/20, 1/40 or 1/60 (the ERP in dB follows the limit one for one,
// the moment as its square root): from the forward range at a limit H0 in
// the regime, the limit whose range is D is H0 + slope x log10(D / d(H0)).
// The cases run through every regime, at ground level and airborne, an
// answer at the step from the near field to the far field (where the
// range steps over D), and the regime gap at 77.5 kHz (78 dBuA/m gives
// 1911 m by the 20 dB/decade line, 79 dBuA/m 1464 m by the 40 dB/decade
// one), where a higher limit gives a range within D again.
TEST(SlopeLimit, InvertsEachRegime) {
  const Calculation reference = scenario(125e3, 10, 80.0, 35.2);
  const Calculation shortwave = scenario(13.56e6, 10, std::nullopt, 0.0);
  const Calculation medium = scenario(1e6, 10, 100.0, 10.0);
  const Calculation gap = scenario(77.5e3, 10, 109.49, 9.26);
  const struct {
    const char* name;
    Calculation calc;
    double H0;  // a limit in the regime of the answer
    double slope;
    Regime regime;
    double D;
    bool again_within;
  } cases[] = {
      {"near field", reference, 42, 60, Regime::regime_near_inside, 200, false},
      {"near field edge", reference, 84, 40, Regime::regime_near_close, 500,
       false},
      {"airborne 20 dB/decade", shortwave, 60, 20, Regime::regime_20dB, 2000,
       false},
      {"ground 40 dB/decade", medium, 60, 40, Regime::regime_40dB, 5000, false},
      {"regime gap", gap, 78, 20, Regime::regime_20dB, 1700, true},
      {"regime gap, above the far field's start", gap, 78, 20,
       Regime::regime_20dB, 1460, true},
      {"regime gap, short of the far field", gap, 70, 40,
       Regime::regime_near_close, 1000, false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(regime_at(c.calc, c.H0), c.regime) << c.name;
    const double expected =
        c.H0 + c.slope * std::log10(c.D / slope_range(c.calc, c.H0));
    const SlopeLimit limit = slope_limit(c.calc, c.D);
    EXPECT_NEAR(limit.H_dBuA_max, expected, 1e-9) << c.name;
    EXPECT_EQ(regime_at(c.calc, limit.H_dBuA_max), c.regime) << c.name;
    EXPECT_EQ(limit.again_within, c.again_within) << c.name;
    EXPECT_LE(slope_range(c.calc, limit.H_dBuA_max), c.D) << c.name;
  }
}

// Over one ground the field falls along the curve: the answer is the
// limit at which the loop's field is E_int at D, E_int - P_erp_dB(0) -
// E_1kW(D); within the near field, the near-field range's own line.
TEST(CurveLimit, ReachesEIntAtTheSeparation) {
  const GroundwaveInputs wet{1e6, 1e-2, 30};
  const Calculation calc = scenario(1e6, 10, groundwave_E_1km(wet), 10.0);
  Calculation zero = calc;
  zero.H_dBuA = 0.0;
  TextOutput none;
  calculate(zero, {none, none});
  const CurveRangeSolver solver(wet, kCrossover_kr * zero.lab_rad.value());
  for (double D : {500.0, 3e3, 40e3, 900e3}) {
    const double expected = zero.E_int.value() - zero.P_erp_dB.value() -
                            solver.field(D).E_dBuV_m.value();
    const CurveLimit limit = curve_limit(calc, solver, D);
    ASSERT_TRUE(limit.H_dBuA_max) << D;
    EXPECT_NEAR(*limit.H_dBuA_max, expected, 1e-9) << D;
  }
  // 30 m lies short of the curve (it starts at 112 m), within one radian
  // wavelength (47.7 m): the near field's 60 dB/decade line, from the
  // forward range at -20 dBuA/m.
  ASSERT_EQ(regime_at(calc, -20), Regime::regime_near_inside);
  const double near = -20 + 60 * std::log10(30 / slope_range(calc, -20));
  EXPECT_NEAR(curve_limit(calc, solver, 30).H_dBuA_max.value(), near, 1e-9);
  EXPECT_TRUE(curve_limit(calc, solver, 1e7).beyond_end);
}

// Along a path the field can rise again beyond D: medium dry ground 20 km,
// then sea 50 km, at 3 MHz, where the field rises by some 10 dB over the
// first 10 km of sea. For D = 19 km, on the land, the answer is set by the
// peak over the sea (found here by sampling the field every 2 m), not by
// the field at D; 0.01 dB more and the range jumps to beyond the peak.
TEST(CurveLimit, AlongAPathTheFieldBeyondTheSeparationCounts) {
  const PathSection sections[] = {
      {1e-3, 15.0, 20e3}, {5.0, 70.0, 50e3}, {1e-3, 15.0, kOpenEnded_m}};
  const MixedPathCurve path(3e6, kDefaultRefractivity, sections);
  const Calculation calc =
      scenario(3e6, 10, path.field(1000.0).E_dBuV_m.value(), 20.0);
  Calculation zero = calc;
  zero.H_dBuA = 0.0;
  TextOutput none;
  calculate(zero, {none, none});
  const CurveRangeSolver solver(path, kCrossover_kr * zero.lab_rad.value());
  const double D = 19e3;
  double peak = solver.field(D).E_dBuV_m.value();
  for (double d = D; d <= 40e3; d += 2)
    peak = std::max(peak, solver.field(d).E_dBuV_m.value());
  ASSERT_GT(peak, solver.field(D).E_dBuV_m.value() + 3);
  const double expected = zero.E_int.value() - zero.P_erp_dB.value() - peak;
  const CurveLimit limit = curve_limit(calc, solver, D);
  ASSERT_TRUE(limit.H_dBuA_max);
  EXPECT_NEAR(*limit.H_dBuA_max, expected, 1e-6);
  EXPECT_LE(curve_range_at(calc, solver, *limit.H_dBuA_max).value(), D);
  EXPECT_GT(curve_range_at(calc, solver, *limit.H_dBuA_max + 0.01).value(),
            30e3);
}

// Random scenarios over the whole band, every standard ground and both
// receiver positions, with levels and separations spread widely: each
// answer meets the forward model it inverts. The range at the answer lies
// within D; 0.01 dB higher it lies beyond D, unless the slope model's
// range steps down within that 0.01 dB, which the answer then reports.
TEST(FieldLimit, MeetsTheForwardModel) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto grounds = standard_grounds();
  int curves = 0, again = 0;
  for (int n = 0; n < 1000; ++n) {
    const double f = 9e3 * std::pow(30e6 / 9e3, unit(random));
    const double r = std::pow(10.0, -1 + 3 * unit(random));  // 0.1 to 100 m
    const double E_int = -20 + 80 * unit(random);
    const double D = std::pow(10.0, -1 + 7.5 * unit(random));
    const bool airborne = n % 4 == 3;
    const Ground& ground = grounds[n % grounds.size()];
    const GroundwaveInputs in{f, ground.sigma, ground.epsilon_r};
    const Calculation calc = scenario(
        f, r, airborne ? std::nullopt : std::optional(groundwave_E_1km(in)),
        E_int);
    const std::string label =
        "f " + std::to_string(f) + " Hz, r " + std::to_string(r) + " m, " +
        std::string(ground.name) + ", E_int " + std::to_string(E_int) + ", D " +
        std::to_string(D) + " m" + (airborne ? ", airborne" : "");

    const SlopeLimit slope = slope_limit(calc, D);
    EXPECT_LE(slope_range(calc, slope.H_dBuA_max), D) << label;
    if (!(slope_range(calc, slope.H_dBuA_max + 0.01) > D)) {
      EXPECT_TRUE(slope.again_within) << label;
      ++again;
    }
    if (airborne) continue;

    const CurveRangeSolver solver(in,
                                  kCrossover_kr * 299792458 / (f * 6.2831852));
    const CurveLimit curve = curve_limit(calc, solver, D);
    if (curve.beyond_end) continue;
    ASSERT_TRUE(curve.H_dBuA_max) << label << ": " << curve.refusal;
    ++curves;
    const std::optional<double> at =
        curve_range_at(calc, solver, *curve.H_dBuA_max);
    ASSERT_TRUE(at) << label;
    EXPECT_LE(*at, D) << label;
    // Beyond the end of the curve counts as beyond D.
    const std::optional<double> above =
        curve_range_at(calc, solver, *curve.H_dBuA_max + 0.01);
    EXPECT_TRUE(!above || *above > D) << label;
  }
  // Most ground-level scenarios have an answer on the curve; a step within
  // 0.01 dB of the answer is rare.
  EXPECT_GT(curves, 600);
  EXPECT_LT(again, 5);
}

}  // namespace
}  // namespace looprange
