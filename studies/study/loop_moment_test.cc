#include "studies/scenario/loop_moment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <variant>

#include "propagation/ground.h"
#include "studies/options/scenario_inputs_test_support.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {
namespace {

using testing::reference_inputs;
using testing::run_inputs;

// The dipole's field in its two limits: on its axis near it H = m / (2 pi
// r^3); in its plane far out H = m / (4 pi lab_rad^2 r).
TEST(LoopMoment, KIsTheDipolesRatioInItsLimits) {
  constexpr double pi = std::numbers::pi;
  EXPECT_NEAR(moment_ratio_K(125e3, 1.0) / (2 * pi), 1.0, 1e-5);
  const double lab_rad_30M = 299792458 / (2 * pi * 30e6);
  EXPECT_NEAR(moment_ratio_K(30e6, 1000.0) /
                  (4 * pi * lab_rad_30M * lab_rad_30M * 1000.0),
              1.0, 1e-5);
  // 0 dBuA/m at 10 m from a moment of K uA/m.
  EXPECT_NEAR(
      field_limit_of_moment(moment_ratio_K(125e3, 10) * 1e-6, 125e3, 10), 0.0,
      1e-12);
}

// A field limit's moment given in its place gives the same scenario: the
// same regime and notes, every value within 1e-12 relative, over the
// regimes (near field inside and outside r, 60, 40 and 20 dB/decade,
// airborne, at a measuring distance of its own).
TEST(LoopMoment, RoundTripOverTheRegimes) {
  const struct {
    const char* what;
    std::function<void(ScenarioInputs&)> change;
  } cases[] = {
      {"as given", [](ScenarioInputs&) {}},
      {"13.56 MHz over wet ground",
       [](ScenarioInputs& in) {
         in.frequency = 13.56e6, in.E1kW.reset();
         in.ground = find_ground("wet-ground"), in.noise = 10;
       }},
      {"high limit, far", [](ScenarioInputs& in) { in.field_limit = 120; }},
      {"low limit, near", [](ScenarioInputs& in) { in.field_limit = -40; }},
      {"30 MHz, 3 m",
       [](ScenarioInputs& in) {
         in.frequency = 30e6, in.distance = 3, in.field_limit = 20;
       }},
      {"airborne",
       [](ScenarioInputs& in) { in.E1kW.reset(), in.airborne = true; }},
      {"9 kHz at 30 m",
       [](ScenarioInputs& in) {
         in.frequency = 9e3, in.distance = 30, in.field_limit = 90;
       }},
  };
  // The moment given as itself, and as a coil's three factors whose
  // product it is (N I A with I in the middle, as no factor is 1).
  const struct {
    const char* what;
    void (*give)(ScenarioInputs&, double m);
  } sources[] = {
      {"moment", [](ScenarioInputs& in, double m) { in.moment = m; }},
      {"coil",
       [](ScenarioInputs& in, double m) {
         in.coil = LoopCoil{.turns = 8,
                            .current_A = m / (8 * 0.25),
                            .area_m2 = 0.25,
                            .text = {}};
       }},
  };
  for (const auto& source : sources)
    for (const auto& c : cases) {
      ScenarioInputs in = reference_inputs();
      c.change(in);
      const ScenarioResult limit = run_inputs(in);
      source.give(in, limit.rec.m.value());
      in.field_limit.reset();
      const ScenarioResult moment = run_inputs(in);
      EXPECT_EQ(moment.regime, limit.regime) << c.what;
      EXPECT_EQ(moment.direction, limit.direction) << c.what;
      ASSERT_EQ(moment.notes.codes().size(), limit.notes.codes().size())
          << c.what;
      for (std::size_t i = 0; i < limit.notes.codes().size(); ++i)
        EXPECT_EQ(moment.notes.codes()[i], limit.notes.codes()[i]) << c.what;
      const auto close = [&](double a, double b, const char* name) {
        EXPECT_LE(std::fabs(a - b), 1e-12 * std::fabs(b))
            << source.what << ", " << c.what << ": " << name << ' ' << a
            << " vs " << b;
      };
      close(moment.rec.H_dBuA.value(), limit.rec.H_dBuA.value(), "H_dBuA");
      close(moment.rec.m.value(), limit.rec.m.value(), "m");
      close(moment.rec.P_erp.value(), limit.rec.P_erp.value(), "P_erp");
      close(moment.rec.E_int_1km.value(), limit.rec.E_int_1km.value(),
            "E_int_1km");
      close(moment.rec.d_interference.value(), limit.rec.d_interference.value(),
            "d_interference");
      if (limit.curve && limit.curve->d_curve)
        close(*moment.curve->d_curve, *limit.curve->d_curve, "d_curve");
    }
}

// limit's answer in moment is the largest: that moment given to range, with
// the same criterion, puts the interference range at the separation; and so
// does the largest current of a winding, as the coil it makes. Over the
// regimes: 40 dB/decade over ground, near field, airborne free space, and
// 20 dB/decade far out at 30 MHz.
TEST(LoopMoment, LimitsMomentAndCurrentPutTheRangeAtTheSeparation) {
  const struct {
    const char* what;
    double separation_m;
    std::function<void(ScenarioInputs&)> change;
  } cases[] = {
      {"13.56 MHz over wet ground, 1 km", 1000,
       [](ScenarioInputs& in) {
         in.frequency = 13.56e6, in.E1kW.reset();
         in.ground = find_ground("wet-ground"), in.noise = 10;
       }},
      {"as given, 300 m", 300, [](ScenarioInputs&) {}},
      {"near field, 2 m", 2, [](ScenarioInputs& in) { in.distance = 1; }},
      {"airborne, 500 m", 500,
       [](ScenarioInputs& in) { in.E1kW.reset(), in.airborne = true; }},
      {"30 MHz airborne, 20 km", 20e3,
       [](ScenarioInputs& in) {
         in.frequency = 30e6, in.E1kW.reset(), in.airborne = true;
       }},
  };
  const CoilWinding winding{.turns = 12, .area_m2 = 0.05};
  for (const auto& c : cases) {
    ScenarioInputs in = reference_inputs();
    c.change(in);
    in.field_limit.reset();
    in.separation = c.separation_m;
    const ScenarioResult limit = run_inputs(in);
    ASSERT_TRUE(limit.limit) << c.what;
    const Value m_max = moment_answer_columns()[0].value_of(limit);
    const Value I_max = current_answer(limit, winding)[0];
    ASSERT_TRUE(std::holds_alternative<double>(m_max)) << c.what;
    ASSERT_TRUE(std::holds_alternative<double>(I_max)) << c.what;
    EXPECT_NEAR(std::get<double>(I_max) * winding.turns * winding.area_m2,
                std::get<double>(m_max), 1e-15 * std::get<double>(m_max))
        << c.what;
    in.separation.reset();
    for (int as_coil = 0; as_coil < 2; ++as_coil) {
      if (as_coil)
        in.moment.reset(),
            in.coil = LoopCoil{.turns = winding.turns,
                               .current_A = std::get<double>(I_max),
                               .area_m2 = winding.area_m2,
                               .text = {}};
      else
        in.moment = std::get<double>(m_max);
      const double d = run_inputs(in).rec.d_interference.value();
      EXPECT_NEAR(d, c.separation_m, 1e-9 * c.separation_m)
          << c.what << (as_coil ? ", as the coil" : ", as the moment");
    }
  }
}

}  // namespace
}  // namespace looprange::studies
