/*
 * Checks the result columns against real results. every_kind() runs a set of scenarios chosen so
 * that each column has a value in at least one of them, and the first test uses these to compare
 * the kind a column declares with the kind of value it yields. The second test checks the regime
 * phrases against the width declared for their column. A new column that applies to none of the
 * scenarios fails the first test until every_kind() covers it.
 */
#include "studies/scenario/result_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <variant>

#include "studies/scenario/field_impedance.h"
#include "studies/scenario/library_test_support.h"
#include "studies/scenario/scenario_test_support.h"

namespace looprange::studies {
namespace {

// Medium dry ground 20 km, sea 50 km, medium dry ground on.
std::shared_ptr<const GroundPath> coast_and_back() {
  const Ground* land = find_ground("medium-dry-ground");
  const Ground* sea = find_ground("sea-average-salinity");
  GroundPath path;
  // Each section carries its own length, so the sea runs from 20 km to 70 km along the path and
  // the last section has no end.
  path.sections = {{land->sigma, land->epsilon_r, 20e3},
                   {sea->sigma, sea->epsilon_r, 50e3},
                   {land->sigma, land->epsilon_r, kOpenEnded_m}};
  // One entry for each section, in the same order; the land appears twice because the path returns
  // to it.
  path.grounds = {land, sea, land};
  path.text = path_text(path);
  return std::make_shared<const GroundPath>(std::move(path));
}

// Ground level and noise-limited, then airborne and limited by a wanted
// field and protection ratio, then over a known ground with noise computed,
// then along a path where the field rises beyond the coast within the range:
// between them every column applies somewhere.
std::vector<ScenarioResult> every_kind() {
  // The other scenarios start as copies of this one and change only what they need, so whatever
  // they leave alone is the reference's.
  const Scenario ground = testing::reference_scenario();
  Scenario airborne = ground;
  airborne.receiver = Airborne{};
  airborne.threshold = WantedField{50, 30};
  Scenario known_ground = ground;
  const Ground* medium_dry = find_ground("medium-dry-ground");
  // The ground's constants are given twice, for the receiver and for the propagation; both come
  // from the same entry so that they agree.
  known_ground.receiver = AtGround{
      KnownGround{medium_dry->sigma, medium_dry->epsilon_r, medium_dry}};
  known_ground.propagation = GroundwaveInputs{
      known_ground.freq_Hz, medium_dry->sigma, medium_dry->epsilon_r};
  known_ground.threshold = NoiseLimit{
      EnvironmentNoise{find_noise_environment("rural"), &median_decile()}};
  Scenario path = ground;
  // Set before the propagation inputs below, which are built from path.freq_Hz and would otherwise
  // get the reference's frequency.
  path.freq_Hz = 3e6;
  path.source = FieldLimit{100};
  path.threshold = ServiceLevel{30};
  const std::shared_ptr<const GroundPath> coast = coast_and_back();
  path.receiver = AtGround{KnownPath{coast}};
  path.propagation =
      MixedPathInputs{path.freq_Hz, kDefaultRefractivity, coast->sections};
  // With presets, their origins as resolve() gives them: an E-field mask's
  // limit and a victim's service level; an E-field limit and a victim's
  // wanted field; a victim's bandwidth, noise-limited. The results point
  // into the library's rows, which outlive them.
  static const Library library = testing::small_library();
  const LimitRow& e_field_row = library.limits[2];  // 29.54 dBuV/m at 30 m
  const VictimRow& level = library.victims[0];      // 100-200 kHz
  const VictimRow& pair = library.victims[1];       // 500-1600 kHz
  Scenario masked = ground;
  masked.freq_Hz = 1.5e6;
  // The source takes the limit as H, while E_limit_dBuV_m below keeps the row's level as it stood
  // before the conversion; both must come from the same row.
  masked.source = FieldLimit{H_dBuA_m_of_E(e_field_row.level)};
  masked.r_m = e_field_row.measuring_distance_m;
  masked.threshold = ServiceLevel{*level.service_level_dBuV_m};
  // A reference, so that the origins are written into the scenario itself. Origins left unset stay
  // none and give an empty source, as wanted_field does here, where the threshold is a service
  // level.
  PresetOrigins& masked_from = masked.presets;
  masked_from.any = true;
  masked_from.limit_row = &e_field_row;
  masked_from.victim = &level;
  masked_from.E_limit_dBuV_m = e_field_row.level;
  masked_from.field_limit = Origin::preset;
  masked_from.distance = Origin::preset;
  masked_from.bandwidth = Origin::given;
  masked_from.service_level = Origin::preset;
  // Set by hand to agree with the frequency above: 1.5 MHz lies outside the victim's 100-200 kHz.
  masked_from.victim_out_of_band = true;
  Scenario in_E = ground;
  in_E.source = FieldLimit{H_dBuA_m_of_E(90)};
  in_E.threshold =
      WantedField{*pair.wanted_field_dBuV_m, *pair.protection_ratio_dB};
  PresetOrigins& in_E_from = in_E.presets;
  in_E_from.any = true;
  // No limit_row here: the limit's origin is E_field, whose wording needs no row, and only the
  // wanted field and protection ratio are presets, which take the victim's id.
  in_E_from.victim = &pair;
  in_E_from.E_limit_dBuV_m = 90;
  in_E_from.field_limit = Origin::E_field;
  in_E_from.distance = Origin::given;
  in_E_from.bandwidth = Origin::given;
  in_E_from.wanted_field = Origin::preset;
  in_E_from.protection_ratio = Origin::preset;
  in_E_from.victim_out_of_band = true;
  Scenario noise_victim = ground;
  noise_victim.BW_Hz = *level.receiver_bandwidth_Hz;
  PresetOrigins& noise_victim_from = noise_victim.presets;
  noise_victim_from.any = true;
  noise_victim_from.victim = &level;
  noise_victim_from.field_limit = Origin::given;
  noise_victim_from.distance = Origin::given;
  noise_victim_from.bandwidth = Origin::preset;
  // The only scenario here that gives i_n an origin; without it the I_N_source column would be
  // empty in every result and the first test would fail.
  noise_victim_from.i_n = Origin::fallback;
  return {run_scenario(ground),       run_scenario(airborne),
          run_scenario(known_ground), run_scenario(path),
          run_scenario(masked),       run_scenario(in_E),
          run_scenario(noise_victim)};
}

TEST(NumberColumns, AreTheColumnsThatHoldNumbers) {
  for (const ResultColumn& column : result_columns()) {
    // Gathered over all the results, since a column may be empty in some. An empty value, or a
    // NoNumber such as a range beyond the curve's end, sets neither flag.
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
    // Exactly one flag must be set: both would mean a column that mixes numbers with other values,
    // neither a column that no scenario reaches.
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
  // Stays 0 if there is no regime column, and then every phrase below is too long and fails.
  int width = 0;
  for (const ResultColumn& column : result_columns())
    if (column.key == "regime") width = column.text_width;
  // Eight insertions leave five phrases: one for each of the three regimes worded alike in both
  // cases, and two for regime_20dB.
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
