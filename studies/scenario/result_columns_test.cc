#include "studies/scenario/result_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <variant>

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
  const Scenario ground = testing::reference_scenario();
  Scenario airborne = ground;
  airborne.receiver = Airborne{};
  airborne.threshold = WantedField{50, 30};
  Scenario known_ground = ground;
  const Ground* medium_dry = find_ground("medium-dry-ground");
  known_ground.receiver = AtGround{
      KnownGround{medium_dry->sigma, medium_dry->epsilon_r, medium_dry}};
  known_ground.propagation = GroundwaveInputs{
      known_ground.freq_Hz, medium_dry->sigma, medium_dry->epsilon_r};
  known_ground.threshold = NoiseLimit{
      EnvironmentNoise{find_noise_environment("rural"), &median_decile()}};
  Scenario path = ground;
  path.freq_Hz = 3e6;
  path.source = FieldLimit{100};
  path.threshold = ServiceLevel{30};
  const std::shared_ptr<const GroundPath> coast = coast_and_back();
  path.receiver = AtGround{KnownPath{coast}};
  path.propagation =
      MixedPathInputs{path.freq_Hz, kDefaultRefractivity, coast->sections};
  return {run_scenario(ground), run_scenario(airborne),
          run_scenario(known_ground), run_scenario(path)};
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
