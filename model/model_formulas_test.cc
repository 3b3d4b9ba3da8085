#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "model/calculation.h"
#include "model/calculation_cycle.h"
#include "model/derived_inputs.h"
#include "model/interference.h"
#include "model/source_model.h"
#include "tests/stderr_capture.h"
#include "textio/channels.h"
#include "textio/text_output.h"

// Expected values below were worked out by hand (high-precision decimal
// arithmetic) from the model's formulas and constants.

namespace looprange {
namespace {

void expect_close(double actual, double expected, double relative,
                  const std::string& label) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << label;
}

// The fault `f` stops with, or nothing.
template <typename F>
std::optional<Fault> fault_of(F f) {
  try {
    f();
  } catch (const ArithmeticFault& e) {
    return e.fault;
  }
  return std::nullopt;
}

// Captures the error output, where the math error lines go.
class ModelTest : public testing::Test {
 protected:
  // What was written to the error output since the last call.
  std::string take_errors() { return errors_.take(); }

  TextOutput none_;
  Channels out_{none_, none_};

 private:
  StderrCapture errors_;
};

// E_1kW = 109.5 gives 1000 m; every 20 dB more multiplies it by 10.
TEST(TransitionDistance, TenfoldPer20dB) {
  const struct {
    double E_1kW;
    double expected;
  } exact[] = {{109.5, 1000.0}, {89.5, 100.0}, {129.5, 10000.0}, {69.5, 10.0}};
  for (const auto& c : exact)
    EXPECT_EQ(transition_distance(c.E_1kW).value(), c.expected) << c.E_1kW;
  // 1000 x 10^(-29.5/20)
  expect_close(transition_distance(80).value(), 33.496543915782766, 1e-12,
               "E_1kW 80");
}

// 200 Hz is the reference up to and including 150 kHz, 9 kHz above it.
TEST(BandwidthRatio, ReferenceBandwidthSwitchesAbove150kHz) {
  const struct {
    double freq;
    double BW;
    double expected;
  } cases[] = {
      {150000, 200, 0.0},
      {150000, 9000, -16.532125137753437},  // 10 log10(200/9000)
      {150001, 9000, 0.0},
      {150001, 200, 16.532125137753437},
      {125000, 20, 10.0},
      {1e6, 2700, 5.2287874528033756},  // 10 log10(9000/2700)
      {1e6, 90000, -10.0},
  };
  for (const auto& c : cases) {
    expect_close(
        bandwidth_ratio(c.freq, c.BW).value(), c.expected, 1e-14,
        "freq " + std::to_string(c.freq) + " BW " + std::to_string(c.BW));
  }
}

TEST_F(ModelTest, BandwidthRatioFaults) {
  EXPECT_EQ(fault_of([] { bandwidth_ratio(1e6, 0); }), Fault::divide_by_zero);
  EXPECT_EQ(fault_of([] { bandwidth_ratio(125000, 0); }),
            Fault::divide_by_zero);
  EXPECT_EQ(take_errors(), "");
  // log10 of a negative ratio reports and returns -DBL_MAX; ten times that
  // overflows.
  EXPECT_EQ(fault_of([] { bandwidth_ratio(1e6, -9000); }), Fault::overflow);
  EXPECT_EQ(take_errors(), "log10: DOMAIN error\n");
}

// The crossover is the positive root of (kr)^4 - 5 (kr)^2 - 3 = 0, to four
// figures: nearer the loop the coaxial field of a dipole, proportional to
// 2 sqrt(1 + (kr)^2), is the larger, farther out the coplanar one,
// proportional to sqrt(1 - (kr)^2 + (kr)^4).
TEST(FieldDirection, CrossoverIsWhereTheTwoFieldsAreEqual) {
  EXPECT_NEAR(kCrossover_kr, std::sqrt((5 + std::sqrt(37.0)) / 2), 5e-5);
  const auto coaxial = [](double kr) { return 2 * std::sqrt(1 + kr * kr); };
  const auto coplanar = [](double kr) {
    return std::sqrt(1 - kr * kr + kr * kr * kr * kr);
  };
  for (double kr : {0.0, 1.0, 2.0, 2.35})
    EXPECT_GT(coaxial(kr), coplanar(kr)) << kr;
  for (double kr : {2.36, 3.0, 10.0})
    EXPECT_LT(coaxial(kr), coplanar(kr)) << kr;
}

// At kr = 2.354 exactly the direction is still coaxial.
TEST(FieldDirection, CoaxialUpToAndIncludingTheBoundary) {
  const double lab_rads[] = {381.70761925018540, 4.7713452406273175, 1.0, 1e5,
                             0.3};
  for (double lab_rad : lab_rads) {
    const double boundary = 2.354 * lab_rad;
    EXPECT_EQ(field_direction(boundary, lab_rad), Direction::coaxial)
        << "lab_rad " << lab_rad;
    EXPECT_EQ(field_direction(std::nextafter(boundary, DBL_MAX), lab_rad),
              Direction::coplanar)
        << "lab_rad " << lab_rad;
    EXPECT_EQ(field_direction(std::nextafter(boundary, 0.0), lab_rad),
              Direction::coaxial)
        << "lab_rad " << lab_rad;
    EXPECT_EQ(field_direction(0, lab_rad), Direction::coaxial)
        << "lab_rad " << lab_rad;
  }
}

// 3.848e-30 f^4 m^2
TEST(RadiatedPower, FromFrequencyAndMoment) {
  expect_close(radiated_power(125000, 6281.25, 1.2589e-4).value(),
               5.8742136847026844e-10, 1e-12, "125 kHz");
  expect_close(radiated_power(1e6, 1, 1).value(), 3.848e-6, 1e-12, "1 MHz");
  expect_close(radiated_power(1e6, 2, 0.5).value(), 3.848e-6, 1e-12,
               "K 2, H 0.5");
  EXPECT_EQ(radiated_power(0, 6281.25, 1.2589e-4).value(), 0.0);
  // The product is formed left to right, so an intermediate overflow stops
  // the run even though the moment itself (K x H = 1) is small.
  EXPECT_EQ(fault_of([] { radiated_power(1, 1e200, 1e-200); }),
            Fault::overflow);
}

// The loop at 125 kHz limited to 42 dBuA/m at 10 m, a receiver on the
// ground, noise-limited with E_noise 30 dBuV/m and a 9 kHz bandwidth: the
// inputs only.
Calculation road_inputs() {
  Calculation calc;
  calc.freq = 125000;
  calc.H_dBuA = 42;
  calc.r = 10;
  calc.groundwave = true;
  calc.E_1kW = 80;
  calc.NotNoise = false;
  calc.E_noise = 30;
  calc.BW = 9000;
  calc.broadband = false;
  return calc;
}

// The same with its derived values.
Calculation road_case() {
  Calculation calc = road_inputs();
  derive_input_quantities(calc);
  return calc;
}

// The derived values and the range of the road case in one call, as the
// studies tool runs it.
TEST_F(ModelTest, CalculateRunsEveryStage) {
  Calculation calc = road_inputs();
  const CycleOutcome outcome = calculate(calc, out_);
  EXPECT_EQ(outcome.direction, Direction::coaxial);
  EXPECT_EQ(outcome.regime, Regime::regime_near_inside);
  // 1000 x 10^(-29.5/20); 10 log10(200/9000)
  expect_close(calc.d_transition.value(), 33.496543915782766, 1e-12,
               "d_transition");
  expect_close(calc.BW_ratio.value(), -16.532125137753437, 1e-14, "BW_ratio");
  EXPECT_EQ(calc.MaxINR.value(), 0.0);
  expect_close(calc.d_interference.value(), 93.570125935579968, 1e-12,
               "d_interference");
  EXPECT_EQ(take_errors(), "");
}

// The broadband correction is the bandwidth ratio for broadband
// interference and 0 for a single frequency; an airborne receiver needs no
// transition distance.
TEST(DeriveInputQuantities, BroadbandRule) {
  const struct {
    bool broadband;
    double freq;
    double BW;
    double MaxINR;
  } cases[] = {
      {true, 125000, 20, 10.0},                   // 10 log10(200/20)
      {false, 125000, 20, 0.0},                   // BW_ratio 10 all the same
      {true, 1e6, 2700, 5.2287874528033756},      // 10 log10(9000/2700)
      {true, 150000, 9000, -16.532125137753437},  // 10 log10(200/9000)
  };
  for (const auto& c : cases) {
    Calculation calc;
    calc.groundwave = false;
    calc.E_1kW = 109.5;
    calc.d_transition = 7;
    calc.broadband = c.broadband;
    calc.freq = c.freq;
    calc.BW = c.BW;
    derive_input_quantities(calc);
    const std::string label = "freq " + std::to_string(c.freq) + " BW " +
                              std::to_string(c.BW) +
                              (c.broadband ? " broadband" : "");
    expect_close(calc.MaxINR.value(), c.MaxINR, 1e-14, label);
    EXPECT_EQ(calc.d_transition.value(), 7.0) << label;
  }
}

TEST_F(ModelTest, RoadCase) {
  Calculation calc = road_case();
  EXPECT_EQ(source_model(calc, out_), Direction::coaxial);
  // 10^(42/20) x 1e-6
  expect_close(calc.H.value(), 1.2589254117941672e-4, 1e-12, "H");
  // 299792458 / (125000 x 6.2831852)
  expect_close(calc.lab_rad.value(), 381.70761925018540, 1e-12, "lab_rad");
  expect_close(calc.K_coaxial.value(), 6281.0301134181386, 1e-12, "K_coaxial");
  expect_close(calc.K_coplanar.value(), 12570.682049996748, 1e-12,
               "K_coplanar");
  EXPECT_EQ(calc.K.value(), calc.K_coaxial.value());
  expect_close(calc.m.value(), 0.79073484220264950, 1e-12, "m");
  expect_close(calc.P_erp.value(), 5.8740395530045463e-10, 1e-12, "P_erp");
  expect_close(calc.P_erp_dB.value(), -122.31063133469707, 1e-12, "P_erp_dB");
  expect_close(calc.P_erp_nW.value(), 0.58740395530045463, 1e-12, "P_erp_nW");

  interference_threshold(calc);
  expect_close(calc.E_int_1km.value(), -42.310631334697075, 1e-12, "E_int_1km");
  expect_close(calc.E_noise_BW.value(), 35.228787452803376, 1e-12,
               "E_noise_BW");
  expect_close(calc.E_int.value(), 35.228787452803376, 1e-12, "E_int");
  expect_close(calc.H_int.value(), 1.5361703295144259e-7, 1e-12, "H_int");

  // 40 dB/decade: 11.5 m, not beyond d_transition 33.5 m; 20 dB/decade:
  // 3.96 m, not beyond 898.5 m; 1/d^2: 46.3 m, not beyond lab_rad.
  EXPECT_EQ(interference_range(calc, out_), Regime::regime_near_inside);
  expect_close(calc.d_interference.value(), 93.570125935579968, 1e-12,
               "d_interference");
  EXPECT_EQ(take_errors(), "");
}

// Beyond kr = 2.354 the coplanar moment is used, even where it is the
// smaller of the two.
TEST_F(ModelTest, CoplanarSource) {
  Calculation calc;
  calc.freq = 1e7;
  calc.H_dBuA = 20;
  calc.r = 30;
  EXPECT_EQ(source_model(calc, out_), Direction::coplanar);
  expect_close(calc.lab_rad.value(), 4.7713452406273175, 1e-12, "lab_rad");
  expect_close(calc.K_coaxial.value(), 26646.411918542374, 1e-12, "K_coaxial");
  expect_close(calc.K_coplanar.value(), 8690.2797255675964, 1e-12,
               "K_coplanar");
  EXPECT_EQ(calc.K.value(), calc.K_coplanar.value());
  expect_close(calc.m.value(), 0.086902797255675964, 1e-12, "m");
  expect_close(calc.P_erp.value(), 2.9060466065473597e-4, 1e-12, "P_erp");
  expect_close(calc.P_erp_dB.value(), -65.366974248611122, 1e-12, "P_erp_dB");
}

TEST_F(ModelTest, ZeroFrequencyDividesByZero) {
  Calculation calc = road_case();
  calc.freq = 0;
  EXPECT_EQ(fault_of([&] { source_model(calc, out_); }), Fault::divide_by_zero);
  EXPECT_EQ(take_errors(), "");
}

// At r = 0 the moment and the power are 0: log10 reports a singularity and
// its substitute -DBL_MAX overflows when multiplied by 10.
TEST_F(ModelTest, ZeroDistanceOverflows) {
  Calculation calc = road_case();
  calc.r = 0;
  EXPECT_EQ(fault_of([&] { source_model(calc, out_); }), Fault::overflow);
  EXPECT_EQ(take_errors(), "log10: SING error\n");
  EXPECT_EQ(calc.m.value(), 0.0);
  EXPECT_EQ(calc.P_erp.value(), 0.0);
}

// A negative distance gives a negative moment: sqrt and pow report domain
// errors, return 0, and the range is 0 inside the near field.
TEST_F(ModelTest, NegativeDistanceInFreeSpace) {
  Calculation calc = road_case();
  calc.r = -10;
  calc.groundwave = false;
  EXPECT_EQ(source_model(calc, out_), Direction::coaxial);
  expect_close(calc.m.value(), -0.79073484220264950, 1e-12, "m");
  expect_close(calc.P_erp_dB.value(), -122.31063133469707, 1e-12, "P_erp_dB");
  interference_threshold(calc);
  EXPECT_EQ(interference_range(calc, out_), Regime::regime_near_inside);
  EXPECT_EQ(calc.d_interference.value(), 0.0);
  EXPECT_EQ(take_errors(), "sqrt: DOMAIN error\npow: DOMAIN error\n");
}

TEST(InterferenceThreshold, ServiceLimitedUsesMaxEintPlusMaxINR) {
  Calculation calc;
  calc.NotNoise = true;
  calc.Max_E_int = 40;
  calc.MaxINR = 16.5;
  calc.E_1kW = 80;
  calc.P_erp_dB = -122.5;
  calc.E_noise = 30;
  calc.BW = 9000;
  calc.E_noise_BW = 7;  // not recomputed when the service level limits
  interference_threshold(calc);
  EXPECT_EQ(calc.E_int_1km.value(), -42.5);
  EXPECT_EQ(calc.E_int.value(), 56.5);
  EXPECT_EQ(calc.E_noise_BW.value(), 7.0);
  expect_close(calc.H_int.value(), 1.7782794100389228e-6, 1e-12, "H_int");
}

TEST(InterferenceThreshold, NoiseLimitedBroadband) {
  Calculation calc;
  calc.NotNoise = false;
  calc.Max_E_int = 99;
  calc.E_noise = 30;
  calc.BW = 2700;
  calc.MaxINR = 5;
  interference_threshold(calc);
  EXPECT_EQ(calc.E_noise_BW.value(), 30.0);
  EXPECT_EQ(calc.E_int.value(), 35.0);
  expect_close(calc.H_int.value(), 1.4962356560944334e-7, 1e-12, "H_int");
}

// A threshold offset (a study's I/N) is added to the noise in the bandwidth
// before the broadband correction: E_int = 30 + 0 - 6 + 5 = 29 dBuV/m; of
// a service level, to the level: 40 + 3 + 5 = 48.
TEST(InterferenceThreshold, AddsTheOffsetBeforeTheBroadbandCorrection) {
  Calculation noise;
  noise.E_noise = 30;
  noise.BW = 2700;
  noise.MaxINR = 5;
  noise.threshold_offset = -6;
  interference_threshold(noise);
  EXPECT_EQ(noise.E_noise_BW.value(), 30.0);
  EXPECT_EQ(noise.E_int.value(), 29.0);

  Calculation service;
  service.NotNoise = true;
  service.Max_E_int = 40;
  service.MaxINR = 5;
  service.threshold_offset = 3;
  interference_threshold(service);
  EXPECT_EQ(service.E_int.value(), 48.0);
}

// Each regime in turn, from records whose thresholds are set directly.
TEST_F(ModelTest, RangeRegimes) {
  const struct {
    const char* text;
    bool groundwave;
    double E_int_1km;
    double d_transition;
    double lab_rad;
    double m;
    Regime regime;
    double d;
  } cases[] = {
      // 40 dB/decade: 1000 x 10^(20/40) = 3162 m, beyond 1000 m and 235 m.
      {"ground 40 dB", true, 20, 1000, 100, 25132.7408, Regime::regime_40dB,
       3162.2776601683793},
      // The same in free space skips the ground wave: 10^(60/20) = 1000 m.
      {"free space 20 dB", false, 20, 1000, 100, 25132.7408,
       Regime::regime_20dB, 1000},
      {"ground below d_transition", true, 20, 5000, 100, 25132.7408,
       Regime::regime_20dB, 1000},
      // 3162 m beyond d_transition but not beyond 2.354 x 1500 m; 1000 m
      // not beyond it either; 1/d^2 gives 1633 m, beyond 1500 m.
      {"ground within 2.354 lab_rad", true, 20, 1000, 1500, 25132.7408,
       Regime::regime_near_close, 1632.9931618554521},
      // sqrt(25132.7408 / (1e-6 x 1000 x 2 x 3.1415926)) = 2000 m.
      {"ground near close", true, -100, 1000, 1000, 25132.7408,
       Regime::regime_near_close, 2000},
      {"free space near close", false, 20, 1000, 1000, 25132.7408,
       Regime::regime_near_close, 2000},
      // 1/d^2 gives 100 m, inside lab_rad: (62.831852 / 6.2831852e-6)^(1/3).
      {"ground near inside", true, -100, 1000, 1000, 62.831852,
       Regime::regime_near_inside, 215.44346900318837},
      {"free space near inside", false, 20, 1000, 1000, 62.831852,
       Regime::regime_near_inside, 215.44346900318837},
  };
  for (const auto& c : cases) {
    Calculation calc;
    calc.groundwave = c.groundwave;
    calc.E_int_1km = c.E_int_1km;
    calc.E_int = 0;
    calc.d_transition = c.d_transition;
    calc.lab_rad = c.lab_rad;
    calc.P_erp_dB = -109.5;  // 10^((-109.5 + 169.5 - 0) / 20) = 1000 m
    calc.m = c.m;
    calc.H_int = 1e-6;
    EXPECT_EQ(interference_range(calc, out_), c.regime) << c.text;
    expect_close(calc.d_interference.value(), c.d, 1e-12, c.text);
  }
  EXPECT_EQ(take_errors(), "");
}

// A ground-wave range equal to d_transition is not beyond it.
TEST_F(ModelTest, RangeBoundIsStrict) {
  for (double d_transition : {1000.0, std::nextafter(1000.0, 0.0)}) {
    Calculation calc;
    calc.groundwave = true;
    calc.E_int_1km = 0;  // 1000 x 10^0 = 1000 m exactly
    calc.E_int = 0;
    calc.d_transition = d_transition;
    calc.lab_rad = 100;
    calc.P_erp_dB = -129.5;  // 10^(40/20) = 100 m
    calc.m = 1;
    calc.H_int = 1e-6;
    const Regime regime = interference_range(calc, out_);
    if (d_transition == 1000.0) {
      EXPECT_NE(regime, Regime::regime_40dB) << "d_transition 1000";
    } else {
      EXPECT_EQ(regime, Regime::regime_40dB) << "d_transition below 1000";
      EXPECT_EQ(calc.d_interference.value(), 1000.0);
    }
  }
}

}  // namespace
}  // namespace looprange
