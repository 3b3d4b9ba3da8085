// The criterion of a protection study (the wanted field and protection
// ratio, the tolerated I/N, the decile of the noise), the reference
// bandwidth of the broadband correction, and the notes where the slope
// model's result needs a remark.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/derived_inputs.h"
#include "model/math_functions.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/scenario_inputs_test_support.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {
namespace {

using testing::reference_inputs;
using testing::run_inputs;

bool has_note(const ScenarioResult& r, Note note) {
  for (Note n : r.notes.notes())
    if (n == note) return true;
  return false;
}

// 10 log10(9000 / 2700) = 10 log10(10/3): the reference noise of 30 dBuV/m
// in 2.7 kHz is 35.228787452803376 dBuV/m in 9 kHz.
constexpr double kReferenceNoiseIn9kHz = 35.228787452803376;

// Each criterion gives the range, and the limit for a separation, of the
// service level it stands for: I/N
// over the noise in the bandwidth (worked out by hand for the reference
// noise, from a run without I/N for a computed one), the wanted field less
// the protection ratio.
TEST(ProtectionCriterion, GivesTheRangeOfTheServiceLevelItStandsFor) {
  struct Case {
    const char* what;
    std::function<void(ScenarioInputs&)> criterion;
    std::function<double(const ScenarioInputs&)> service_level;
  };
  const auto noise_in_bandwidth = [](const ScenarioInputs& in) {
    ScenarioInputs median = in;
    median.i_n.reset();
    return run_inputs(median).rec.E_noise_BW.value();
  };
  const Case cases[] = {
      {"I/N -6 dB over the reference noise",
       [](ScenarioInputs& in) { in.i_n = -6; },
       [](const ScenarioInputs&) { return kReferenceNoiseIn9kHz - 6; }},
      {"I/N +10 dB over the reference noise",
       [](ScenarioInputs& in) { in.i_n = 10; },
       [](const ScenarioInputs&) { return kReferenceNoiseIn9kHz + 10; }},
      {"I/N -20 dB, computed noise, broadband, over a ground",
       [](ScenarioInputs& in) {
         in.frequency = 13.56e6, in.E1kW.reset(), in.noise.reset();
         in.ground = find_ground("wet-ground");
         in.noise_environment = find_noise_environment("rural");
         in.bandwidth = 10e3, in.broadband = true, in.i_n = -20;
       },
       [=](const ScenarioInputs& in) { return noise_in_bandwidth(in) - 20; }},
      {"I/N -10 dB, lower decile, airborne",
       [](ScenarioInputs& in) {
         in.airborne = true, in.E1kW.reset(), in.noise.reset();
         in.noise_environment = find_noise_environment("city");
         in.noise_decile = find_noise_decile("lower"), in.i_n = -10;
       },
       [=](const ScenarioInputs& in) { return noise_in_bandwidth(in) - 10; }},
      {"wanted 50 dBuV/m, ratio 30 dB",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.wanted_field = 50, in.protection_ratio = 30;
       },
       [](const ScenarioInputs&) { return 20.0; }},
      {"the regime gap's threshold, 29.26 - 20",
       [](ScenarioInputs& in) {
         in.frequency = 77.5e3, in.field_limit = 78, in.E1kW = 109.49;
         in.noise.reset(), in.wanted_field = 29.26, in.protection_ratio = 20;
       },
       [](const ScenarioInputs&) { return 29.26 - 20; }},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.criterion(in);
    ASSERT_TRUE(check_scenario(in, InputNaming::option)) << c.what;
    ScenarioInputs service = in;
    service.noise.reset(), service.noise_environment = nullptr;
    service.noise_decile = nullptr, service.i_n.reset();
    service.wanted_field.reset(), service.protection_ratio.reset();
    service.service_level = c.service_level(in);
    const ScenarioResult r = run_inputs(in);
    const ScenarioResult expected = run_inputs(service);
    EXPECT_DOUBLE_EQ(r.rec.d_interference.value(),
                     expected.rec.d_interference.value())
        << c.what;
    EXPECT_DOUBLE_EQ(r.rec.E_int.value(), expected.rec.E_int.value()) << c.what;
    EXPECT_EQ(r.regime, expected.regime) << c.what;
    // The result says which criterion it was.
    EXPECT_EQ(r.rec.NotNoise, in.wanted_field.has_value()) << c.what;
    EXPECT_EQ(r.i_n, in.i_n) << c.what;
    EXPECT_EQ(r.wanted_field, in.wanted_field) << c.what;
    // And the inverse: the largest limit for a separation of 1 km, by the
    // slope model and on the curve where a ground is known.
    in.field_limit.reset(), service.field_limit.reset();
    in.separation = service.separation = 1000;
    const ScenarioResult inverse = run_inputs(in);
    const ScenarioResult inverse_expected = run_inputs(service);
    ASSERT_TRUE(inverse.limit && inverse_expected.limit) << c.what;
    EXPECT_DOUBLE_EQ(inverse.limit->H_dBuA_max,
                     inverse_expected.limit->H_dBuA_max)
        << c.what;
    EXPECT_EQ(inverse.limit->H_dBuA_max_curve.has_value(),
              inverse_expected.limit->H_dBuA_max_curve.has_value())
        << c.what;
    if (inverse.limit->H_dBuA_max_curve) {
      EXPECT_NEAR(*inverse.limit->H_dBuA_max_curve,
                  *inverse_expected.limit->H_dBuA_max_curve, 1e-9)
          << c.what;
    }
  }
}

// The deciles of an environment alone are its median less Dl and plus Du
// (P.372's table of decile deviations), by hand: Fam + 20 log10(f/MHz) +
// 10 log10(2700) - 95.5, with 10 log10(2700) = 34.31363764158987.
TEST(NoiseDecile, OfAnEnvironmentAloneItsOwnDeviations) {
  struct Case {
    const char* environment;
    double freq_Hz;
    const char* decile;  // nullptr: not given, the median
    double E_noise;      // dBuV/m in 2.7 kHz
  };
  const Case cases[] = {
      // Rural at 1 MHz: Fam 67.2, Du 9.2, Dl 4.6.
      {"rural", 1e6, nullptr, 6.01363764158987},
      {"rural", 1e6, "median", 6.01363764158987},
      {"rural", 1e6, "lower", 1.41363764158987},
      {"rural", 1e6, "upper", 15.21363764158987},
      // City at 10 MHz: Fam 76.8 - 27.7 = 49.1, Du 11, Dl 6.7.
      {"city", 10e6, "lower", 1.21363764158987},
      {"city", 10e6, "upper", 18.91363764158987},
      // Galactic at 10 MHz: Fam 52 - 23 = 29, deciles 2 dB.
      {"galactic", 10e6, "lower", -14.18636235841013},
      {"galactic", 10e6, "upper", -10.18636235841013},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    in.frequency = c.freq_Hz;
    in.noise.reset();
    in.noise_environment = find_noise_environment(c.environment);
    if (c.decile) in.noise_decile = find_noise_decile(c.decile);
    ASSERT_TRUE(check_scenario(in, InputNaming::option)) << c.environment;
    const ScenarioResult r = run_inputs(in);
    const std::string what =
        std::string(c.environment) + " " + (c.decile ? c.decile : "none");
    EXPECT_NEAR(r.rec.E_noise.value(), c.E_noise, 1e-9) << what;
    ASSERT_NE(r.noise_decile, nullptr) << what;
    EXPECT_EQ(r.noise_decile->name, c.decile ? c.decile : "median") << what;
  }
}

// BW_ref is the reference bandwidth the model's bandwidth ratio is taken
// against, on both sides of 150 kHz and at it.
TEST(BroadbandReferenceBandwidth, IsTheOneOfTheModelsBandwidthRatio) {
  struct Case {
    double freq_Hz;
    double BW_ref;
  };
  const Case cases[] = {
      {9e3, 200},     {149999, 200},   {150e3, 200},
      {150001, 9000}, {13.56e6, 9000}, {30e6, 9000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(broadband_reference_bandwidth_Hz(c.freq_Hz), c.BW_ref)
        << c.freq_Hz;
    for (double BW : {1.0, 200.0, 2700.0, 9000.0}) {
      EXPECT_EQ(bandwidth_ratio(c.freq_Hz, BW).value(),
                (10 * log10(Real(c.BW_ref) / BW)).value())
          << c.freq_Hz << " " << BW;
    }
    ScenarioInputs in = reference_inputs();
    in.frequency = c.freq_Hz;
    EXPECT_EQ(run_inputs(in).BW_ref, c.BW_ref) << c.freq_Hz;
  }
}

// The notes where the slope model misbehaves, on either side of where
// each begins.
TEST(ScenarioNotes, RemarkWhereTheSlopeModelMisbehaves) {
  struct Case {
    const char* what;
    std::function<void(ScenarioInputs&)> change;
    Note note;
    bool noted;
    double d_interference;  // m, to its last digit
  };
  // 77.5 kHz, E_1kW 109.49, a tolerated 9.26 dBuV/m: d_transition 998.8 m,
  // 2.354 radian wavelengths 1449 m. At 78 dBuA/m the 40 dB/decade range
  // lies between them, and the 20 dB/decade line gives 1911 m; at 79 dBuA/m
  // the 40 dB/decade range, 1464 m, is beyond both.
  const auto gap = [](double limit) {
    return [limit](ScenarioInputs& in) {
      in.frequency = 77.5e3, in.field_limit = limit, in.E1kW = 109.49;
      in.noise.reset(), in.service_level = 9.26;
    };
  };
  // 1 MHz over sea, quiet rural noise in 9 kHz: at 40 dBuA/m the slope
  // model's 14.94 km against the curve's 14.90 km, the 40 dB/decade line
  // of E_1kW 154.06 dBuV/m a hair above the curve. With a tolerated
  // 20 dBuV/m, far beyond where the line touches the curve (337 km), the
  // curve lies 5.1 dB below the model at 109 dBuA/m, 7.1 dB at 111.
  const auto sea = [](double limit, bool quiet_rural) {
    return [=](ScenarioInputs& in) {
      in.frequency = 1e6, in.field_limit = limit, in.E1kW.reset();
      in.ground = find_ground("sea-average-salinity"), in.noise.reset();
      if (quiet_rural)
        in.noise_environment = find_noise_environment("quiet-rural");
      else
        in.service_level = 20;
    };
  };
  // The reference cycle tolerates 35.23 dBuV/m, -16.27 dBuA/m; in the near
  // field on the loop's axis d = r (H / H_int)^(1/3), so that a limit of
  // -16 dBuA/m at 10 m reaches 10.10 m and one of -17 dBuA/m 9.72 m.
  const auto limit_at_10m = [](double limit) {
    return [limit](ScenarioInputs& in) { in.field_limit = limit; };
  };
  const Case cases[] = {
      {"78 dBuA/m in the gap", gap(78), Note::regime_gap, true, 1911.4},
      {"79 dBuA/m beyond it", gap(79), Note::regime_gap, false, 1463.6},
      {"sea, quiet rural", sea(40, true), Note::curve_far_from_model, false,
       14939.7},
      {"sea, -5.1 dB", sea(109, false), Note::curve_far_from_model, false,
       736570.6},
      {"sea, -7.1 dB", sea(111, false), Note::curve_far_from_model, true,
       826445.8},
      {"-16 dBuA/m at 10 m", limit_at_10m(-16),
       Note::range_inside_measuring_distance, false, 10.10},
      {"-17 dBuA/m at 10 m", limit_at_10m(-17),
       Note::range_inside_measuring_distance, true, 9.72},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    ASSERT_TRUE(check_scenario(in, InputNaming::option)) << c.what;
    const ScenarioResult r = run_inputs(in);
    EXPECT_EQ(has_note(r, c.note), c.noted) << c.what;
    const double last_digit = c.d_interference < 100 ? 0.01 : 0.1;
    EXPECT_NEAR(r.rec.d_interference.value(), c.d_interference, last_digit)
        << c.what;
  }
}

}  // namespace
}  // namespace looprange::studies
