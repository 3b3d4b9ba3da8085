/*
 * Runs typed inputs through resolve() and checks either the Scenario built or the text of the
 * refusal. Each case starts from a fresh reference_inputs(), edits the few fields it is about and
 * resolves the result, so an expectation depends on the reference values wherever the edit leaves
 * them alone. An edit that gives a new choice also has to reset the rival one, since the rules
 * accept a single ground-wave field, a single threshold and a single source. The refusal tests use
 * that same exclusivity the other way round, or give heights with nothing to raise.
 */
#include "studies/options/resolve_scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>

#include "propagation/ground.h"
#include "propagation/noise.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_inputs_test_support.h"

namespace looprange::studies {
namespace {

using testing::reference_inputs;

// Each choice given becomes its alternative; a choice's own inputs left out
// take their defaults there (the measuring distance 10 m, the median, I/N
// 0 dB), and a known ground or path the field curve under the receiver.
TEST(Resolve, BuildsTheAlternativesOfTheChoicesGiven) {
  const Ground* wet = find_ground("wet-ground");
  const NoiseEnvironment* rural = find_noise_environment("rural");
  const auto along_a_path = [](ScenarioInputs& in) {
    in.E1kW.reset();
    // The parsed path is dereferenced unchecked, so this text has to stay valid; it must also
    // reach 1 km, or check_ground_wave() refuses it.
    in.path = std::make_shared<const GroundPath>(
        *read_ground_path("land-3ms:2k,sea-average-salinity"));
  };
  // std::function rather than a plain function pointer, because some rows capture wet, rural or
  // along_a_path.
  struct Case {
    const char* what;
    std::function<void(ScenarioInputs&)> change;
    std::function<void(const Scenario&)> expect;
  };
  const Case cases[] = {
      {"as given", [](ScenarioInputs&) {},
       [](const Scenario& s) {
         EXPECT_EQ(s.freq_Hz, 125e3);
         // std::get throws when the variant holds another alternative, so reading a value this way
         // also checks which choice was built.
         EXPECT_EQ(std::get<FieldLimit>(s.source).H_dBuA, 42.0);
         EXPECT_EQ(s.r_m, 10.0);
         EXPECT_EQ(
             std::get<E1kWGiven>(std::get<AtGround>(s.receiver).ground_wave)
                 .E_1kW_dBuV_m,
             80.0);
         // With E1kW given no ground is known, so there is no curve to compute.
         EXPECT_FALSE(s.propagation);
         const auto& noise = std::get<NoiseLimit>(s.threshold);
         EXPECT_EQ(std::get<NoiseGiven>(noise.noise).E_noise_dBuV_m, 30.0);
         EXPECT_EQ(noise.i_n_dB, 0.0);
         EXPECT_EQ(s.BW_Hz, 9000.0);
       }},
      {"measuring distance left out",
       [](ScenarioInputs& in) { in.distance.reset(); },
       [](const Scenario& s) { EXPECT_EQ(s.r_m, kDefaultMeasuringDistance); }},
      {"separation",
       [](ScenarioInputs& in) { in.field_limit.reset(), in.separation = 300; },
       [](const Scenario& s) {
         EXPECT_EQ(std::get<Separation>(s.source).d_m, 300.0);
       }},
      {"airborne, wanted field",
       [](ScenarioInputs& in) {
         // Both swaps are needed: E1kW is refused with --airborne, and noise beside a wanted field
         // counts as two thresholds. The acceptable level here is 50 - 30 = 20 dBuV/m, which must
         // lie within kLevelLimits.
         in.E1kW.reset(), in.airborne = true, in.noise.reset();
         in.wanted_field = 50, in.protection_ratio = 30;
       },
       [](const Scenario& s) {
         EXPECT_TRUE(std::holds_alternative<Airborne>(s.receiver));
         EXPECT_EQ(std::get<WantedField>(s.threshold).protection_ratio_dB,
                   30.0);
       }},
      {"standard ground, environment",
       [&](ScenarioInputs& in) {
         in.E1kW.reset(), in.ground = wet;
         in.noise.reset(), in.noise_environment = rural;
       },
       [&](const Scenario& s) {
         const auto& ground =
             std::get<KnownGround>(std::get<AtGround>(s.receiver).ground_wave);
         // Compares addresses: the scenario must point at the library's own entry, not at a copy
         // with equal constants.
         EXPECT_EQ(ground.standard, wet);
         EXPECT_EQ(ground.sigma, wet->sigma);
         EXPECT_EQ(s.propagation, CurveModel(GroundwaveInputs{125e3, wet->sigma,
                                                              wet->epsilon_r}));
         const auto& noise = std::get<EnvironmentNoise>(
             std::get<NoiseLimit>(s.threshold).noise);
         EXPECT_EQ(noise.environment, rural);
         EXPECT_EQ(noise.decile, &median_decile());
       }},
      {"antenna heights",
       [&](ScenarioInputs& in) {
         in.E1kW.reset(), in.sigma = 3e-3, in.epsilon = 22;
         in.receiver_height = 10, in.loop_height = 1.5;
       },
       [&](const Scenario& s) {
         // The heights are in the order loop, receiver, the reverse of the order in which they are
         // set above; unequal values make a swap show.
         EXPECT_EQ(s.propagation, CurveModel(GroundwaveHeightsInputs{
                                      {125e3, 3e-3, 22}, {1.5, 10}}));
       }},
      // Heights 0 given are today's model, key and curve.
      {"heights 0",
       [&](ScenarioInputs& in) {
         in.E1kW.reset(), in.ground = wet;
         in.receiver_height = 0, in.loop_height = 0;
       },
       [&](const Scenario& s) {
         // A height of 0 still counts as given to the rules, yet the model must be
         // GroundwaveInputs: a GroundwaveHeightsInputs holding {0, 0} is a different alternative
         // of the variant and would compare unequal.
         EXPECT_EQ(s.propagation, CurveModel(GroundwaveInputs{125e3, wet->sigma,
                                                              wet->epsilon_r}));
       }},
      // Along a path the heights go with it; at 0 and 0 the path of ground
      // level.
      {"antenna heights along a path",
       [&](ScenarioInputs& in) {
         along_a_path(in);
         in.loop_height = 2, in.receiver_height = 10;
       },
       [&](const Scenario& s) {
         const auto& path = std::get<MixedPathInputs>(*s.propagation);
         EXPECT_EQ(path.heights, (AntennaHeights{2, 10}));
         EXPECT_EQ(path.sections.size(), 2u);
       }},
      {"heights 0 along a path",
       [&](ScenarioInputs& in) {
         along_a_path(in);
         in.loop_height = 0, in.receiver_height = 0;
       },
       [&](const Scenario& s) {
         const auto& path = std::get<MixedPathInputs>(*s.propagation);
         // A path has no separate type for ground level, so heights of 0 have to equal the default
         // AntennaHeights.
         EXPECT_EQ(path.heights, AntennaHeights{});
       }},
      // Airborne over a ground: free space, and the ground's curve beside.
      {"airborne over a ground at a height",
       [&](ScenarioInputs& in) {
         in.E1kW.reset(), in.airborne = true, in.ground = wet;
         in.receiver_height = 10;
       },
       [&](const Scenario& s) {
         EXPECT_TRUE(std::holds_alternative<Airborne>(s.receiver));
         // The loop height left out becomes 0, and the receiver's 10 m alone is enough to select
         // the model with heights.
         EXPECT_EQ(s.propagation,
                   CurveModel(GroundwaveHeightsInputs{
                       {125e3, wet->sigma, wet->epsilon_r}, {0, 10}}));
       }},
      {"at a place, I/N",
       [&](ScenarioInputs& in) {
         in.noise.reset(), in.noise_environment = rural;
         // The four place inputs are accepted only together and only with a noise environment,
         // which must be man-made.
         in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
         in.no_galactic = true, in.i_n = -6;
       },
       [&](const Scenario& s) {
         const auto& limit = std::get<NoiseLimit>(s.threshold);
         const auto& noise = std::get<PlaceNoiseAt>(limit.noise);
         EXPECT_EQ(noise.environment, rural);
         EXPECT_FALSE(noise.galactic);
         EXPECT_EQ(limit.i_n_dB, -6.0);
       }},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    const Checked<Scenario> scenario = resolve(in, InputNaming::option);
    // Stops before a refusal is dereferenced below, and names the row that failed.
    ASSERT_TRUE(scenario) << c.what << ": " << scenario.reason();
    c.expect(*scenario);
  }
}

// A refusal is the first rule broken, named as asked.
TEST(Resolve, RefusesWithTheFirstRuleBroken) {
  ScenarioInputs in = reference_inputs();
  // The reference inputs already hold E1kW, so this makes two fields; the refusal is put on
  // --ground, the later one.
  in.ground = find_ground("wet-ground");
  EXPECT_EQ(resolve(in, InputNaming::option).reason(),
            "--ground: give only one of --E1kW, --ground, --sigma and "
            "--epsilon, or --path");
  // The rules are written with option names; for columns the same sentence is reworded, its
  // leading name gaining "column" and the others losing their dashes.
  EXPECT_EQ(resolve(in, InputNaming::column).reason(),
            "column ground: give only one of E1kW, ground, sigma and "
            "epsilon, or path");
}

// Heights raise a ground's or a path's field curve: none without one (free
// space alone, a given E_1kW); the receiver's height named first.
TEST(Resolve, RefusesHeightsWithoutAGroundToRaise) {
  const struct {
    std::function<void(ScenarioInputs&)> change;
    const char* refusal;
  } cases[] = {
      {[](ScenarioInputs& in) { in.receiver_height = 10; },
       "--receiver-height: needs the ground (--ground, or --sigma and "
       "--epsilon), whose field curve it raises, not --E1kW"},
      {[](ScenarioInputs& in) {
         // With no ground at all an airborne receiver passes check_ground_wave(), so
         // check_heights() is what refuses, and it does so even for a height of 0.
         in.E1kW.reset(), in.airborne = true, in.loop_height = 0;
       },
       "--loop-height: applies over a ground: with --airborne give the "
       "ground whose field curve is reported beside free space"},
  };
  for (const auto& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    EXPECT_EQ(resolve(in, InputNaming::option).reason(), c.refusal);
  }
}

}  // namespace
}  // namespace looprange::studies
