#include "studies/options/input_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/groundwave.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {
namespace {

// The limits of groundwave's inputs are what the model covers: at every
// corner they accept (each input at either end of its range), on both sides
// of the switch distance and at either end of the distances, the model
// gives a finite field by the formula the distance calls for.
TEST(GroundwaveInputs, EveryAcceptedCornerGivesAFiniteField) {
  const NumberLimits& freq = kFrequency.limits;
  const NumberLimits& sigma = kSigma.limits;
  const NumberLimits& epsilon = kEpsilon.limits;
  const NumberLimits& refractivity = kRefractivity.limits;
  const NumberLimits& distance = kGroundwaveDistanceLimits;
  for (double f : {freq.lowest, freq.highest})
    for (double s : {sigma.lowest, sigma.highest})
      for (double e : {epsilon.lowest, epsilon.highest})
        for (double n : {refractivity.lowest, refractivity.highest}) {
          const GroundwaveInputs in{f, s, e, n};
          const GroundwaveCurve curve(in);
          const double switch_m = curve.switch_distance_m();
          for (double d : {distance.lowest, std::nextafter(switch_m, 0.0),
                           switch_m, distance.highest}) {
            const GroundwaveField field = curve.field(d);
            const std::string where =
                "f " + std::to_string(f) + " sigma " + std::to_string(s) +
                " epsilon " + std::to_string(e) + " N_s " + std::to_string(n) +
                " d " + std::to_string(d);
            ASSERT_TRUE(field.E_dBuV_m.has_value())
                << where << ": " << field.refusal;
            EXPECT_TRUE(std::isfinite(*field.E_dBuV_m)) << where;
            EXPECT_EQ(field.method, d < switch_m
                                        ? GroundwaveMethod::flat_earth
                                        : GroundwaveMethod::residue_series)
                << where;
            // groundwave_field() alone, without the curve, agrees.
            EXPECT_EQ(groundwave_field(in, d).E_dBuV_m, field.E_dBuV_m)
                << where;
          }
        }
}

// Either name of a scenario input names one thing: the key it gives is a
// column of the results, labelled as the entry labels the input, and its
// option name is no other column's key, so "freq" and "frequency" both
// mean the frequency wherever a name is read.
TEST(ScenarioInputs, NameAndKeyNameTheSameThing) {
  const auto column = [](std::string_view key) -> const ResultColumn* {
    for (const ResultColumn& c : result_columns())
      if (c.key == key) return &c;
    return nullptr;
  };
  for (const ScenarioField& field : scenario_fields()) {
    const InputDescriptor& input = *field.input;
    EXPECT_EQ(find_scenario_field(input.name), &field) << input.name;
    if (const ResultColumn* same = column(input.name)) {
      EXPECT_EQ(same->key, input.key) << input.name << " is another column";
    }
    if (input.key.empty()) continue;
    EXPECT_EQ(find_scenario_field(input.key), &field) << input.key;
    const ResultColumn* shown = column(input.key);
    if (input.key == input.name && !shown) continue;  // a column elsewhere
    ASSERT_NE(shown, nullptr) << input.name << ": no column " << input.key;
    // The column says what the entry says: one label, one unit.
    const Column from_table = input_column(input);
    EXPECT_EQ(shown->label, from_table.label) << input.key;
    EXPECT_EQ(shown->unit, from_table.unit) << input.key;
    EXPECT_EQ(shown->kind, from_table.kind) << input.key;
  }
}

}  // namespace
}  // namespace looprange::studies
