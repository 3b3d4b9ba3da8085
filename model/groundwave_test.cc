#include "model/groundwave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace looprange {
namespace {

// Field of 1 kW over perfect ground: 300 mV/m at 1 km.
double perfect_ground_field(double distance_m) {
  return 20.0 * std::log10(300e3) - 20.0 * std::log10(distance_m / 1000.0);
}

TEST(Grounds, EveryNameIsUniqueAndFindsItsOwnEntry) {
  std::set<std::string_view> names;
  for (const Ground& g : standard_grounds()) {
    EXPECT_TRUE(names.insert(g.name).second) << "duplicate " << g.name;
    EXPECT_EQ(find_ground(g.name), &g) << g.name;
  }
  EXPECT_EQ(names.size(), 11u);
  for (const char* name : {"", "land", "Wet-Ground", "sea"})
    EXPECT_EQ(find_ground(name), nullptr) << name;
}

// Reference values at 1 km from the ITU-R P.368 reference implementation.
TEST(GroundwaveField, MatchesReferenceAtOneKilometre) {
  struct Case {
    const char* ground;
    double freq_Hz;
    double expected_dBuV;
  };
  const Case cases[] = {
      {"sea-average-salinity", 1e6, 109.54},
      {"wet-ground", 10e6, 94.24},
      {"medium-dry-ground", 1e6, 104.89},
      {"very-dry-ground", 100e3, 108.93},
  };
  for (const Case& c : cases) {
    const Ground* g = find_ground(c.ground);
    ASSERT_NE(g, nullptr) << c.ground;
    EXPECT_NEAR(groundwave_field(c.freq_Hz, g->sigma, g->epsilon_r, 1000.0),
                c.expected_dBuV, 0.05)
        << c.ground << " at " << c.freq_Hz << " Hz";
  }
}

// Where the numerical distance is tiny, |F| -> 1 and only the inverse-distance
// law remains; this pins the reference level and the choice of root branch.
TEST(GroundwaveField, FollowsInverseDistanceOverNearPerfectGround) {
  struct Case {
    double freq_Hz;
    double sigma;
    double epsilon_r;
    double tolerance_dB;
  };
  const Case cases[] = {
      {10e6, 5.8e7, 1.0, 1e-6},  // copper
      {30e6, 0.0, 1.0, 1e-12},   // ground indistinguishable from air: w = 0
      {100e3, 5.0, 70.0, 0.01},  // sea water at LF
  };
  for (const Case& c : cases)
    for (double d : {1.0, 10.0, 100.0, 1e3, 1e4}) {
      EXPECT_NEAR(groundwave_field(c.freq_Hz, c.sigma, c.epsilon_r, d),
                  perfect_ground_field(d), c.tolerance_dB)
          << c.freq_Hz << " Hz, sigma " << c.sigma << ", " << d << " m";
    }
}

// Over every standard ground the field must fall steadily with distance and
// never exceed the perfect-ground field; a wrong branch shows up as growth.
TEST(GroundwaveField, DecreasesAndStaysBelowPerfectGroundToTenKilometres) {
  for (const Ground& g : standard_grounds())
    for (double f : {30e3, 300e3, 3e6, 30e6}) {
      double previous = INFINITY;
      for (double d = 10.0; d <= 10e3; d *= 1.25) {
        const double e = groundwave_field(f, g.sigma, g.epsilon_r, d);
        ASSERT_TRUE(std::isfinite(e)) << g.name << ' ' << f << ' ' << d;
        EXPECT_LT(e, previous) << g.name << ' ' << f << " Hz, " << d;
        EXPECT_LE(e, perfect_ground_field(d) + 1e-9)
            << g.name << ' ' << f << " Hz, " << d;
        previous = e;
      }
    }
}

// Far beyond the numerical-distance knee |F| ~ 1/(2|w|), so the field falls
// as 1/d^2: 6 dB more per doubling than the inverse-distance law.
TEST(GroundwaveField, FallsAsInverseSquareFarOut) {
  const Ground* g = find_ground("very-dry-ground");
  ASSERT_NE(g, nullptr);
  const double drop = groundwave_field(30e6, g->sigma, g->epsilon_r, 5e3) -
                      groundwave_field(30e6, g->sigma, g->epsilon_r, 10e3);
  EXPECT_NEAR(drop, 40.0 * std::log10(2.0), 0.1);
}

TEST(GroundwaveField, FlatEarthLimit) {
  EXPECT_DOUBLE_EQ(flat_earth_limit_m(1e6), 80e3);
  EXPECT_DOUBLE_EQ(flat_earth_limit_m(8e6), 40e3);
}

}  // namespace
}  // namespace looprange
