#include "propagation/aggregate/slope_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/calculation_cycle.h"
#include "model/source_model.h"
#include "textio/channels.h"
#include "textio/text_output.h"

namespace looprange {
namespace {

// A loop with the limit H_dBuA at 10 m, limited by a service level E_int,
// through the model's calculation cycle.
struct Loop {
  double freq_Hz, H_dBuA, E_1kW;
  bool groundwave;
  double E_int;
};

Calculation calculated(const Loop& loop, Regime& regime) {
  Calculation calc;
  calc.freq = loop.freq_Hz;
  calc.H_dBuA = loop.H_dBuA;
  calc.r = 10.0;
  calc.groundwave = loop.groundwave;
  calc.E_1kW = loop.E_1kW;
  calc.NotNoise = true;
  calc.Max_E_int = loop.E_int;
  calc.BW = 9000.0;
  TextOutput none;
  regime = calculate(calc, {none, none}).regime;
  return calc;
}

std::string label(const Loop& loop) {
  return "f " + std::to_string(loop.freq_Hz) + " Hz, H " +
         std::to_string(loop.H_dBuA) + " dBuA/m, E_1kW " +
         std::to_string(loop.E_1kW) + (loop.groundwave ? "" : " airborne") +
         ", E_int " + std::to_string(loop.E_int);
}

// At the range the model reports, in every regime it reports, the law's
// field is the tolerated field, and its regime is the model's.
TEST(SlopeField, IsTheToleratedFieldAtTheRangeModelsRange) {
  const struct {
    Loop loop;
    Regime regime;
  } cases[] = {
      {{1e6, 60, 100, true, 20}, Regime::regime_40dB},
      {{100e3, 90, 120, true, 0}, Regime::regime_40dB},
      {{13.56e6, 40, 120, true, 70}, Regime::regime_20dB},
      {{125e3, 60, 80, true, 10}, Regime::regime_near_close},
      {{125e3, 42, 80, true, 35.2}, Regime::regime_near_inside},
      {{13.56e6, 40, 0, false, 40}, Regime::regime_20dB},
      {{125e3, 60, 0, false, 10}, Regime::regime_near_close},
      {{125e3, 42, 0, false, 60}, Regime::regime_near_inside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.loop));
    Regime regime{};
    const Calculation calc = calculated(c.loop, regime);
    ASSERT_EQ(regime, c.regime);
    const SlopeSource src = slope_source(calc);
    const double d = calc.d_interference.value();
    EXPECT_EQ(slope_regime(src, d), c.regime);
    EXPECT_NEAR(slope_field_dBuV_m(src, d), c.loop.E_int, 1e-9);
  }
}

// Each regime's law, worked by hand: a moment of 2 pi A.m2 (as the model
// writes 2 pi, 6.2831852) at 10 m gives 1 mA/m, 111.5 dBuV/m; 2 pi x
// 100 A.m2 at 200 m with lab_rad 100 m gives 1 / 40 000 A/m; -30 dBkW
// at 500 m on the 20 dB/decade line 139.5 - 20 log10(500); E_1kW 109.5
// puts d_transition at 1000 m exactly, which takes the 20 dB/decade line
// (79.5), and 10 km lies 40 dB below the 1 km field of 79.5.
TEST(SlopeField, HandWorkedValuesInEachRegime) {
  const SlopeSource near{6.2831852, -30, 109.5, 100, true};
  EXPECT_NEAR(slope_field_dBuV_m(near, 10), 111.5, 1e-12);
  const SlopeSource edge{628.31852, -30, 109.5, 100, true};
  EXPECT_NEAR(slope_field_dBuV_m(edge, 200), 20 * std::log10(2.5e-5) + 171.5,
              1e-12);
  EXPECT_NEAR(slope_field_dBuV_m(near, 500), 139.5 - 53.979400086720375, 1e-12);
  EXPECT_EQ(slope_regime(near, 1000), Regime::regime_20dB);
  EXPECT_NEAR(slope_field_dBuV_m(near, 1000), 79.5, 1e-12);
  EXPECT_EQ(slope_regime(near, 10000), Regime::regime_40dB);
  EXPECT_NEAR(slope_field_dBuV_m(near, 10000), 39.5, 1e-12);
  // Airborne the 20 dB/decade line goes on: 80 dB below 1 m.
  SlopeSource airborne = near;
  airborne.groundwave = false;
  EXPECT_NEAR(slope_field_dBuV_m(airborne, 10000), 59.5, 1e-12);
}

// The field just outside a boundary minus the field on it: 0 at lab_rad,
// +4.3977 dB at kCrossover_kr lab_rad (10 log10(3.848e-30)
// + 40 log10(c0 / 6.2831852) + 20 log10(2.354 x 6.2831852) - 32, worked
// out apart from the code: 4.39771 dB), 0 at d_transition beyond it, and
// 4.3977 - 20 log10(c / d_transition) at c where d_transition lies within.
TEST(SlopeField, StepsWhereTheRegimesMeet) {
  constexpr double kStepAtCrossover_dB = 4.397710701926201;
  auto step = [](const SlopeSource& src, double d) {
    return slope_field_dBuV_m(src, d * (1 + 1e-12)) -
           slope_field_dBuV_m(src, d);
  };
  Regime regime{};
  // 1 MHz, E_1kW 120: d_transition 3350 m beyond c = 112 m.
  const SlopeSource far =
      slope_source(calculated({1e6, 60, 120, true, 20}, regime));
  const std::vector<double> bounds = slope_boundaries_m(far);
  ASSERT_EQ(bounds.size(), 3u);
  EXPECT_NEAR(step(far, bounds[0]), 0, 1e-9);
  EXPECT_NEAR(step(far, bounds[1]), kStepAtCrossover_dB, 1e-9);
  EXPECT_NEAR(bounds[2], 1000 * std::pow(10, (120 - 109.5) / 20), 1e-9);
  EXPECT_NEAR(step(far, bounds[2]), 0, 1e-9);
  // The same frequency airborne: the step at c, and none beyond.
  SlopeSource airborne = far;
  airborne.groundwave = false;
  ASSERT_EQ(slope_boundaries_m(airborne).size(), 2u);
  EXPECT_NEAR(step(airborne, bounds[1]), kStepAtCrossover_dB, 1e-9);
  EXPECT_NEAR(step(airborne, bounds[2]), 0, 1e-9);
  // 125 kHz, E_1kW 80: d_transition 33.5 m within c = 899 m, so that the
  // field steps from 1/d^2 to the 40 dB/decade line at c.
  const SlopeSource low =
      slope_source(calculated({125e3, 42, 80, true, 20}, regime));
  const double c = 2.354 * 299792458 / (125e3 * 6.2831852);
  const double d_transition = 1000 * std::pow(10, (80 - 109.5) / 20);
  ASSERT_EQ(slope_boundaries_m(low).size(), 2u);
  EXPECT_NEAR(step(low, c),
              kStepAtCrossover_dB - 20 * std::log10(c / d_transition), 1e-9);
  EXPECT_EQ(slope_regime(low, c * (1 + 1e-12)), Regime::regime_40dB);
}

// The range model's one departure from the law: in the regime gap it takes
// the 20 dB/decade line beyond d_transition, where the law follows the
// 40 dB/decade line and is below E_int (77.5 kHz, E_1kW 109.49, 78 dBuA/m,
// E_int 9.26: the model's 1911 m).
TEST(SlopeField, TheRegimeGapFollowsThe40dBLine) {
  Regime regime{};
  const Calculation calc = calculated({77.5e3, 78, 109.49, true, 9.26}, regime);
  ASSERT_EQ(regime, Regime::regime_20dB);
  const SlopeSource src = slope_source(calc);
  const double d = calc.d_interference.value();
  EXPECT_EQ(slope_regime(src, d), Regime::regime_40dB);
  EXPECT_LT(slope_field_dBuV_m(src, d), 9.26 - 1);
}

}  // namespace
}  // namespace looprange
