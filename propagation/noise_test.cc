#include "propagation/noise.h"

#include <gtest/gtest.h>

#include <string>

namespace looprange {
namespace {

TEST(NoiseEnvironments, AllNamesFoundAndUnknownRejected) {
  for (const char* name :
       {"city", "residential", "rural", "quiet-rural", "galactic"}) {
    const NoiseEnvironment* env = find_noise_environment(name);
    ASSERT_NE(env, nullptr) << name;
    EXPECT_EQ(env->name, name);
  }
  EXPECT_EQ(noise_environments().size(), 5u);
  for (const char* name : {"", "City", "quiet rural", "atmospheric"})
    EXPECT_EQ(find_noise_environment(name), nullptr) << name;
}

// Values worked out by hand from Fam = c - d log10(f/MHz) and
// En = Fam + 20 log10(f/MHz) + 10 log10(b/Hz) - 95.5.
TEST(Noise, FigureAndFieldMatchHandValues) {
  struct Case {
    const char* env;
    double freq_Hz;
    double bandwidth_Hz;
    double Fam_dB;
    double En_dBuV;
  };
  const Case cases[] = {
      // 76.8 + 0 + 34.3136 - 95.5
      {"city", 1e6, 2700.0, 76.8, 15.6136},
      // Fam 72.5 - 27.7; 44.8 + 20 + 40 - 95.5
      {"residential", 10e6, 10e3, 44.8, 9.3},
      // below the fitted range: Fam 67.2 + 27.7; 94.9 - 20 + 0 - 95.5
      {"rural", 100e3, 1.0, 94.9, -20.6},
      // Fam 53.6 - 28.6; 25.0 + 20 + 34.7712 - 95.5
      {"quiet-rural", 10e6, 3000.0, 25.0, -15.7288},
      // Fam 52 - 2 * 23; 6 + 40 + 30 - 95.5
      {"galactic", 100e6, 1000.0, 6.0, -19.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " at " + std::to_string(c.freq_Hz));
    const NoiseEnvironment* env = find_noise_environment(c.env);
    ASSERT_NE(env, nullptr);
    EXPECT_NEAR(noise_figure_Fam(*env, c.freq_Hz), c.Fam_dB, 1e-9);
    EXPECT_NEAR(noise_field(*env, c.freq_Hz, c.bandwidth_Hz), c.En_dBuV, 1e-4);
  }
}

}  // namespace
}  // namespace looprange
