#include "studies/scenario/scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "propagation/ground.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/value_text.h"
#include "studies/study/sweep_test_support.h"
#include "tests/stderr_capture.h"

namespace looprange::studies {
namespace {

using testing::reference_inputs;
using testing::run_inputs;

std::shared_ptr<const GroundPath> path_of(std::string_view text) {
  return std::make_shared<const GroundPath>(read_ground_path(text).or_throw());
}

// A loop along `path` limited by a service level.
ScenarioInputs path_inputs(std::string_view path, double freq_Hz,
                           double field_limit, double service_level) {
  ScenarioInputs in = reference_inputs();
  in.frequency = freq_Hz;
  in.E1kW.reset();
  in.noise.reset();
  in.field_limit = field_limit;
  in.service_level = service_level;
  in.path = path_of(path);
  return in;
}

bool has_note(const ScenarioResult& r, Note note) {
  for (Note n : r.notes.notes())
    if (n == note) return true;
  return false;
}

// Along a path E_1kW is the intercept of the 40 dB/decade tangent to the
// path's curve, E_1km its field at 1 km, and d_curve the farthest
// crossing along it; the notes say so, and where the field rises again
// beyond a coast, and where a range lies beyond a path that ends. The
// loop at 3 MHz over medium dry ground 20 km, then sea (its field rises by
// some 10 dB over the first 10 km of sea), limited by a service level.
TEST(RunScenario, AlongAPath) {
  struct Case {
    const char* path;
    double freq_Hz, field_limit, service_level;
    bool rises, beyond_end;
    const char* beyond_text;  // d_curve in text where it is none
  };
  const Case cases[] = {
      {"medium-dry-ground:20k,sea-average-salinity:50k,medium-dry-ground", 3e6,
       80, 30, false, false, ""},
      {"medium-dry-ground:20k,sea-average-salinity:50k,medium-dry-ground", 3e6,
       100, 30, true, false, ""},
      {"medium-dry-ground:20k,sea-average-salinity:50k", 3e6, 150, 0, true,
       true, "> 70 km"},
      {"sea-average-salinity", 10e3, 200, -100, false, false, "> 10000 km"},
  };
  for (const Case& c : cases) {
    const ScenarioInputs in =
        path_inputs(c.path, c.freq_Hz, c.field_limit, c.service_level);
    ASSERT_TRUE(check_scenario(in, InputNaming::option)) << c.path;
    const ScenarioResult r = run_inputs(in);
    const MixedPathCurve curve(c.freq_Hz, kDefaultRefractivity,
                               in.path->sections);
    const TangentIntercept tangent = tangent_intercept(curve);
    EXPECT_EQ(r.rec.E_1kW.value(), tangent.E_1kW_dBuV_m.value()) << c.path;
    EXPECT_EQ(r.d_tangent, tangent.d_tangent_m) << c.path;
    EXPECT_EQ(r.E_1km, curve.field(1000.0).E_dBuV_m.value()) << c.path;
    EXPECT_EQ(r.E_1kW_source, "path " + in.path->text);
    EXPECT_FALSE(r.sigma || r.epsilon) << c.path;
    ASSERT_TRUE(r.curve) << c.path;
    EXPECT_TRUE(has_note(r, Note::E_1kW_from_path)) << c.path;
    EXPECT_EQ(has_note(r, Note::path_field_rises), c.rises) << c.path;
    EXPECT_EQ(has_note(r, Note::beyond_path_end), c.beyond_end) << c.path;
    if (r.curve->d_curve) {
      const double level = r.rec.E_int.value() - r.rec.P_erp_dB.value();
      EXPECT_NEAR(curve.field(*r.curve->d_curve).E_dBuV_m.value(), level,
                  kCurveRangeTolerance_dB)
          << c.path;
      EXPECT_STREQ(c.beyond_text, "") << c.path;
    } else {
      EXPECT_EQ(r.curve->where, CurveCrossing::Where::above_at_end) << c.path;
      EXPECT_EQ(r.beyond_curve, c.beyond_text) << c.path;
    }
  }
}

// Along a path at heights E_1kW is the tangent's to the path's curve at
// those heights, and the source names them. The notes of the heights apply
// as over one ground, the short-range one below the join of the ground
// under the loop; a rise is the heights' where it starts on that ground
// and the path's beyond a boundary. At 28 MHz, very dry ground 5 km then
// sea, a receiver at 50 m: d_curve at 1.3 km lies within the rays of the
// very dry ground (its join at 19 km), the field rising from the null
// overhead. At 3 MHz, medium dry ground 20 km, sea 50 km and back, a
// receiver at 10 m: the field rises by some 10 dB from the coast, as at
// ground level, across the step where the sea's term from the coast
// changes form.
TEST(RunScenario, AlongAPathAtHeights) {
  struct Case {
    const char* path;
    double freq_Hz, field_limit, service_level, h_rx;
    bool short_range, heights_rise, path_rise;
    double rise_from_m, rise_dB;  // where rises: from at most, by at least
  };
  const Case cases[] = {
      {"very-dry-ground:5k,sea-average-salinity", 28e6, 20, 10, 50, true, true,
       false, 10, 30},
      {"medium-dry-ground:20k,sea-average-salinity:50k,medium-dry-ground", 3e6,
       100, 30, 10, false, false, true, 20e3, 10},
      {"medium-dry-ground:20k,sea-average-salinity:50k,medium-dry-ground", 3e6,
       100, 30, 0, false, false, true, 20e3, 10},
  };
  for (const Case& c : cases) {
    ScenarioInputs in =
        path_inputs(c.path, c.freq_Hz, c.field_limit, c.service_level);
    in.receiver_height = c.h_rx;
    ASSERT_TRUE(check_scenario(in, InputNaming::option)) << c.path;
    const ScenarioResult r = run_inputs(in);
    const MixedPathCurve curve(c.freq_Hz, kDefaultRefractivity,
                               in.path->sections, {0, c.h_rx});
    const TangentIntercept tangent = tangent_intercept(curve);
    EXPECT_EQ(r.rec.E_1kW.value(), tangent.E_1kW_dBuV_m.value()) << c.path;
    EXPECT_EQ(r.E_1km, curve.field(1000.0).E_dBuV_m.value()) << c.path;
    EXPECT_EQ(r.E_1kW_source,
              "path " + in.path->text +
                  (c.h_rx == 0 ? ""
                               : ", loop at 0 m, receiver at " +
                                     shortest_text(c.h_rx) + " m"));
    EXPECT_EQ(has_note(r, Note::heights_short_range), c.short_range) << c.path;
    EXPECT_EQ(has_note(r, Note::heights_field_rises), c.heights_rise) << c.path;
    EXPECT_EQ(has_note(r, Note::path_field_rises), c.path_rise) << c.path;
    EXPECT_EQ(has_note(r, Note::heights_beyond_slope_model), c.h_rx > 0)
        << c.path;
    ASSERT_TRUE(r.curve && r.curve->d_curve && r.curve->rise) << c.path;
    EXPECT_LE(r.curve->rise->from_m, c.rise_from_m) << c.path;
    EXPECT_GE(r.curve->rise->gain_dB, c.rise_dB) << c.path;
    const double level = r.rec.E_int.value() - r.rec.P_erp_dB.value();
    EXPECT_NEAR(curve.field(*r.curve->d_curve).E_dBuV_m.value(), level,
                kCurveRangeTolerance_dB)
        << c.path;
    EXPECT_EQ(r.short_range_join_m.has_value(), c.h_rx > 0) << c.path;
  }
}

TEST(RunScenario, FollowsTheInteractiveCycle) {
  const ScenarioResult r = run_inputs(reference_inputs());
  EXPECT_NEAR(r.rec.d_interference.value(), 93.570125935579, 1e-9);
  EXPECT_EQ(r.regime, Regime::regime_near_inside);
  EXPECT_EQ(r.direction, Direction::coaxial);
  EXPECT_NEAR(r.rec.d_transition.value(), 33.496543915783, 1e-9);
  EXPECT_EQ(r.rec.MaxINR.value(), 0);
  EXPECT_EQ(r.E_1kW_source, "given");
  EXPECT_EQ(r.E_noise_source, "given");
}

TEST(RunScenario, ComputesTheGroundWaveAndNoiseItWasNotGiven) {
  ScenarioInputs in = reference_inputs();
  in.E1kW.reset();
  in.sigma = 0.01;
  in.epsilon = 30;
  in.noise.reset();
  in.noise_environment = find_noise_environment("rural");
  in.broadband = true;
  const ScenarioResult r = run_inputs(in);
  const TangentIntercept tangent =
      tangent_intercept(GroundwaveCurve({125e3, 0.01, 30}));
  EXPECT_EQ(r.rec.E_1kW.value(), tangent.E_1kW_dBuV_m.value());
  EXPECT_EQ(r.d_tangent, tangent.d_tangent_m);
  EXPECT_EQ(r.E_1km, groundwave_E_1km({125e3, 0.01, 30}));
  EXPECT_EQ(r.rec.E_noise.value(),
            noise_field(*in.noise_environment, 125e3, 2700));
  EXPECT_EQ(r.rec.MaxINR.value(), r.rec.BW_ratio.value());
  EXPECT_EQ(r.E_1kW_source, "sigma 0.01 S/m, epsilon 30");
  EXPECT_EQ(r.E_noise_source, "environment rural");

  in.sigma.reset();
  in.epsilon.reset();
  in.ground = find_ground("wet-ground");
  EXPECT_EQ(run_inputs(in).E_1kW_source, "ground wet-ground");
}

// Rows sharing one cache of curves, the ground and the frequency changing
// from row to row and back: each row's E_1kW that of its own ground.
TEST(RunScenario, RowsSharingCurvesKeepTheirOwnE1kW) {
  ScenarioInputs in = reference_inputs();
  in.E1kW.reset();
  CurveCache curves;
  const struct {
    const char* ground;
    double freq_Hz;
  } rows[] = {{"wet-ground", 125e3}, {"wet-ground", 125e3},
              {"dry-ground", 125e3}, {"wet-ground", 125e3},
              {"wet-ground", 1e6},   {"wet-ground", 125e3}};
  for (const auto& row : rows) {
    in.ground = find_ground(row.ground);
    in.frequency = row.freq_Hz;
    const GroundwaveInputs ground{row.freq_Hz, in.ground->sigma,
                                  in.ground->epsilon_r};
    const ScenarioResult r = run_inputs(in, curves);
    EXPECT_EQ(r.rec.E_1kW.value(),
              tangent_intercept(GroundwaveCurve(ground)).E_1kW_dBuV_m.value())
        << row.ground << " " << row.freq_Hz;
    EXPECT_EQ(r.E_1km, groundwave_E_1km(ground))
        << row.ground << " " << row.freq_Hz;
  }
}

// With E_1kW the intercept of the 40 dB/decade tangent both lines of the
// slope model lie on or above the 1 kW curve, but for the 0.04 dB of their
// constants (109.5 against 109.538 dBuV/m at 1 km): in the ground-wave
// regimes d_interference is never short of d_curve by more than those
// 0.04 dB, a ratio of 0.9977 at 40 dB/decade and 0.9954 at 20. Over every
// standard ground, 9 kHz to 30 MHz, and limits from the near field to
// beyond 10 000 km.
TEST(RunScenario, SlopeModelBoundsTheCurveOverEveryStandardGround) {
  ScenarioInputs in = reference_inputs();
  in.E1kW.reset();
  in.noise.reset();
  in.service_level = 0;
  CurveCache curves;
  double worst_dB = INFINITY;
  std::string worst;
  int ground_wave = 0;
  for (const Ground& g : standard_grounds()) {
    in.ground = &g;
    for (int i = 0; i <= 30; ++i) {
      in.frequency = 9e3 * std::pow(30e6 / 9e3, i / 30.0);
      for (double limit = -60; limit <= 200; limit += 5) {
        in.field_limit = limit;
        const ScenarioResult r = run_inputs(in, curves);
        const bool forty = r.regime == Regime::regime_40dB;
        if (!forty && r.regime != Regime::regime_20dB) continue;
        ASSERT_TRUE(r.curve);
        ++ground_wave;
        const double slope = forty ? 40.0 : 20.0;
        const double d = r.rec.d_interference.value();
        // Where the curve still reaches E_int at its end, d_curve lies
        // beyond 10 000 km.
        const double d_curve = r.curve->d_curve.value_or(kCurveEnd_m);
        const double margin_dB = slope * std::log10(d / d_curve);
        const std::string where = std::string(g.name) + " " +
                                  std::to_string(*in.frequency) + " Hz " +
                                  std::to_string(limit) + " dBuA/m";
        EXPECT_GE(margin_dB, -0.04) << where;
        if (margin_dB < worst_dB) {
          worst_dB = margin_dB;
          worst = where + (forty ? " (40 dB/decade)" : " (20 dB/decade)");
        }
      }
    }
  }
  EXPECT_GT(ground_wave, 1000);
  RecordProperty("worst_margin_dB", std::to_string(worst_dB));
  RecordProperty("worst_case", worst);
}

TEST(RunScenario, AirborneUsesNoGroundWave) {
  ScenarioInputs in = reference_inputs();
  in.E1kW.reset();
  in.airborne = true;
  in.distance.reset();  // the default distance
  const ScenarioResult r = run_inputs(in);
  EXPECT_FALSE(r.rec.groundwave);
  EXPECT_EQ(r.rec.r.value(), kDefaultMeasuringDistance);
  EXPECT_EQ(r.rec.d_transition.value(), 0);
  EXPECT_TRUE(r.E_1kW_source.empty());
  EXPECT_NE(r.regime, Regime::regime_40dB);
}

TEST(CheckScenario, NamesTheFirstProblem) {
  struct Case {
    const char* what;
    std::function<void(ScenarioInputs&)> change;
    const char* field;  // nullptr: accepted
    const char* message;
  };
  const Case cases[] = {
      {"complete", [](ScenarioInputs&) {}, nullptr, ""},
      {"no frequency", [](ScenarioInputs& in) { in.frequency.reset(); },
       "frequency", "required, but not given"},
      {"no field limit", [](ScenarioInputs& in) { in.field_limit.reset(); },
       "field-limit", "required, but not given"},
      {"a separation in place of the field limit",
       [](ScenarioInputs& in) {
         in.field_limit.reset();
         in.separation = 300;
       },
       nullptr, ""},
      {"a separation and a field limit",
       [](ScenarioInputs& in) { in.separation = 300; }, "separation",
       "give --field-limit or --separation (which finds the limit), not "
       "both"},
      {"no bandwidth", [](ScenarioInputs& in) { in.bandwidth.reset(); },
       "bandwidth", "required, but not given"},
      {"no distance: the default",
       [](ScenarioInputs& in) { in.distance.reset(); }, nullptr, ""},
      {"no ground-wave field", [](ScenarioInputs& in) { in.E1kW.reset(); },
       "E1kW",
       "a ground-wave field is required at ground level: give --E1kW, "
       "--ground, --sigma and --epsilon, or --path (or --airborne)"},
      {"two ground-wave fields",
       [](ScenarioInputs& in) { in.ground = find_ground("wet-ground"); },
       "ground",
       "give only one of --E1kW, --ground, --sigma and --epsilon, or --path"},
      {"E1kW and constants", [](ScenarioInputs& in) { in.epsilon = 30; },
       "epsilon",
       "give only one of --E1kW, --ground, --sigma and --epsilon, or --path"},
      {"a path in place of E1kW",
       [](ScenarioInputs& in) {
         in.E1kW.reset(), in.path = path_of("land-3ms:1k,sea-average-salinity");
       },
       nullptr, ""},
      {"a path that ends at 1 km",
       [](ScenarioInputs& in) {
         in.E1kW.reset(), in.path = path_of("land-3ms:1k");
       },
       nullptr, ""},
      {"a path that ends short of 1 km",
       [](ScenarioInputs& in) {
         in.E1kW.reset(), in.path = path_of("land-3ms:999");
       },
       "path", "the path ends at 999 m, short of 1 km, where E_1kW is taken"},
      {"E1kW and a path",
       [](ScenarioInputs& in) { in.path = path_of("land-3ms"); }, "path",
       "give only one of --E1kW, --ground, --sigma and --epsilon, or --path"},
      {"a ground and a path",
       [](ScenarioInputs& in) {
         in.E1kW.reset(), in.ground = find_ground("wet-ground");
         in.path = path_of("land-3ms");
       },
       "path",
       "give only one of --E1kW, --ground, --sigma and --epsilon, or --path"},
      // A ground beside free space keeps the rules of a ground.
      {"airborne with a ground and a path",
       [](ScenarioInputs& in) {
         in.E1kW.reset(), in.airborne = true, in.path = path_of("land-3ms");
         in.ground = find_ground("land-3ms");
       },
       "path",
       "give only one of --E1kW, --ground, --sigma and --epsilon, or --path"},
      {"sigma alone",
       [](ScenarioInputs& in) { in.E1kW.reset(), in.sigma = 0.01; }, "epsilon",
       "required with --sigma"},
      {"epsilon alone",
       [](ScenarioInputs& in) { in.E1kW.reset(), in.epsilon = 30; }, "sigma",
       "required with --epsilon"},
      {"airborne with E1kW", [](ScenarioInputs& in) { in.airborne = true; },
       "E1kW", "applies at ground level only, not with --airborne"},
      {"airborne without",
       [](ScenarioInputs& in) { in.airborne = true, in.E1kW.reset(); }, nullptr,
       ""},
      {"no threshold", [](ScenarioInputs& in) { in.noise.reset(); },
       "service-level",
       "the range needs a threshold: give --service-level, --noise or "
       "--noise-environment"},
      {"two thresholds", [](ScenarioInputs& in) { in.service_level = 20; },
       "noise",
       "give only one of --service-level, --noise or --noise-environment"},
      {"noise twice",
       [](ScenarioInputs& in) {
         in.noise_environment = find_noise_environment("city");
       },
       "noise-environment",
       "give only one of --service-level, --noise or --noise-environment"},
      {"place with a computed noise",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("rural");
         in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
         in.no_galactic = true;
       },
       nullptr, ""},
      {"place in part",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("rural");
         in.latitude = 50, in.longitude = 8, in.local_hour = 22;
       },
       "month", "required with --latitude"},
      {"place without its first member",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("rural");
         in.longitude = 8, in.month = 1, in.local_hour = 22;
       },
       "latitude", "required with --longitude"},
      {"place with a given noise",
       [](ScenarioInputs& in) {
         in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
       },
       "latitude", "applies only with --noise-environment"},
      {"galactic as a place's man-made noise",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("galactic");
         in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
       },
       "noise-environment",
       "galactic is not man-made noise; at a place give city, residential, "
       "rural or quiet-rural (a place adds galactic noise by itself)"},
      {"a wanted field with its protection ratio",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.wanted_field = 50, in.protection_ratio = 30;
       },
       nullptr, ""},
      {"a wanted field alone",
       [](ScenarioInputs& in) { in.noise.reset(), in.wanted_field = 50; },
       "protection-ratio", "required with --wanted-field"},
      {"a protection ratio alone",
       [](ScenarioInputs& in) { in.noise.reset(), in.protection_ratio = 30; },
       "wanted-field", "required with --protection-ratio"},
      {"a wanted field and a service level",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.service_level = 20;
         in.wanted_field = 50, in.protection_ratio = 30;
       },
       "wanted-field",
       "one or the other: give --service-level, or --wanted-field with "
       "--protection-ratio"},
      {"a protection ratio and a service level",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.service_level = 20, in.protection_ratio = 30;
       },
       "protection-ratio",
       "one or the other: give --service-level, or --wanted-field with "
       "--protection-ratio"},
      {"a wanted field and a noise",
       [](ScenarioInputs& in) {
         in.wanted_field = 50, in.protection_ratio = 30;
       },
       "noise",
       "give only one of --wanted-field, --noise or --noise-environment"},
      {"an acceptable level below the levels",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.wanted_field = -50, in.protection_ratio = 60;
       },
       "protection-ratio",
       "the acceptable level, -110 dBuV/m, is outside -100 to 200 dBuV/m "
       "(--wanted-field minus --protection-ratio)"},
      {"I/N over a given noise", [](ScenarioInputs& in) { in.i_n = -6; },
       nullptr, ""},
      {"I/N with a service level",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.service_level = 20, in.i_n = -6;
       },
       "i-n",
       "applies only to a noise-limited scenario (--noise or "
       "--noise-environment), not with --service-level"},
      {"I/N with a wanted field",
       [](ScenarioInputs& in) {
         in.noise.reset(), in.i_n = 0;
         in.wanted_field = 50, in.protection_ratio = 30;
       },
       "i-n",
       "applies only to a noise-limited scenario (--noise or "
       "--noise-environment), not with --wanted-field"},
      {"a decile of a computed noise",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("rural");
         in.noise_decile = find_noise_decile("lower");
       },
       nullptr, ""},
      {"a decile of a given noise",
       [](ScenarioInputs& in) { in.noise_decile = find_noise_decile("upper"); },
       "noise-decile", "applies only with --noise-environment"},
      {"no galactic without a place",
       [](ScenarioInputs& in) {
         in.noise.reset();
         in.noise_environment = find_noise_environment("rural");
         in.no_galactic = true;
       },
       "no-galactic", "applies only with --latitude"},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    const Checked<> checked = check_scenario(in, InputNaming::option);
    if (!c.field) {
      EXPECT_TRUE(checked.ok()) << c.what << ": " << checked.reason();
      continue;
    }
    EXPECT_EQ(checked.reason(), "--" + std::string(c.field) + ": " + c.message)
        << c.what;
  }
}

// With a separation the scenario is the one at the slope model's answer:
// the same result as `range` at field-limit H_dBuA_max, its range within
// the separation; over a known ground the answer on the curve too, whose
// d_curve at it is the separation (the curve is searched to 2.3e-12 of the
// distance). The cases: the reference cycle in the near field, 1 MHz over
// wet ground (40 dB/decade), airborne at 13.56 MHz, and the regime gap at
// 77.5 kHz, where a higher limit is again within 1.7 km.
TEST(RunScenario, AnswersTheInverseQuestion) {
  struct Case {
    const char* what;
    std::function<void(ScenarioInputs&)> change;
    double separation;
    bool curve, again_within;
  };
  const Case cases[] = {
      {"near field", [](ScenarioInputs&) {}, 200, false, false},
      {"wet ground",
       [](ScenarioInputs& in) {
         in.frequency = 1e6;
         in.E1kW.reset();
         in.ground = find_ground("wet-ground");
       },
       3000, true, false},
      {"airborne",
       [](ScenarioInputs& in) {
         in.frequency = 13.56e6;
         in.E1kW.reset();
         in.airborne = true;
       },
       30, false, false},
      {"regime gap",
       [](ScenarioInputs& in) {
         in.frequency = 77.5e3;
         in.E1kW = 109.49;
         in.noise.reset();
         in.service_level = 9.26;
       },
       1700, false, true},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    ScenarioInputs inverse = in;
    inverse.field_limit.reset();
    inverse.separation = c.separation;
    const ScenarioResult result = run_inputs(inverse);
    ASSERT_TRUE(result.limit) << c.what;
    const LimitAnswer& limit = *result.limit;
    EXPECT_EQ(limit.separation, c.separation) << c.what;
    EXPECT_EQ(limit.again_within, c.again_within) << c.what;
    EXPECT_EQ(has_note(result, Note::limit_not_monotonic), c.again_within)
        << c.what;
    EXPECT_LE(result.rec.d_interference.value(), c.separation) << c.what;
    EXPECT_NEAR(result.rec.d_interference.value(), c.separation,
                1e-9 * c.separation)
        << c.what;

    in.field_limit = limit.H_dBuA_max;
    const ScenarioResult forward = run_inputs(in);
    EXPECT_EQ(forward.rec.d_interference.value(),
              result.rec.d_interference.value())
        << c.what;
    EXPECT_EQ(limit.H_dBuA_max_curve.has_value(), c.curve) << c.what;
    if (!c.curve) continue;
    in.field_limit = *limit.H_dBuA_max_curve;
    const std::optional<double> d_curve = run_inputs(in).curve->d_curve;
    ASSERT_TRUE(d_curve) << c.what;
    EXPECT_LE(*d_curve, c.separation) << c.what;
    EXPECT_NEAR(*d_curve, c.separation, 1e-9 * c.separation) << c.what;
  }
}

// Help says "required" of the fields the table marks so: the check
// requires those, and those a preset gives where one is named (the field
// limit, the bandwidth), which help's text says; no other.
TEST(CheckScenario, RequiresTheFieldsTheTableMarksRequired) {
  for (const ScenarioField& field : scenario_fields()) {
    ScenarioInputs in = reference_inputs();
    std::visit([&in](auto member) { in.*member = {}; }, field.member);
    const std::string required =
        "--" + std::string(field.input->name) + ": required, but not given";
    // The field limit, which the loop's moment or a preset may replace, and
    // the bandwidth, which a preset may give, are optional in the table and
    // required when nothing gives them.
    const bool by_preset =
        field.input == &kFieldLimit || field.input == &kBandwidth;
    EXPECT_EQ(check_scenario(in, InputNaming::option).reason() == required,
              field.need == Need::required_later || by_preset)
        << field.input->name;
  }
}

// The range on the field curve is found at ground level over a known
// ground. A sweep has it when its points do, E1kW swept standing in for the
// ground as E1kW fixed does, and the point computed agrees.
// Over a ground an airborne receiver keeps free space to the last bit, and
// its curve beside it is the ground-level receiver's: the same d_curve,
// the slope model's own range aside.
TEST(RunScenario, AnAirborneReceiverOverAGroundHasTheCurveBeside) {
  ScenarioInputs in = reference_inputs();
  in.E1kW.reset(), in.airborne = true;
  const ScenarioResult free = run_inputs(in);
  in.ground = find_ground("land-3ms");
  const ScenarioResult beside = run_inputs(in);
  in.airborne = false;
  const ScenarioResult ground = run_inputs(in);
  EXPECT_FALSE(beside.rec.groundwave);
  EXPECT_EQ(beside.rec.d_interference.value(), free.rec.d_interference.value());
  EXPECT_EQ(beside.regime, free.regime);
  ASSERT_TRUE(beside.curve && beside.curve->d_curve);
  ASSERT_TRUE(ground.curve && ground.curve->d_curve);
  EXPECT_EQ(*beside.curve->d_curve, *ground.curve->d_curve);
  EXPECT_TRUE(has_note(beside, Note::airborne_curve_beside));
  EXPECT_FALSE(has_note(beside, Note::d_curve_airborne));
  EXPECT_TRUE(has_note(free, Note::d_curve_airborne));
}

TEST(CurveApplies, OverAKnownGround) {
  using testing::road_sweep;
  struct Case {
    const char* what;
    std::function<void(SweepPlan&)> change;
    bool curve;
  };
  const Case cases[] = {
      {"a standard ground", [](SweepPlan&) {}, true},
      {"a ground's constants",
       [](SweepPlan& plan) {
         plan.fixed.ground = nullptr;
         plan.fixed.sigma = 0.01, plan.fixed.epsilon = 30;
       },
       true},
      {"E1kW fixed",
       [](SweepPlan& plan) {
         plan.fixed.ground = nullptr;
         plan.fixed.E1kW = 60;
       },
       false},
      {"E1kW swept",
       [](SweepPlan& plan) {
         plan.fixed.ground = nullptr;
         plan.axes.push_back(*parse_sweep_axis("E1kW:40:80:3"));
       },
       false},
      {"airborne",
       [](SweepPlan& plan) {
         plan.fixed.ground = nullptr;
         plan.fixed.airborne = true;
       },
       false},
      {"airborne over a ground",
       [](SweepPlan& plan) { plan.fixed.airborne = true; }, true},
  };
  for (const Case& c : cases) {
    SweepPlan plan = road_sweep({"frequency:100k:1M:3"});
    c.change(plan);
    EXPECT_EQ(plan.has_curve(), c.curve) << c.what;
    const ScenarioInputs point = plan.point(0, 0);
    ASSERT_TRUE(check_scenario(point, InputNaming::option).ok()) << c.what;
    EXPECT_EQ(run_inputs(point).curve.has_value(), c.curve) << c.what;
  }
}

TEST(CheckScenario, NamesColumnsWithoutDashes) {
  ScenarioInputs in = reference_inputs();
  in.airborne = true;
  EXPECT_EQ(check_scenario(in, InputNaming::column).reason(),
            "column E1kW: applies at ground level only, not with airborne");
  // The same inputs again, named as options, then the rows of a batch
  // alternating between a refused and an accepted set.
  EXPECT_EQ(check_scenario(in, InputNaming::option).reason(),
            "--E1kW: applies at ground level only, not with --airborne");
  const ScenarioInputs accepted = reference_inputs();
  for (int row = 0; row < 2; ++row) {
    EXPECT_FALSE(check_scenario(in, InputNaming::column).ok());
    EXPECT_TRUE(check_scenario(accepted, InputNaming::column).ok());
  }
}

// The input limits promise that no accepted scenario faults or writes a
// math error: run every corner of them.
TEST(RunScenario, NoAcceptedScenarioFaultsOrWritesMathErrors) {
  using Change = std::function<void(ScenarioInputs&)>;
  const auto ends = [](const InputDescriptor& input) {
    return std::vector<double>{input.limits.lowest, input.limits.highest};
  };
  std::vector<Change> grounds{[](ScenarioInputs& in) { in.airborne = true; }};
  for (double e : ends(kE1kW))
    grounds.push_back([e](ScenarioInputs& in) { in.E1kW = e; });
  // The corner sigma 0, epsilon 1 is a vacuum, which is refused with its
  // neighbourhood: the grounds at the edge of it stand in for it.
  std::vector<std::pair<double, double>> constants{{0.0, 1.1}, {1.7e-4, 1.0}};
  for (double s : ends(kSigma))
    for (double eps : ends(kEpsilon))
      if (s != 0 || eps != 1) constants.emplace_back(s, eps);
  for (const std::pair<double, double>& c : constants)
    grounds.push_back([c](ScenarioInputs& in) {
      in.sigma = c.first;
      in.epsilon = c.second;
    });
  std::vector<Change> thresholds{[](ScenarioInputs& in) {
    in.noise_environment = find_noise_environment("city");
  }};
  for (double level : ends(kNoise)) {
    thresholds.push_back([level](ScenarioInputs& in) { in.noise = level; });
    thresholds.push_back(
        [level](ScenarioInputs& in) { in.service_level = level; });
  }

  StderrCapture capture;
  int runs = 0;
  for (double f : {9e3, 150e3, 150001.0, 30e6})
    for (double h : ends(kFieldLimit))
      for (double r : {kMeasuringDistance.limits.lowest, 10.0, 10e3})
        for (double bw : ends(kBandwidth))
          for (bool broadband : {false, true})
            for (const Change& ground : grounds)
              for (const Change& threshold : thresholds) {
                ScenarioInputs in;
                in.frequency = f;
                in.field_limit = h;
                in.distance = r;
                in.bandwidth = bw;
                in.broadband = broadband;
                ground(in);
                threshold(in);
                ASSERT_TRUE(check_scenario(in, InputNaming::option).ok());
                const std::string where = std::to_string(f) + " Hz, " +
                                          std::to_string(h) + " dBuA/m, " +
                                          std::to_string(r) + " m, BW " +
                                          std::to_string(bw);
                ScenarioResult result;
                try {
                  result = run_inputs(in);
                } catch (const ArithmeticFault&) {
                  ADD_FAILURE() << "arithmetic fault at " << where;
                  continue;
                }
                ++runs;
                EXPECT_TRUE(std::isfinite(result.rec.E_1kW.value())) << where;
                EXPECT_GT(result.rec.d_interference.value(), 0) << where;
                EXPECT_GT(result.rec.P_erp.value(), 0) << where;
              }
  capture.restore();
  EXPECT_EQ(capture.text(), "");
  EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace looprange::studies
