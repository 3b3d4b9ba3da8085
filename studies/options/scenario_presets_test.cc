// The presets as every reader applies them (resolve()), over the shipped
// library, against figures worked by hand from the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "studies/options/library_data.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_inputs_test_support.h"

namespace looprange::studies {
namespace {

// Every test here resolves ids of the shipped library, so the fixture sets its folder once, before
// the first test of the suite runs.
class ShippedPresets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_library_folder_fallback(LOOPRANGE_LIBRARY_SOURCE_DIR);
  }
};

// The reference cycle at `f_Hz` with the mask in place of the typed limit. E_1kW 80, noise 30 and
// bandwidth 9000 stay as typed, so a scenario still has its other inputs.
ScenarioInputs under_mask(std::string_view mask, double f_Hz) {
  ScenarioInputs in = testing::reference_inputs();
  in.frequency = f_Hz;
  // The typed 42 dBuA/m and 10 m both go: a level or distance found afterwards can then only be
  // the mask's.
  in.field_limit.reset();
  in.distance.reset();
  in.limit = mask;
  return in;
}

TEST_F(ShippedPresets, LimitsAtTheFrequency) {
  struct Case {
    std::string_view mask;
    double f_Hz;
    double H_dBuA;  // to the texts' two decimals
    double r_m;
    const char* row;
  };
  // Two cases sit on the lower edge of their row, 490 kHz and 9 kHz: an edge shared by two rows,
  // as 490 kHz, goes to the upper one. The last two take one frequency through two masks, 4.51 dB
  // apart.
  const Case cases[] = {
      // 24000/490 uV/m = 33.80 dBuV/m at 30 m, less 51.5 dB.
      {"fcc-15-209", 490e3, 33.80 - 51.5, 30, "fcc-15-209-490k-1705k"},
      // 13.56 MHz x 2: 30 uV/m = 29.54 dBuV/m = -21.96 dBuA/m at 30 m.
      {"fcc-15-209", 27.12e6, -21.96, 30, "fcc-15-209-1705k-30M"},
      // 2400/9 uV/m = 48.52 dBuV/m at 300 m = -2.98 dBuA/m.
      {"fcc-15-209", 9e3, -2.98, 300, "fcc-15-209-9k-90k"},
      // 72 - 3 log2(85/30) dBuA/m at 10 m.
      {"erc-70-03-annex9", 85e3, 67.49, 10, "erc-70-03-a1"},
      {"nl2015-ind", 85e3, 72.00, 10, "nl2015-ind-G"},
  };
  for (const Case& c : cases) {
    const Checked<Scenario> s =
        resolve(under_mask(c.mask, c.f_Hz), InputNaming::option);
    // Stops before `s` is read, since a refusal holds no scenario.
    ASSERT_TRUE(s) << c.row;
    // Half a unit of the second decimal, as the expected levels are rounded: 72 - 3 x 1.5025 =
    // 67.4925 passes as 67.49. The distance below is compared exactly.
    EXPECT_NEAR(std::get<FieldLimit>(s->source).H_dBuA, c.H_dBuA, 0.005)
        << c.row;
    EXPECT_EQ(s->r_m, c.r_m) << c.row;
    EXPECT_EQ(s->presets.limit_row->id, c.row);
  }
}

TEST_F(ShippedPresets, VictimsCriteria) {
  struct Case {
    std::string_view victim;
    double f_Hz;
    double E_int_dBuV_m;  // wanted - ratio, or the service level
    std::optional<double> bandwidth_Hz;
  };
  const Case cases[] = {
      {"mw-broadcast-region1", 765e3, 60.0 - 40, std::nullopt},
      {"us-am-classB-day", 680e3, 27.96, std::nullopt},
      {"ndb-adf", 400e3, 36.90 - 15, std::nullopt},
      // -201 dB(W/m2) + 145.76 in 50 kHz.
      {"radio-astronomy-13mhz", 13.385e6, -55.24, 50e3},
  };
  for (const Case& c : cases) {
    ScenarioInputs in = testing::reference_inputs();
    in.frequency = c.f_Hz;
    // Without a typed noise, the threshold has to come from the victim.
    in.noise.reset();
    // Cleared only where the victim's own bandwidth is expected; the other cases keep the typed 9
    // kHz.
    if (c.bandwidth_Hz) in.bandwidth.reset();
    in.victim = c.victim;
    const Checked<Scenario> s = resolve(in, InputNaming::option);
    ASSERT_TRUE(s) << c.victim;
    const auto* level = std::get_if<ServiceLevel>(&s->threshold);
    const auto* wanted = std::get_if<WantedField>(&s->threshold);
    // A threshold of some other kind leaves both pointers null; stopping here keeps the branch
    // below from reading a null `wanted`.
    ASSERT_TRUE(level || wanted) << c.victim;
    // Both kinds come down to one interfering level: a wanted field of 60 with a ratio of 40 gives
    // 20 dBuV/m, while a service level is already that figure.
    const double E_int =
        level ? level->Max_E_int_dBuV_m
              : wanted->E_wanted_dBuV_m - wanted->protection_ratio_dB;
    EXPECT_NEAR(E_int, c.E_int_dBuV_m, 0.005) << c.victim;
    if (c.bandwidth_Hz) {
      EXPECT_EQ(s->BW_Hz, *c.bandwidth_Hz);
    }
  }
}

TEST_F(ShippedPresets, NotesOfTheirStatusAndBand) {
  {
    const ScenarioResult result =
        testing::run_inputs(under_mask("etsi-300330", 27.12e6));
    const auto codes = result.notes.codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), "limit_unverified"),
              codes.end());
    // The source names the row chosen, not the mask typed, and is the same for level and distance
    // because one row gives both.
    EXPECT_EQ(result.H_dBuA_source, "limit etsi-300330-spurious-27m12");
    EXPECT_EQ(result.r_source, "limit etsi-300330-spurious-27m12");
  }
  {
    // 125 kHz is kept on purpose: a victim outside its band still runs and earns a note, whereas a
    // limit mask outside its bands is refused.
    ScenarioInputs in = testing::reference_inputs();  // 125 kHz
    in.noise.reset();
    in.victim = "mw-broadcast-region1";
    const ScenarioResult result = testing::run_inputs(in);
    const auto codes = result.notes.codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), "victim_out_of_band"),
              codes.end());
    EXPECT_EQ(result.E_wanted_source, "victim mw-broadcast-region1");
    EXPECT_EQ(result.BW_source, "given");
    EXPECT_EQ(result.H_dBuA_source, "given");
  }
}

TEST_F(ShippedPresets, RefusalsNameTheColumnOrArgument) {
  // With no typed ratio to fall back on, the victim's missing one is a refusal, worded for a
  // column by the naming passed.
  ScenarioInputs in = testing::reference_inputs();
  in.noise.reset();
  in.victim = "dcf77";
  EXPECT_EQ(resolve(in, InputNaming::column).reason(),
            "column protection-ratio: required, and the source of the "
            "victim dcf77 gives no protection ratio: give protection-ratio");
  in = under_mask("fcc-15-225", 85e3);
  const std::string outside =
      "limit: 85 kHz lies outside every band of the limit mask "
      "fcc-15-225; the nearest: 13.11-13.41 MHz (fcc-15-225-c-low)";
  EXPECT_EQ(resolve(in, InputNaming::argument).reason(), outside);
  // The points of a sweep and the elements of a Python call skip the
  // rules, not the presets, which depend on each one's values.
  EXPECT_EQ(resolve_checked(in, InputNaming::argument).reason(), outside);
  // The same row and 30 m as resolve() finds for this mask and frequency.
  const Checked<Scenario> inside =
      resolve_checked(under_mask("fcc-15-209", 490e3), InputNaming::option);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->presets.limit_row->id, "fcc-15-209-490k-1705k");
  EXPECT_EQ(inside->r_m, 30);
}

}  // namespace
}  // namespace looprange::studies
