// Fock's height-gain functions against w(t_s - y) / w(t_s) from Arb's Airy
// function (acb_hypgeom_airy, 128-bit), and g against the note's table.
#include "propagation/height_gain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/arb_airy_test_support.h"
#include "propagation/ground.h"
#include "propagation/groundwave.h"
#include "propagation/residue_series.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

// Over q from sea water at LF (|q| 0.003) to very dry ground at 30 MHz
// (|q| 66), q = 0 (perfect ground) among them, the modes a sum near the
// switch distance takes and more, and reduced heights to 0.2245 (50 m at
// 30 MHz): the Taylor series about the root gives the ratio of the Airy
// functions to 1e-9. Near a zero of w (large |q|) the ratio reaches 15 in
// size, which a poor w(t_s) would show.
TEST(ModeHeightGain, AgreesWithTheRatioOfAiryFunctionsFromArb) {
  const Complex qs[] = {0.0,         {0.0128, -0.0128}, {1.0, -1.2},
                        {1.8, -1.9}, {-14.0, -14.5},    {0.0, -66.0}};
  for (const Complex& q : qs)
    for (int s : {1, 2, 5, 10, 24, 40, 60}) {
      const ResidueRoot root =
          residue_series_root(q, s, SeriesAccuracy::converged);
      ASSERT_TRUE(root.failure.empty()) << q << ' ' << s;
      const Complex w_t = arb_w(root.t);
      for (double y : {1e-6, 0.001, 0.02, 0.1, 0.2245}) {
        const Complex expected = arb_w(root.t - y) / w_t;
        const Complex H = mode_height_gain(q, root.t, y);
        EXPECT_LT(std::abs(H - expected), 1e-9 * std::abs(expected))
            << "q " << q << ", s " << s << ", y " << y << ": " << H << " vs "
            << expected;
      }
    }
}

TEST(ModeHeightGain, ExactlyOneAtTheGround) {
  EXPECT_EQ(mode_height_gain({1.8, -1.9}, {1.5, -2.9}, 0.0), Complex(1.0));
  EXPECT_EQ(flat_earth_height_gain({1.8, -1.9}, 0.0), Complex(1.0));
}

// The unit nu / k of the reduced height: 46.3 km at 10 kHz, 9.98 km at
// 100 kHz, 2.15 km at 1 MHz, 735 m at 5 MHz, 378 m at 13.56 MHz, 223 m at
// 30 MHz (N_s = 315).
TEST(ReducedHeight, UnitOfHeight) {
  const struct {
    double freq_Hz, unit_m;
  } cases[] = {{10e3, 46.3e3}, {100e3, 9.98e3}, {1e6, 2.15e3},
               {5e6, 735},     {13.56e6, 378},  {30e6, 223}};
  for (const auto& c : cases) {
    const GroundwavePath path = groundwave_path({c.freq_Hz, 3e-3, 22});
    const double unit_m = 1.0 / reduced_height(path.k_per_m, path.nu, 1.0);
    EXPECT_NEAR(unit_m / c.unit_m, 1.0, 0.003) << c.freq_Hz;
  }
}

double g_dB(const Ground& g, double freq_Hz, double height_m) {
  const GroundwavePath path = groundwave_path({freq_Hz, g.sigma, g.epsilon_r});
  return 20.0 * std::log10(std::abs(flat_earth_height_gain(
                    path.q, reduced_height(path.k_per_m, path.nu, height_m))));
}

// 20 log10 |g| of one antenna at 10 m: sea (5 S/m, 70), land (3 mS/m, 22),
// very dry ground (0.1 mS/m, 3) and fresh water (3 mS/m, 80), and very dry
// ground at 50 m.
TEST(FlatEarthHeightGain, TheNotesTable) {
  const struct {
    const char* ground;
    double freq_Hz, height_m, expected_dB;
  } cases[] = {
      {"sea-average-salinity", 1e6, 10, -0.004},
      {"land-3ms", 1e6, 10, -0.13},
      {"very-dry-ground", 1e6, 10, -0.11},
      {"fresh-water", 1e6, 10, -0.05},
      {"sea-average-salinity", 5e6, 10, -0.05},
      {"land-3ms", 5e6, 10, -0.21},
      {"very-dry-ground", 5e6, 10, 0.84},
      {"fresh-water", 5e6, 10, -0.01},
      {"sea-average-salinity", 13.56e6, 10, -0.21},
      {"land-3ms", 13.56e6, 10, 0.95},
      {"very-dry-ground", 13.56e6, 10, 4.42},
      {"fresh-water", 13.56e6, 10, 0.35},
      {"sea-average-salinity", 30e6, 10, -0.69},
      {"land-3ms", 30e6, 10, 4.16},
      {"very-dry-ground", 30e6, 10, 9.89},
      {"fresh-water", 30e6, 10, 1.68},
      {"very-dry-ground", 5e6, 50, 8.43},
      {"very-dry-ground", 13.56e6, 50, 16.60},
      {"very-dry-ground", 30e6, 50, 23.43},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(g_dB(*find_ground(c.ground), c.freq_Hz, c.height_m),
                c.expected_dB, c.expected_dB == -0.004 ? 5e-4 : 5e-3)
        << c.ground << ' ' << c.freq_Hz << " Hz, " << c.height_m << " m";
}

// Over sea g dips below 1: to -2.5 dB near 28 m over sea water of 1 S/m at
// 30 MHz (the least of |1 - q y|, here at 25.7 m), -2.8 dB at 50 m over
// 5 S/m; at 10 kHz it stays within 0.013 dB of 1 and at 100 kHz within
// 0.03 dB at 10 m and 0.15 dB at 50 m over every standard ground (as the
// note rounds them).
TEST(FlatEarthHeightGain, TheDipOverSeaAndLittleAtLowFrequencies) {
  const Ground& low_salinity = *find_ground("sea-low-salinity");
  double lowest_dB = 0.0, lowest_m = 0.0;
  for (double h = 0.5; h <= 50.0; h += 0.5)
    if (g_dB(low_salinity, 30e6, h) < lowest_dB) {
      lowest_dB = g_dB(low_salinity, 30e6, h);
      lowest_m = h;
    }
  EXPECT_NEAR(lowest_dB, -2.5, 0.05);
  EXPECT_NEAR(lowest_m, 27.0, 2.0);
  EXPECT_NEAR(g_dB(*find_ground("sea-average-salinity"), 30e6, 50), -2.8, 0.05);
  for (const Ground& g : standard_grounds()) {
    EXPECT_LT(std::abs(g_dB(g, 10e3, 50)), 0.0135) << g.name;
    EXPECT_LT(std::abs(g_dB(g, 100e3, 10)), 0.035) << g.name;
    EXPECT_LT(std::abs(g_dB(g, 100e3, 50)), 0.155) << g.name;
  }
}

}  // namespace
}  // namespace looprange
