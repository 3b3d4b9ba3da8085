/*
 * Checks how apply_presets() fills a scenario's inputs from a limit mask, an E-field limit or a
 * victim, and what origin it records for the values. Most tests start from the reference inputs,
 * clear what the preset is to supply, apply it, and then look at both the changed inputs and the
 * returned origins. The clearing matters: a value left in place counts as given, and it either
 * wins over the preset or makes it a refusal.
 */
#include "studies/options/presets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "studies/options/scenario_inputs_test_support.h"
#include "studies/scenario/library_test_support.h"

namespace looprange::studies {
namespace {

// The reference scenario without its limit and distance, to be set by a
// preset.
ScenarioInputs without_limit(double f_Hz) {
  ScenarioInputs in = testing::reference_inputs();
  in.frequency = f_Hz;
  // Both must go: a mask is refused when the inputs already hold a field limit or a distance.
  in.field_limit.reset();
  in.distance.reset();
  return in;
}

TEST(Presets, ALimitMaskSetsTheLimitAndItsDistance) {
  const Library library = testing::small_library();
  struct Case {
    const char* mask;
    double f_Hz;
    double H_dBuA;
    double r_m;
    // Filled only for a mask stated as an E field, whose own level is kept beside the converted H
    // limit. For a mask in H it stays empty.
    std::optional<double> E_dBuV_m;
  };
  // The mask "e" is stated in dBuV/m: 29.54 - 51.5 = -21.96 dBuA/m is what the field limit must
  // hold.
  const Case cases[] = {
      {"h", 150e3, 42, 10, std::nullopt},
      {"h", 100e3, 42, 10, std::nullopt},  // a band's edge is in it
      {"e", 1.5e6, 29.54 - 51.5, 30, 29.54},
  };
  for (const Case& c : cases) {
    // A fresh set for each case, since apply_presets() writes into the inputs it is handed.
    ScenarioInputs in = without_limit(c.f_Hz);
    in.limit = c.mask;
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins) << origins.reason();
    EXPECT_DOUBLE_EQ(*in.field_limit, c.H_dBuA) << c.mask;
    EXPECT_EQ(*in.distance, c.r_m) << c.mask;
    EXPECT_EQ(origins->E_limit_dBuV_m, c.E_dBuV_m) << c.mask;
    EXPECT_EQ(origins->field_limit, Origin::preset);
    EXPECT_EQ(origins->distance, Origin::preset);
    EXPECT_EQ(origins->limit_row->mask, c.mask);
  }
}

TEST(Presets, AnEFieldLimitIsTheHFieldBy51Point5dB) {
  ScenarioInputs in = without_limit(150e3);
  in.e_field_limit = 48.5;
  in.distance = 300;
  // An empty library will do: with neither a mask nor a victim named, nothing is looked up in it.
  const Checked<PresetOrigins> origins = apply_presets(in, Library{});
  ASSERT_TRUE(origins);
  // 48.5 - 51.5 = -3, which doubles hold exactly, hence the plain comparison.
  EXPECT_EQ(*in.field_limit, -3.0);
  EXPECT_EQ(*in.distance, 300);
  EXPECT_EQ(origins->field_limit, Origin::E_field);
  EXPECT_EQ(origins->distance, Origin::given);
  EXPECT_EQ(origins->E_limit_dBuV_m, 48.5);
}

TEST(Presets, WithASeparationTheMaskIsTheLimitToHoldAgainst) {
  ScenarioInputs in = without_limit(1.5e6);
  // A separation turns the question round: the field limit is now the unknown, so the mask's level
  // must not be put in as an input.
  in.separation = 1000;
  in.limit = "e";
  const Checked<PresetOrigins> origins =
      apply_presets(in, testing::small_library());
  ASSERT_TRUE(origins);
  EXPECT_FALSE(in.field_limit);
  // The measuring distance is still set from the mask, because the limit found has to hold at the
  // same distance as the mask's.
  EXPECT_EQ(*in.distance, 30);
  EXPECT_DOUBLE_EQ(*origins->mask_H_dBuA, 29.54 - 51.5);
  // No origin for a limit that is not an input; the mask's level is in mask_H_dBuA alone.
  EXPECT_EQ(origins->field_limit, Origin::none);
}

TEST(Presets, AVictimSetsWhatItsSourceGives) {
  const Library library = testing::small_library();
  {
    ScenarioInputs in = testing::reference_inputs();
    // With the noise left in, the scenario would count as noise-limited, and apply_victim() would
    // return before it reached the victim's service level.
    in.noise.reset();
    in.bandwidth.reset();
    in.victim = "level";
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins);
    EXPECT_EQ(*in.service_level, 27.96);
    EXPECT_EQ(*in.bandwidth, 10e3);
    EXPECT_EQ(origins->service_level, Origin::preset);
    EXPECT_EQ(origins->bandwidth, Origin::preset);
    EXPECT_FALSE(origins->victim_out_of_band);  // 125 kHz
  }
  {
    ScenarioInputs in = testing::reference_inputs();
    in.noise.reset();
    in.victim = "pair";
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins);
    EXPECT_EQ(*in.wanted_field, 60);
    EXPECT_EQ(*in.protection_ratio, 40);
    EXPECT_FALSE(in.service_level);
    // The bandwidth was not cleared here, so the input's own stays and its origin says so.
    EXPECT_EQ(origins->bandwidth, Origin::given);
    // A frequency outside the victim's band is only flagged, not refused.
    EXPECT_TRUE(origins->victim_out_of_band);  // 125 kHz
  }
  {
    // The S/N at the edge of coverage is the ratio; the wanted field the
    // source does not give comes from the user.
    ScenarioInputs in = testing::reference_inputs();
    in.noise.reset();
    in.bandwidth.reset();
    // A wanted field given sends apply_victim() straight to apply_wanted_field(), ahead of the
    // switch on the criterion. Only the missing ratio is then taken from the victim.
    in.wanted_field = 50;
    in.victim = "snr";
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins);
    EXPECT_EQ(*in.protection_ratio, 8);
    EXPECT_EQ(*in.bandwidth, 500);
    EXPECT_EQ(origins->wanted_field, Origin::given);
    EXPECT_EQ(origins->protection_ratio, Origin::preset);
  }
}

TEST(Presets, AnOptionGivenReplacesTheVictimsValue) {
  const Library library = testing::small_library();
  {
    ScenarioInputs in = testing::reference_inputs();
    in.noise.reset();
    // Half of the pair is given: the 30 dB stays in place of the victim's 40, and the wanted field
    // is still filled with the victim's 60.
    in.protection_ratio = 30;
    in.victim = "pair";
    ASSERT_TRUE(apply_presets(in, library));
    EXPECT_EQ(*in.wanted_field, 60);
    EXPECT_EQ(*in.protection_ratio, 30);
  }
  {
    // A threshold given replaces the criterion whole.
    ScenarioInputs in = testing::reference_inputs();
    in.noise.reset();
    in.service_level = 10;
    in.victim = "pair";
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins);
    EXPECT_FALSE(in.wanted_field);
    EXPECT_FALSE(in.protection_ratio);
    EXPECT_EQ(origins->service_level, Origin::given);
  }
  {
    // Noise-limited: the victim gives the bandwidth alone, and the I/N is
    // the default.
    ScenarioInputs in = testing::reference_inputs();
    // The noise stays in this time, which makes the scenario noise-limited. The bandwidth is
    // filled before that is looked at, so the victim still supplies it.
    in.bandwidth.reset();
    in.victim = "level";
    const Checked<PresetOrigins> origins = apply_presets(in, library);
    ASSERT_TRUE(origins);
    EXPECT_FALSE(in.service_level);
    EXPECT_EQ(*in.bandwidth, 10e3);
    // Neither the inputs nor this victim give an I/N. The input stays empty, and the origin tells
    // that the default will be used.
    EXPECT_EQ(origins->i_n, Origin::fallback);
  }
}

TEST(Presets, RefusesWhatTheyCannotSettle) {
  const Library library = testing::small_library();
  struct Case {
    const char* what;
    ScenarioInputs in;
    std::string reason;
  };
  ScenarioInputs base = without_limit(150e3);
  // Without this the victim cases below would take the noise-limited way and never ask for a
  // wanted field or a ratio.
  base.noise.reset();
  // Gives each case its own copy of the base with one change made, so that no case sees another's
  // inputs.
  const auto with = [&](auto change) {
    ScenarioInputs in = base;
    change(in);
    return in;
  };
  const Case cases[] = {
      {"outside the mask", with([](ScenarioInputs& in) {
         // 250 kHz falls in the gap between the mask's two bands, so the message can name a
         // neighbour on either side.
         in.limit = "h";
         in.frequency = 250e3;
         in.service_level = 20;
       }),
       "--limit: 250 kHz lies outside every band of the limit mask h; the "
       "nearest below: 100-200 kHz (h-1), above: 300-400 kHz (h-2)"},
      {"a limit and a mask", with([](ScenarioInputs& in) {
         in.limit = "h";
         in.field_limit = 40;
         in.service_level = 20;
       }),
       "--field-limit: give a field limit or --limit, which sets it, not "
       "both"},
      {"a distance and a mask", with([](ScenarioInputs& in) {
         in.limit = "h";
         in.distance = 3;
         in.service_level = 20;
       }),
       "--distance: a limit mask's limit holds at its own measuring "
       "distance, which --limit sets: leave --distance out"},
      {"a limit in H and in E", with([](ScenarioInputs& in) {
         // No mask is named, so apply_limit_mask() lets this pass and the clash is found by
         // apply_E_field_limit().
         in.field_limit = 40;
         in.e_field_limit = 90;
         in.service_level = 20;
       }),
       "--e-field-limit: give the field limit once, in dBuA/m "
       "(--field-limit) or in dBuV/m (--e-field-limit)"},
      {"no ratio in the source", with([](ScenarioInputs& in) {
         // The wanted field is asked for before the ratio, so a refusal over the ratio shows that
         // the first was found.
         in.field_limit = 40;
         in.victim = "no-ratio";
       }),
       "--protection-ratio: required, and the source of the victim no-ratio "
       "gives no protection ratio: give --protection-ratio"},
      {"no bandwidth in the source", with([](ScenarioInputs& in) {
         in.field_limit = 40;
         // The bandwidth is settled before the criterion, so its lack is what gets reported.
         in.bandwidth.reset();
         in.victim = "pair";
       }),
       "--bandwidth: required, and the source of the victim pair gives no "
       "receiver bandwidth: give --bandwidth"},
      {"no wanted field in the source", with([](ScenarioInputs& in) {
         in.field_limit = 40;
         in.victim = "snr";
       }),
       "--wanted-field: required, and the source of the victim snr gives no "
       "wanted field: give --wanted-field"},
  };
  for (const Case& c : cases) {
    // The case is const, and apply_presets() needs inputs it can change.
    ScenarioInputs in = c.in;
    EXPECT_EQ(apply_presets(in, library).reason(), c.reason) << c.what;
  }
}

TEST(Presets, NoneLeavesTheInputsAsGiven) {
  ScenarioInputs in = testing::reference_inputs();
  const Checked<PresetOrigins> origins = apply_presets(in, Library{});
  ASSERT_TRUE(origins);
  // With no preset the function returns before it marks any origin, so `any` tells a reader
  // whether the other origins mean anything.
  EXPECT_FALSE(origins->any);
  EXPECT_EQ(*in.field_limit, 42);
}

}  // namespace
}  // namespace looprange::studies
