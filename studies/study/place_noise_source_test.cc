#include "studies/scenario/place_noise_source.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "propagation/noise.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/scenario.h"
#include "studies/study/sweep_test_support.h"
#include "tests/p372_test_file.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

class PlaceNoiseSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("looprange_p372_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "COEFF01W.txt") << flat_p372_file(150.0);
    unsetenv(kP372DataVariable);
  }
  void TearDown() override {
    unsetenv(kP372DataVariable);
    fs::remove_all(folder_);
  }

  // How the source refuses month 1, or "" when it reads it.
  static std::string refusal(PlaceNoiseSource& source) {
    try {
      source.month(1);
      return "";
    } catch (const CommandError& e) {
      return e.message;
    } catch (const P372DataError& e) {
      return p372_message(e);
    }
  }

  fs::path folder_;
};

TEST_F(PlaceNoiseSourceTest, FindsTheFolderFromTheOptionOrTheEnvironment) {
  PlaceNoiseSource none("");
  EXPECT_EQ(refusal(none),
            "the noise at a place needs the ITU-R P.372 coefficient files "
            "COEFF01W.txt .. COEFF12W.txt: give their folder with --p372-data "
            "DIR or in the environment variable LOOPRANGE_P372_DATA");

  PlaceNoiseSource given(folder_.string());
  EXPECT_EQ(refusal(given), "");

  setenv(kP372DataVariable, folder_.string().c_str(), 1);
  PlaceNoiseSource from_environment("");
  EXPECT_EQ(refusal(from_environment), "");
  // The option goes before the environment.
  PlaceNoiseSource option_first((folder_ / "none").string());
  EXPECT_EQ(refusal(option_first),
            (folder_ / "none").string() +
                ": cannot be read as the folder of the P.372 coefficient "
                "files: No such file or directory");
  // A folder's name is shown whole, its control bytes escaped.
  PlaceNoiseSource odd_name((folder_ / "a\rb\x1b[2J").string());
  EXPECT_EQ(refusal(odd_name),
            (folder_ / "a\\rb\\x1b[2J").string() +
                ": cannot be read as the folder of the P.372 coefficient "
                "files: No such file or directory");
}

TEST_F(PlaceNoiseSourceTest, KeepsTheMapOfTheLastPlace) {
  PlaceNoiseSource source(folder_.string());
  const NoisePlaceTime here = noise_place_time(50, 8, 1, 22);
  const AtmosphericNoiseAtPlace* first = &source.at(here);
  EXPECT_EQ(&source.at(here), first);
  EXPECT_NEAR(first->at(3e6).Fa, 150.0, 1e-9);
  EXPECT_NEAR(source.at(noise_place_time(-50, 8, 1, 22)).at(3e6).Du, 9.0, 1e-9);
  // Another month's file is not there.
  EXPECT_THROW(source.at(noise_place_time(50, 8, 2, 22)), P372DataError);
}

// A month or hour that no int holds is refused as one out of range, never
// converted.
TEST(PlaceTime, RefusesMonthsAndHoursBeyondAnInt) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double month, hour;
    const char* reason;
  } cases[] = {
      {1e300, 0, "month must be 1 to 12"},
      {-3e9, 0, "month must be 1 to 12"},
      {nan, 0, "month must be 1 to 12"},
      {1, 1e19, "local hour must be 0 to 23"},
      {1, nan, "local hour must be 0 to 23"},
  };
  for (const auto& c : cases) {
    try {
      place_time(40, 165, c.month, c.hour);
      ADD_FAILURE() << "accepted month " << c.month << ", hour " << c.hour;
    } catch (const CommandError& e) {
      EXPECT_EQ(e.message, c.reason) << c.month << ", " << c.hour;
    }
  }
}

TEST(PlaceTimeText, NamesHemispheresMonthAndBlock) {
  const struct {
    NoisePlaceTime place;
    const char* chart;
    const char* result;
  } cases[] = {
      {{50.0, 8.0, 1, 5},
       "50°N 8°E, January, 20-24 h local time",
       "50N 8E, January, 20-24 h"},
      {{-33.9, -18.4, 7, 0},
       "33.9°S 18.4°W, July, 00-04 h local time",
       "33.9S 18.4W, July, 00-04 h"},
      {{0.0, 0.0, 12, 2},
       "0° 0°, December, 08-12 h local time",
       "0 0, December, 08-12 h"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(place_time_text(c.place), c.chart);
    EXPECT_EQ(place_time_brief(c.place), c.result);
  }
}

// A scenario at a place takes its noise field from the sum of the sources
// there. Atmospheric noise of 150 dB drowns rural (67.2 dB) and galactic
// (52 dB) noise at 1 MHz: E_noise = 150 + 10 log10(2700) - 95.5 = 88.81
// dBuV/m, within 0.01 dB.
TEST_F(PlaceNoiseSourceTest, AScenarioAtAPlaceTakesTheSummedNoise) {
  ScenarioInputs in = testing::reference_inputs();
  in.frequency = 1e6;
  in.noise.reset();
  in.noise_environment = find_noise_environment("rural");
  in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
  ASSERT_TRUE(check_scenario(in, InputNaming::option).ok());

  PlaceNoiseSource source(folder_.string());
  CurveCache curves;
  const ScenarioResult r = testing::run_inputs(in, curves, &source);
  EXPECT_NEAR(r.rec.E_noise.value(), 88.81, 0.01);
  EXPECT_EQ(r.E_noise_source, "environment rural, 50N 8E, January, 20-24 h");
  // The note that atmospheric noise is left out does not apply.
  EXPECT_TRUE(r.notes.codes().empty() ||
              r.notes.codes().front() != "noise_no_atmospheric");

  in.no_galactic = true;
  const ScenarioResult without = testing::run_inputs(in, curves, &source);
  EXPECT_EQ(without.E_noise_source,
            "environment rural, 50N 8E, January, 20-24 h, no galactic");
  EXPECT_LT(without.rec.E_noise.value(), r.rec.E_noise.value());

  // Without a source the place cannot be computed.
  EXPECT_THROW(testing::run_inputs(in, curves), std::logic_error);
}

// At a place the deciles are those of the sum: atmospheric noise of 150 dB
// (deciles 9 and 5 dB) drowns the rest, so that the lower decile is
// 88.81 - 5 and the upper 88.81 + 9 dBuV/m, within 0.01 dB. The sum there
// is no lower than its strongest source.
TEST_F(PlaceNoiseSourceTest, AScenarioAtAPlaceTakesTheDecilesOfTheSum) {
  struct Case {
    const char* decile;
    double E_noise;
  };
  const Case cases[] = {{"lower", 83.81}, {"median", 88.81}, {"upper", 97.81}};
  PlaceNoiseSource source(folder_.string());
  CurveCache curves;
  for (const Case& c : cases) {
    ScenarioInputs in = testing::reference_inputs();
    in.frequency = 1e6;
    in.noise.reset();
    in.noise_environment = find_noise_environment("rural");
    in.latitude = 50, in.longitude = 8, in.month = 1, in.local_hour = 22;
    in.noise_decile = find_noise_decile(c.decile);
    ASSERT_TRUE(check_scenario(in, InputNaming::option).ok()) << c.decile;
    const ScenarioResult r = testing::run_inputs(in, curves, &source);
    EXPECT_NEAR(r.rec.E_noise.value(), c.E_noise, 0.01) << c.decile;
    ASSERT_TRUE(r.place_noise) << c.decile;
    for (std::string_view code : r.notes.codes())
      EXPECT_NE(code, "noise_total_below_source") << c.decile;
  }
}

}  // namespace
}  // namespace looprange::studies
