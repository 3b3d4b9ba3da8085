#include "studies/scenario/result_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <variant>

#include "studies/scenario/library_test_support.h"
#include "studies/scenario/presets.h"
#include "studies/scenario/scenario_test_support.h"

namespace looprange::studies {
namespace {

// Medium dry ground 20 km, sea 50 km, medium dry ground on.
std::shared_ptr<const GroundPath> coast_and_back() {
  const Ground* land = find_ground("medium-dry-ground");
  const Ground* sea = find_ground("sea-average-salinity");
  GroundPath path;
  path.sections = {{land->sigma, land->epsilon_r, 20e3},
                   {sea->sigma, sea->epsilon_r, 50e3},
                   {land->sigma, land->epsilon_r, kOpenEnded_m}};
  path.grounds = {land, sea, land};
  path.text = path_text(path);
  return std::make_shared<const GroundPath>(std::move(path));
}

// Ground level and noise-limited, then airborne and limited by a wanted
// field and protection ratio, then over a known ground with noise computed,
// then along a path where the field rises beyond the coast within the range:
// between them every column applies somewhere.
std::vector<ScenarioResult> every_kind() {
  const ScenarioInputs ground = testing::reference_inputs();
  ScenarioInputs airborne = ground;
  airborne.airborne = true;
  airborne.E1kW.reset();
  airborne.noise.reset();
  airborne.wanted_field = 50;
  airborne.protection_ratio = 30;
  ScenarioInputs known_ground = ground;
  known_ground.E1kW.reset();
  known_ground.ground = find_ground("medium-dry-ground");
  known_ground.noise.reset();
  known_ground.noise_environment = find_noise_environment("rural");
  ScenarioInputs path = airborne;
  path.airborne = false;
  path.frequency = 3e6;
  path.field_limit = 100;
  path.wanted_field.reset();
  path.protection_ratio.reset();
  path.service_level = 30;
  path.path = coast_and_back();
  // With presets: an E-field mask and a victim's service level; an E-field
  // limit and a victim's wanted field; a victim's bandwidth, noise-limited.
  // The results point into the library's rows, which outlive them.
  static const Library library = testing::small_library();
  const auto with_presets = [&](ScenarioInputs in) {
    in.presets = apply_presets(in, library).or_throw();
    return in;
  };
  ScenarioInputs masked = ground;
  masked.frequency = 1.5e6;
  masked.field_limit.reset();
  masked.distance.reset();
  masked.limit = "e";
  masked.noise.reset();
  masked.victim = "level";
  ScenarioInputs in_E = ground;
  in_E.field_limit.reset();
  in_E.e_field_limit = 90;
  in_E.noise.reset();
  in_E.victim = "pair";
  ScenarioInputs noise_victim = ground;
  noise_victim.bandwidth.reset();
  noise_victim.victim = "level";
  return {run_scenario(ground),
          run_scenario(airborne),
          run_scenario(known_ground),
          run_scenario(path),
          run_scenario(with_presets(masked)),
          run_scenario(with_presets(in_E)),
          run_scenario(with_presets(noise_victim))};
}

TEST(NumberColumns, AreTheColumnsThatHoldNumbers) {
  for (const ResultColumn& column : result_columns()) {
    bool number_seen = false, other_seen = false;
    for (const ScenarioResult& result : every_kind()) {
      const Value value = column.value_of(result);
      number_seen = number_seen || std::holds_alternative<double>(value);
      other_seen = other_seen || std::holds_alternative<bool>(value) ||
                   std::holds_alternative<std::string_view>(value) ||
                   std::holds_alternative<Named>(value) ||
                   std::holds_alternative<TextList>(value);
    }
    EXPECT_EQ(is_number_column(column), number_seen) << column.key;
    EXPECT_NE(number_seen, other_seen) << column.key;
    EXPECT_EQ(find_number_column(column.key) != nullptr, number_seen)
        << column.key;
  }
  EXPECT_EQ(find_number_column("no_such_column"), nullptr);
}

TEST(RegimeWords, OnePhraseForEachRegimeThatFitsTheColumn) {
  const Regime regimes[] = {Regime::regime_40dB, Regime::regime_20dB,
                            Regime::regime_near_close,
                            Regime::regime_near_inside};
  int width = 0;
  for (const ResultColumn& column : result_columns())
    if (column.key == "regime") width = column.text_width;
  std::set<std::string_view> phrases;
  for (Regime regime : regimes) {
    for (bool groundwave : {true, false}) {
      const std::string_view phrase = regime_words(regime, groundwave);
      EXPECT_LE(phrase.size(), static_cast<std::size_t>(width)) << phrase;
      phrases.insert(phrase);
    }
  }
  // Only the 20 dB/decade regime differs between ground and free space.
  EXPECT_EQ(phrases.size(), 5u);
  EXPECT_EQ(regime_words(Regime::regime_20dB, false),
            "free space, 20 dB/decade");
}

}  // namespace
}  // namespace looprange::studies
