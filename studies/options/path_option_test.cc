#include "studies/options/path_option.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// What a path reads as: each section's ground (as the output names it) and
// length, the path written back, and where it ends.
TEST(ReadGroundPath, Accepts) {
  struct Case {
    const char* text;
    std::vector<double> lengths_m;  // kOpenEnded_m for an open end
    const char* written;
    double end_m;
  };
  const Case cases[] = {
      {"land-3ms", {kOpenEnded_m}, "land-3ms", kOpenEnded_m},
      {"land-3ms:12k,sea-average-salinity:40km,land-3ms",
       {12e3, 40e3, kOpenEnded_m},
       "land-3ms:12000,sea-average-salinity:40000,land-3ms",
       kOpenEnded_m},
      {" wet-ground : 3 km , sea-low-salinity : 1.5M ",
       {3e3, 1.5e6},
       "wet-ground:3000,sea-low-salinity:1500000",
       1.503e6},
      // A ground by its constants, S/m with or without the unit.
      {"10m/15:5k,10mS/m/15:5k,0.01/15",
       {5e3, 5e3, kOpenEnded_m},
       "0.01/15:5000,0.01/15:5000,0.01/15",
       kOpenEnded_m},
      {"sea-average-salinity:0.5", {0.5}, "sea-average-salinity:0.5", 0.5},
      {"fresh-water:10M", {10e6}, "fresh-water:1e+07", 10e6},
  };
  for (const Case& c : cases) {
    const Checked<GroundPath> path = read_ground_path(c.text);
    ASSERT_TRUE(path) << c.text << ": " << path.reason();
    ASSERT_EQ(path->sections.size(), c.lengths_m.size()) << c.text;
    for (std::size_t k = 0; k < c.lengths_m.size(); ++k)
      EXPECT_EQ(path->sections[k].length_m, c.lengths_m[k]) << c.text;
    EXPECT_EQ(path->text, c.written) << c.text;
    EXPECT_EQ(path->end_m(), c.end_m) << c.text;
    EXPECT_EQ(path_problem(path->sections), PathProblem::none) << c.text;
    // What the output writes reads back to the same path.
    const Checked<GroundPath> again = read_ground_path(path->text);
    ASSERT_TRUE(again) << path->text;
    EXPECT_EQ(again->text, path->text);
  }
  const GroundPath mixed = *read_ground_path("wet-ground:1k,0.003/22");
  EXPECT_EQ(mixed.grounds[0], find_ground("wet-ground"));
  EXPECT_EQ(mixed.grounds[1], nullptr);
  EXPECT_EQ(mixed.sections[1].sigma, 0.003);
  EXPECT_EQ(mixed.sections[1].epsilon_r, 22.0);
}

TEST(ReadGroundPath, RefusesNamingTheSection) {
  const std::string twenty_one = [] {
    std::string text;
    for (int k = 0; k < 21; ++k) text += "land-3ms:1k,";
    text.pop_back();
    return text;
  }();
  const std::string twenty = twenty_one.substr(0, twenty_one.rfind(','));
  ASSERT_TRUE(read_ground_path(twenty));
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"",
       "the path is empty: give its sections from the loop outwards, "
       "GROUND:LENGTH,..."},
      {"  ",
       "the path is empty: give its sections from the loop outwards, "
       "GROUND:LENGTH,..."},
      {twenty_one, "the path has 21 sections; at most 20 are taken"},
      {"land-3ms:1k,,sea-average-salinity", "section 2 is empty"},
      {"land-3ms:1k,", "section 2 is empty"},
      {"land-3ms:0",
       "section 1, 'land-3ms:0': the length must be more than "
       "0 m, not '0'"},
      {"land-3ms:-5k,sea-low-salinity",
       "section 1, 'land-3ms:-5k': the length must be more than 0 m, not "
       "'-5k'"},
      {"land-3ms:1k,sea-low-salinity:-0",
       "section 2, 'sea-low-salinity:-0': the length must be more than 0 m, "
       "not '-0'"},
      {"land-3ms:,sea-low-salinity",
       "section 1, 'land-3ms:': the length after ':' is empty"},
      {"land-3ms:11M",
       "section 1, 'land-3ms:11M': the length must be at most 10 Mm, not "
       "'11M'"},
      {"land-3ms:1x", "section 1, 'land-3ms:1x': length '1x' is not a number"},
      {"land-3ms:3kHz",
       "section 1, 'land-3ms:3kHz': length '3kHz': kHz is "
       "not a unit of this value, which takes metres (m)"},
      {"land-3ms,sea-low-salinity",
       "section 1, 'land-3ms': only the last section may leave out its "
       "length"},
      {"land-3ms:1k:2k",
       "section 1, 'land-3ms:1k:2k': a section is "
       "GROUND:LENGTH, with one ':'"},
      {"sea-avrage-salinity:5k",
       "section 1, 'sea-avrage-salinity:5k': 'sea-avrage-salinity' is not a "
       "standard ground; did you mean 'sea-average-salinity'?"},
      {"land-3ms:1k,mud",
       "section 2, 'mud': 'mud' is not a standard ground; one of: "
       "sea-low-salinity, sea-average-salinity, fresh-water, land-30ms, "
       "wet-ground, land-3ms, medium-dry-ground, dry-ground, very-dry-ground, "
       "ice-minus-1c, ice-minus-10c"},
      {"0.01/0.5:1k",
       "section 1, '0.01/0.5:1k': permittivity 0.5 is outside "
       "the accepted range, 1 to 1000"},
      {"-1/15:1k",
       "section 1, '-1/15:1k': conductivity -1 is outside the "
       "accepted range, 0 to 1e8 S/m"},
      {"x/15", "section 1, 'x/15': conductivity 'x' is not a number"},
      {"land-3ms:1k,0/1:5k,sea-low-salinity",
       "section 2, '0/1:5k': conductivity 0 S/m with permittivity 1 is too "
       "near a vacuum to be a ground (the ground-wave model would give the "
       "field over a perfect conductor): its complex permittivity epsilon - "
       "j sigma/(omega epsilon0) lies 0 from a vacuum's, 1, at 30 MHz; a "
       "ground's lies 0.1 or more from it: give the ground's conductivity, "
       "or a permittivity of 1.1 or more"},
      {"1e-300/1:5k",
       "section 1, '1e-300/1:5k': conductivity 1e-300 S/m with permittivity "
       "1 is too near a vacuum to be a ground (the ground-wave model would "
       "give the field over a perfect conductor): its complex permittivity "
       "epsilon - j sigma/(omega epsilon0) lies 5.99e-298 from a vacuum's, "
       "1, at 30 MHz; a ground's lies 0.1 or more from it: give the "
       "ground's conductivity, or a permittivity of 1.1 or more"},
      {"0.1m/1.05",
       "section 1, '0.1m/1.05': conductivity 1e-04 S/m with permittivity "
       "1.05 is too near a vacuum to be a ground (the ground-wave model "
       "would give the field over a perfect conductor): its complex "
       "permittivity epsilon - j sigma/(omega epsilon0) lies 0.078 from a "
       "vacuum's, 1, at 30 MHz; a ground's lies 0.1 or more from it: give "
       "the ground's conductivity, or a permittivity of 1.1 or more"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read_ground_path(c.text).reason(), c.reason) << c.text;
}

}  // namespace
}  // namespace looprange::studies
