#include "studies/scenario/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "propagation/ground.h"
#include "propagation/mixed_path.h"
#include "propagation/noise.h"
#include "studies/scenario/scenario_test_support.h"

namespace looprange::studies {
namespace {

using testing::reference_scenario;

// 10 log10(9 kHz / 2.7 kHz): the noise given in 2.7 kHz in a 9 kHz
// receiver; and 10 log10(200 Hz / 9 kHz), the broadband correction at
// 125 kHz (BW_ref 200 Hz).
constexpr double kNoiseIn9kHz_dB = 5.2287874528033756;
constexpr double kBroadband9kHz_dB = -16.532125137753436;

// Each threshold sets the tolerated field: a service level as it is, a
// wanted field less the protection ratio, the noise in the bandwidth plus
// I/N; the broadband correction comes on top of each.
TEST(RunScenarioThreshold, EachAlternativeSetsTheToleratedField) {
  struct Case {
    const char* what;
    Threshold threshold;
    bool broadband;
    double E_int;
    bool noise_limited;
    std::optional<double> i_n;
  };
  const Case cases[] = {
      {"service level", ServiceLevel{20}, false, 20, false, std::nullopt},
      {"wanted field", WantedField{50, 30}, false, 20, false, std::nullopt},
      {"noise given", NoiseLimit{NoiseGiven{30}}, false, 30 + kNoiseIn9kHz_dB,
       true, 0.0},
      {"noise given, I/N -6", NoiseLimit{NoiseGiven{30}, -6}, false,
       24 + kNoiseIn9kHz_dB, true, -6.0},
      {"service level, broadband", ServiceLevel{20}, true,
       20 + kBroadband9kHz_dB, false, std::nullopt},
      {"I/N 10, broadband", NoiseLimit{NoiseGiven{30}, 10}, true,
       40 + kNoiseIn9kHz_dB + kBroadband9kHz_dB, true, 10.0},
  };
  for (const Case& c : cases) {
    Scenario s = reference_scenario();
    s.threshold = c.threshold;
    s.broadband = c.broadband;
    const ScenarioResult r = run_scenario(s);
    EXPECT_NEAR(r.rec.E_int.value(), c.E_int, 1e-12) << c.what;
    EXPECT_EQ(r.rec.NotNoise, !c.noise_limited) << c.what;
    EXPECT_EQ(r.i_n, c.i_n) << c.what;
    EXPECT_EQ(r.E_noise_source, c.noise_limited ? "given" : "") << c.what;
    if (c.noise_limited) {
      EXPECT_NEAR(r.rec.E_noise_BW.value(), 30 + kNoiseIn9kHz_dB, 1e-12)
          << c.what;
    }
  }
}

// I/N moves the threshold as a service level that far above the noise in
// the bandwidth would: the same range, bit for bit.
TEST(RunScenarioThreshold, AnIToNIsTheServiceLevelItStandsFor) {
  Scenario noise = reference_scenario();
  noise.threshold = NoiseLimit{NoiseGiven{30}, -6};
  Scenario service = reference_scenario();
  service.threshold = ServiceLevel{
      run_scenario(reference_scenario()).rec.E_noise_BW.value() - 6};
  EXPECT_EQ(run_scenario(noise).rec.d_interference.value(),
            run_scenario(service).rec.d_interference.value());
}

std::shared_ptr<const GroundPath> wet_then_sea() {
  const Ground* wet = find_ground("wet-ground");
  const Ground* sea = find_ground("sea-average-salinity");
  GroundPath path;
  path.sections = {{wet->sigma, wet->epsilon_r, 5e3},
                   {sea->sigma, sea->epsilon_r, kOpenEnded_m}};
  path.grounds = {wet, sea};
  path.text = path_text(path);
  return std::make_shared<const GroundPath>(std::move(path));
}

bool has_note(const ScenarioResult& r, Note note) {
  for (Note n : r.notes.notes())
    if (n == note) return true;
  return false;
}

// Each receiver: free space has no ground wave; at ground level E_1kW is
// given, or derived over a ground or path, which alone give a range on the
// field curve and, over one ground, its constants.
TEST(RunScenarioReceiver, EachAlternativeTakesItsGroundWave) {
  const Ground* wet = find_ground("wet-ground");
  const std::shared_ptr<const GroundPath> path = wet_then_sea();
  struct Case {
    const char* what;
    Receiver receiver;
    std::optional<CurveModel> propagation;
    bool ground_level;
    std::string E_1kW_source;
    bool sigma, from_path;
  };
  const Case cases[] = {
      {"airborne", Airborne{}, std::nullopt, false, "", false, false},
      {"E1kW given", AtGround{E1kWGiven{80}}, std::nullopt, true, "given",
       false, false},
      {"standard ground",
       AtGround{KnownGround{wet->sigma, wet->epsilon_r, wet}},
       GroundwaveInputs{125e3, wet->sigma, wet->epsilon_r}, true,
       "ground wet-ground", true, false},
      {"ground constants", AtGround{KnownGround{0.01, 30}},
       GroundwaveInputs{125e3, 0.01, 30}, true, "sigma 0.01 S/m, epsilon 30",
       true, false},
      {"path", AtGround{KnownPath{path}},
       MixedPathInputs{125e3, kDefaultRefractivity, path->sections}, true,
       "path wet-ground:5000,sea-average-salinity", false, true},
  };
  for (const Case& c : cases) {
    Scenario s = reference_scenario();
    s.receiver = c.receiver;
    s.propagation = c.propagation;
    const ScenarioResult r = run_scenario(s);
    EXPECT_EQ(r.rec.groundwave, c.ground_level) << c.what;
    EXPECT_EQ(r.E_1kW_source, c.E_1kW_source) << c.what;
    EXPECT_EQ(r.curve.has_value(), c.propagation.has_value()) << c.what;
    EXPECT_EQ(r.d_tangent.has_value(), c.propagation.has_value()) << c.what;
    EXPECT_EQ(r.sigma.has_value(), c.sigma) << c.what;
    EXPECT_EQ(has_note(r, Note::E_1kW_from_path), c.from_path) << c.what;
    EXPECT_EQ(has_note(r, Note::d_curve_airborne), !c.ground_level) << c.what;
    if (c.E_1kW_source == "given") {
      EXPECT_EQ(r.rec.E_1kW.value(), 80.0);
    }
  }
}

// A separation asks for the largest limit, and the result is the scenario
// at that limit, whose range is the separation (the slope model's range
// grows with the limit).
TEST(RunScenarioSource, ASeparationFindsTheLimitThatReachesIt) {
  Scenario s = reference_scenario();
  s.source = Separation{300};
  const ScenarioResult r = run_scenario(s);
  ASSERT_TRUE(r.limit);
  EXPECT_EQ(r.limit->separation, 300.0);
  EXPECT_EQ(r.rec.H_dBuA.value(), r.limit->H_dBuA_max);
  EXPECT_NEAR(r.rec.d_interference.value(), 300.0, 1e-6);
  EXPECT_FALSE(run_scenario(reference_scenario()).limit);
}

}  // namespace
}  // namespace looprange::studies
