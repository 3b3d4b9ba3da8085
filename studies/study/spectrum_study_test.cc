/*
 * Checks how a carrier and file emissions become one list, and how each entry of that list then
 * gets its limit and victims. The first test needs no library data; the fixture's test resolves
 * scenarios against the shipped library, so its expectations rest on that library's rows and
 * victim bands.
 */
#include "studies/study/spectrum_study.h"

#include <gtest/gtest.h>

#include <variant>

#include "studies/options/library_data.h"
#include "studies/options/scenario_inputs_test_support.h"

namespace looprange::studies {
namespace {

TEST(SpectrumEmissions, HarmonicsUpToTheModelsEndAndTheFilesOwn) {
  const std::vector<Emission> given{
      {170e3, std::nullopt, "30"},       // harmonic 2: its level
      {100e3, std::nullopt, "12"},       // no harmonic: an emission of its own
      {255.0000001e3, std::nullopt, ""}  // harmonic 3 within 1e-9
  };
  const std::vector<Emission> e = spectrum_emissions(85e3, 400, 30e6, given);
  // 85 kHz x 352 = 29.92 MHz is the last below 30 MHz.
  ASSERT_EQ(e.size(), 353u);
  EXPECT_EQ(e[1].f_Hz, 170e3);
  EXPECT_EQ(e[1].level, "30");
  EXPECT_EQ(e[2].harmonic, 3);
  EXPECT_EQ(e[351].f_Hz, 352 * 85e3);
  EXPECT_EQ(e.back().f_Hz, 100e3);
  EXPECT_FALSE(e.back().harmonic);
  EXPECT_EQ(e.back().level, "12");
}

class SpectrumPoints : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the folder is set before shipped_library() is
  // called.
  static void SetUpTestSuite() {
    set_library_folder_fallback(LOOPRANGE_LIBRARY_SOURCE_DIR);
  }
};

TEST_F(SpectrumPoints, EachHarmonicTakesTheLimitItsMaskGivesIt) {
  ScenarioInputs base = testing::reference_inputs();
  base.frequency = 13.56e6;
  base.field_limit.reset();
  base.distance.reset();
  base.noise.reset();
  // With no victims passed, this criterion alone gives an emission outside every victim band its
  // one point, with a null victim.
  base.service_level = 20;
  base.limit = "fcc-15-225";
  // Kept in a named vector because each point holds a pointer into it.
  const std::vector<Emission> e = spectrum_emissions(13.56e6, 2, 30e6, {});
  const std::vector<SpectrumPoint> points =
      spectrum_points(base, 13.56e6, e, {}, shipped_library());
  ASSERT_EQ(points.size(), 2u);  // no victim's band: the options' criterion
  ASSERT_TRUE(points[0].scenario && points[1].scenario);
  EXPECT_EQ(points[0].scenario->presets.limit_row->id, "fcc-15-225-a");
  // 15.225(d): 27.12 MHz under 15.209, 30 uV/m at 30 m.
  EXPECT_EQ(points[1].scenario->presets.limit_row->id, "fcc-15-209-1705k-30M");
  // 20 log10(30) = 29.54 dBuV/m, less 51.5 dB for the free-space impedance, gives -21.96 dBuA/m.
  EXPECT_NEAR(std::get<FieldLimit>(points[1].scenario->source).H_dBuA,
              29.54 - 51.5, 0.005);

  base.limit = "nl2015-ind";
  base.frequency = 85e3;
  const std::vector<Emission> charger = spectrum_emissions(85e3, 2, 30e6, {});
  const std::vector<SpectrumPoint> inductive =
      spectrum_points(base, 85e3, charger, {}, shipped_library());
  ASSERT_EQ(inductive.size(), 2u);  // 170 kHz: LF broadcasting only
  EXPECT_TRUE(inductive[0].error.empty());
  EXPECT_EQ(inductive[1].victim->id, "lw-broadcast-region1");
  EXPECT_EQ(inductive[1].error,
            "the bands of nl2015-ind limit devices operating in them, not "
            "another device's harmonics: give the emission's level "
            "(--emissions)");
}

}  // namespace
}  // namespace looprange::studies
