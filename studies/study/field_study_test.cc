#include "studies/study/field_study.h"

#include <gtest/gtest.h>

#include "studies/options/resolve_scenario.h"

namespace looprange::studies {
namespace {

ScenarioInputs loop_at_125kHz(double service_level_dBuV_m) {
  ScenarioInputs in;
  in.frequency = 125e3;
  in.field_limit = 42;
  in.service_level = service_level_dBuV_m;
  in.bandwidth = 9e3;
  return in;
}

// The range model's range is where the slope law's field is E_int, in each
// regime: the service levels put E_int inside one radian wavelength (382 m
// at 125 kHz), inside 2.354 of them, on the 20 and the 40 dB/decade lines.
TEST(FieldStudy, SlopeFieldAtTheRangeIsTheToleratedField) {
  struct Case {
    double service_level;
    Regime regime;
  } cases[]{{60, Regime::regime_near_inside},
            {-3, Regime::regime_near_close},
            {-12, Regime::regime_20dB},
            {-60, Regime::regime_40dB}};
  for (const Case& c : cases) {
    ScenarioInputs in = loop_at_125kHz(c.service_level);
    in.E1kW = 120;  // d_transition 3.35 km, beyond c
    const Scenario scenario = resolve(in, InputNaming::option).or_throw();
    CurveCache curves;
    const FieldStudy study(scenario, curves);
    const Calculation& calc = study.result().rec;
    SCOPED_TRACE(c.service_level);
    ASSERT_EQ(study.result().regime, c.regime);
    const FieldRow row = study.row(calc.d_interference.value());
    EXPECT_EQ(row.regime, c.regime);
    EXPECT_NEAR(row.E_slope_dBuV_m, calc.E_int.value(), 1e-12);
    EXPECT_FALSE(row.E_curve_dBuV_m);
  }
}

// Over a known ground the curve's field at d_curve is E_int within the
// solver's tolerance, inside the near field and on the ground wave.
TEST(FieldStudy, CurveFieldAtTheCurveRangeIsTheToleratedField) {
  for (double level : {60.0, 5.0, -12.0, -40.0}) {
    ScenarioInputs in = loop_at_125kHz(level);
    in.ground = find_ground("wet-ground");
    const Scenario scenario = resolve(in, InputNaming::option).or_throw();
    CurveCache curves;
    const FieldStudy study(scenario, curves);
    SCOPED_TRACE(level);
    ASSERT_TRUE(study.on_curve());
    ASSERT_TRUE(study.result().curve && study.result().curve->d_curve);
    const FieldRow row = study.row(*study.result().curve->d_curve);
    ASSERT_TRUE(row.E_curve_dBuV_m);
    EXPECT_NEAR(*row.E_curve_dBuV_m, study.result().rec.E_int.value(),
                kCurveRangeTolerance_dB);
  }
}

// Free space keeps the 20 dB/decade line: 20 dB a decade beyond 2.354
// radian wavelengths, and no curve.
TEST(FieldStudy, AirborneFallsTwentyDecibelsADecade) {
  ScenarioInputs in = loop_at_125kHz(0);
  in.airborne = true;
  const Scenario scenario = resolve(in, InputNaming::option).or_throw();
  CurveCache curves;
  const FieldStudy study(scenario, curves);
  EXPECT_FALSE(study.on_curve());
  const FieldRow near = study.row(10e3), far = study.row(100e3);
  EXPECT_EQ(far.regime, Regime::regime_20dB);
  EXPECT_NEAR(near.E_slope_dBuV_m - far.E_slope_dBuV_m, 20, 1e-12);
}

}  // namespace
}  // namespace looprange::studies
