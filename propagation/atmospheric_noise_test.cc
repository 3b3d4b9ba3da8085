// Atmospheric noise and the noise at a place, against the ITU's own example
// and a table computed independently (tests/data/p372/expected_noise.py)
// from the ITU coefficient files. Those files are not part of the project:
// the tests that need them look in LOOPRANGE_P372_TEST_DATA and are skipped
// where the files are absent.
#include "propagation/atmospheric_noise.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "propagation/p372_data.h"
#include "propagation/place_noise.h"
#include "tests/data/p372/itu_example.h"

namespace looprange {
namespace {

// The coefficient files for the tests, or nullptr when they are absent.
P372Data* test_data() {
  static P372Data data(LOOPRANGE_P372_TEST_DATA);
  static const bool present =
      !data.directory().empty() &&
      std::filesystem::is_regular_file(data.directory() / p372_file_name(1));
  return present ? &data : nullptr;
}

#define SKIP_WITHOUT_P372_DATA()                                            \
  if (test_data() == nullptr)                                               \
  GTEST_SKIP() << "no ITU-R P.372 coefficient files in '"                   \
               << LOOPRANGE_P372_TEST_DATA                                  \
               << "': configure with -DLOOPRANGE_P372_DATA_DIR=<folder of " \
                  "COEFF01W.txt .. COEFF12W.txt> to run this test"

PlaceNoise noise_at(double latitude, double longitude, int month, int hour,
                    double freq_Hz, const char* environment, bool galactic) {
  const NoisePlaceTime place =
      noise_place_time(latitude, longitude, month, hour);
  const AtmosphericNoiseAtPlace atmospheric(test_data()->month(month), place);
  return place_noise(atmospheric, *find_noise_environment(environment),
                     galactic, freq_Hz);
}

// The ITU's example (tests/data/p372/itu_example.h).
TEST(PlaceNoise, MatchesItuCheckValues) {
  SKIP_WITHOUT_P372_DATA();
  const ItuP372Example& itu = kItuP372Example;
  const PlaceNoise p =
      noise_at(itu.latitude_deg, itu.longitude_deg, itu.month, itu.hour,
               itu.freq_Hz, itu.environment, itu.galactic);
  EXPECT_NEAR(p.FaA, itu.FaA, 0.01);
  EXPECT_NEAR(p.DuA, itu.DuA, 0.01);
  EXPECT_NEAR(p.DlA, itu.DlA, 0.01);
  EXPECT_NEAR(p.FaM, itu.FaM, 0.01);
  ASSERT_TRUE(p.FaG.has_value());
  EXPECT_NEAR(*p.FaG, itu.FaG, 0.01);
  EXPECT_NEAR(p.FamT, itu.FamT, 0.01);
  EXPECT_NEAR(p.DuT, itu.DuT, 0.01);
  EXPECT_NEAR(p.DlT, itu.DlT, 0.01);
}

// Both hemispheres, every time block, 10 kHz to 30 MHz, months of every
// season, with and without galactic noise.
TEST(PlaceNoise, MatchesIndependentComputation) {
  SKIP_WITHOUT_P372_DATA();
  struct Case {
    double latitude, longitude;
    int month, hour;
    double freq_Hz;
    const char* environment;
    bool galactic;
    double FaA, DuA, DlA, FamT, DuT, DlT;
  };
  const Case cases[] = {
#include "tests/data/p372/expected_noise.inc"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.latitude) + " " +
                 std::to_string(c.longitude) + " month " +
                 std::to_string(c.month) + " hour " + std::to_string(c.hour) +
                 " " + std::to_string(c.freq_Hz) + " Hz " + c.environment);
    const PlaceNoise p = noise_at(c.latitude, c.longitude, c.month, c.hour,
                                  c.freq_Hz, c.environment, c.galactic);
    EXPECT_NEAR(p.FaA, c.FaA, 1e-6);
    EXPECT_NEAR(p.DuA, c.DuA, 1e-6);
    EXPECT_NEAR(p.DlA, c.DlA, 1e-6);
    EXPECT_NEAR(p.FamT, c.FamT, 1e-6);
    EXPECT_NEAR(p.DuT, c.DuT, 1e-6);
    EXPECT_NEAR(p.DlT, c.DlT, 1e-6);
    EXPECT_EQ(p.FaG.has_value(), c.galactic);
  }
}

// Coefficients where only chosen terms are set, so that Fa follows from the
// formulas by hand: the sextic pair is 1 and 0 (cz = Fa at 1 MHz, and Fa is
// flat in frequency), the deciles are constants.
TEST(AtmosphericNoise, SumsTheMapAsHandValues) {
  P372Coefficients co;
  co.fakp.assign(29 * 16 * 6, 0.0);
  co.fakabp.assign(2 * 6, 0.0);
  co.dud.assign(5 * 12 * 5, 0.0);
  co.fam.assign(14 * 12, 0.0);
  const int b = 5;  // 20-24 h
  co.fakabp[0 + 2 * b] = 50.0;
  co.fakp[1 + 29 * (1 + 16 * b)] = 10.0;  // sin(2 theta) sin(2 q)
  co.fakp[0 + 29 * (15 + 16 * b)] = 4.0;  // sin(theta), no longitude
  for (int c : {b, b + 6}) co.fam[6 + 14 * c] = 1.0;
  co.dud[4 + 5 * (b + 0)] = 9.0;       // Du north
  co.dud[4 + 5 * (b + 12)] = 5.0;      // Dl north
  co.dud[4 + 5 * (b + 6 + 0)] = 7.0;   // Du south
  co.dud[4 + 5 * (b + 6 + 12)] = 3.0;  // Dl south
  struct Case {
    double latitude, longitude;
    double Fa, Du, Dl;
  };
  // theta = latitude + 90 degrees; q = longitude / 2, or (longitude + 360) / 2
  // west of Greenwich.
  const Case cases[] = {
      {0.0, 0.0, 54.0, 9.0, 5.0},  // sin(2q) = 0, sin(theta) = 1
      {45.0, 90.0, 50.0 - 10.0 + 4.0 * std::sqrt(0.5), 9.0, 5.0},
      {45.0, -90.0, 50.0 + 10.0 + 4.0 * std::sqrt(0.5), 9.0, 5.0},
      {-45.0, 90.0, 50.0 + 10.0 + 4.0 * std::sqrt(0.5), 7.0, 3.0},
      {90.0, 45.0, 50.0, 9.0, 5.0},  // theta = pi: every sine 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.latitude) + " " +
                 std::to_string(c.longitude));
    const AtmosphericNoiseAtPlace place(
        co, noise_place_time(c.latitude, c.longitude, 1, 22));
    EXPECT_NEAR(place.Fa_1MHz(), c.Fa, 1e-9);
    for (double f : {10e3, 1e6, 30e6}) {
      const AtmosphericNoise a = place.at(f);
      EXPECT_NEAR(a.Fa, c.Fa, 1e-9) << f;
      EXPECT_EQ(a.Du, c.Du) << f;
      EXPECT_EQ(a.Dl, c.Dl) << f;
    }
  }
}

// The last sines of each series, sin 29 theta and sin 28 theta, sin 15 q and
// sin 14 q, where the sines taken by steps from the first ones are furthest
// from them: each term alone, at places where they are simple fractions.
TEST(AtmosphericNoise, SumsTheHighestTermsOfTheMapAsHandValues) {
  P372Coefficients co;
  co.fakp.assign(29 * 16 * 6, 0.0);
  co.fakabp.assign(2 * 6, 0.0);
  co.dud.assign(5 * 12 * 5, 0.0);
  co.fam.assign(14 * 12, 0.0);
  const int b = 0;  // 00-04 h
  co.fakabp[0 + 2 * b] = 50.0;
  co.fakp[28 + 29 * (14 + 16 * b)] = 2.0;  // sin(29 theta) sin(15 q)
  co.fakp[27 + 29 * (13 + 16 * b)] = 3.0;  // sin(28 theta) sin(14 q)
  for (int c : {b, b + 6}) co.fam[6 + 14 * c] = 1.0;
  const double root2 = std::sqrt(2.0), root3 = std::sqrt(3.0);
  struct Case {
    double latitude, longitude, Fa;
  };
  const Case cases[] = {
      // theta = pi/6: sin 29 theta = 1/2, sin 28 theta = root3/2; q = pi/4:
      // sin 15 q = -root2/2, sin 14 q = -1.
      {-60.0, 90.0, 50.0 - root2 / 2.0 - 3.0 * root3 / 2.0},
      // theta = 2pi/3: sin 29 theta = -root3/2, sin 28 theta = root3/2;
      // q = pi/3: sin 15 q = 0, sin 14 q = root3/2.
      {30.0, 120.0, 50.0 + 9.0 / 4.0},
      // theta = pi/6; q = (360 - 60) / 2 degrees = 5pi/6: sin 15 q = 1,
      // sin 14 q = -root3/2.
      {-60.0, -60.0, 50.0 + 1.0 - 9.0 / 4.0},
  };
  for (const Case& c : cases) {
    const AtmosphericNoiseAtPlace place(
        co, noise_place_time(c.latitude, c.longitude, 1, 2));
    EXPECT_NEAR(place.Fa_1MHz(), c.Fa, 1e-9)
        << c.latitude << " " << c.longitude;
  }
}

TEST(NoisePlaceTime, PicksTheFourHourBlock) {
  const int blocks[24] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                          3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  for (int hour = 0; hour < 24; ++hour)
    EXPECT_EQ(noise_place_time(0.0, 0.0, 6, hour).block, blocks[hour]) << hour;
  const NoisePlaceTime edge = noise_place_time(-90.0, 180.0, 12, 23);
  EXPECT_EQ(edge.latitude_deg, -90.0);
  EXPECT_EQ(edge.longitude_deg, 180.0);
  EXPECT_EQ(edge.month, 12);
  EXPECT_NO_THROW(noise_place_time(90.0, -180.0, 1, 0));
}

// Every month's file of the ITU is within the bounds and shapes the reader
// holds files to.
TEST(P372Data, TakesEachOfTheItuFiles) {
  SKIP_WITHOUT_P372_DATA();
  for (int month = 1; month <= 12; ++month) {
    try {
      EXPECT_EQ(test_data()->month(month).fam.size(), 168u);
    } catch (const P372DataError& e) {
      ADD_FAILURE() << e.path << e.problem;
    }
  }
}

// Coefficients each at the bound of its array, those of the map's level
// with the sign `sign`: within the bounds, but adding up to figures of a
// million dB.
P372Coefficients coefficients_at_bounds(double sign) {
  P372Coefficients co;
  co.file = "COEFF01W.txt";
  co.fakp.assign(29 * 16 * 6, sign * kMostFakp);
  co.fakabp.assign(2 * 6, sign * kMostFakabp);
  co.dud.assign(5 * 12 * 5, kMostDud);
  co.fam.assign(14 * 12, kMostFam);
  return co;
}

// A figure no noise has is refused, naming the file, the figure, the
// frequency and the place, and never reaches a result.
TEST(PlaceNoise, RefusesFiguresNoNoiseHas) {
  const NoiseEnvironment& city = *find_noise_environment("city");
  struct Case {
    double sign, freq_Hz;
    const char* reason;
  };
  const Case cases[] = {
      {1.0, 1e6,
       "COEFF01W.txt: its coefficients give a FaA of -1.11821e+06 dB at "
       "1e+06 Hz, latitude 40, longitude 165, 00-04 h local time, outside "
       "-80 to 195 dB, what the ITU's maps give with a margin of 20 dB"},
      {-1.0, 1e6,
       "COEFF01W.txt: its coefficients give a FaA of 1.11527e+06 dB at "
       "1e+06 Hz, latitude 40, longitude 165, 00-04 h local time, outside "
       "-80 to 195 dB, what the ITU's maps give with a margin of 20 dB"},
      // Far beyond the fits, the frequency fit overflows.
      {1.0, 1e300,
       "COEFF01W.txt: its coefficients give a FaA that is not finite at "
       "1e+300 Hz, latitude 40, longitude 165, 00-04 h local time"},
  };
  for (const Case& c : cases) {
    const P372Coefficients co = coefficients_at_bounds(c.sign);
    const AtmosphericNoiseAtPlace atmospheric(co,
                                              noise_place_time(40, 165, 1, 0));
    try {
      const PlaceNoise p = place_noise(atmospheric, city, true, c.freq_Hz);
      ADD_FAILURE() << "FaA " << p.FaA << "; expected: " << c.reason;
    } catch (const P372DataError& e) {
      EXPECT_EQ(e.path + e.problem, c.reason);
    }
  }
}

// The same Fa and deciles everywhere: fakabp's constant term, a frequency
// fit that keeps it, and the deciles' constant terms.
P372Coefficients flat_coefficients(double Fa_dB, double Du_dB, double Dl_dB) {
  P372Coefficients co;
  co.file = "COEFF01W.txt";
  co.fakp.assign(29 * 16 * 6, 0.0);
  co.fakabp.assign(2 * 6, 0.0);
  co.dud.assign(5 * 12 * 5, 0.0);
  co.fam.assign(14 * 12, 0.0);
  for (int b = 0; b < 6; ++b) {
    co.fakabp[2 * b] = Fa_dB;
    for (int c : {b, b + 6}) {
      co.fam[6 + 14 * c] = 1.0;
      co.dud[4 + 5 * (c + 0)] = Du_dB;
      co.dud[4 + 5 * (c + 12)] = Dl_dB;
    }
  }
  return co;
}

// Fa may lie from -80 to 195 dB and a decile from -22.5 to 39 dB, the maps'
// own figures (-59.8 to 174.6 dB, -2.3 to 19 dB) with 20 dB to spare; just
// beyond, the file is refused.
TEST(AtmosphericNoise, BoundsItsFiguresByTheMaps) {
  struct Case {
    double Fa, Du, Dl;
    const char* refused;  // the figure refused, or nullptr
  };
  const Case cases[] = {
      {195.0, 9.0, 5.0, nullptr},   {-80.0, 9.0, 5.0, nullptr},
      {60.0, 39.0, -22.5, nullptr}, {195.01, 9.0, 5.0, "FaA"},
      {-80.01, 9.0, 5.0, "FaA"},    {60.0, 39.01, 5.0, "DuA"},
      {60.0, 9.0, -22.51, "DlA"},
  };
  for (const Case& c : cases) {
    const P372Coefficients co = flat_coefficients(c.Fa, c.Du, c.Dl);
    const AtmosphericNoiseAtPlace place(co, noise_place_time(10, 20, 1, 0));
    try {
      const AtmosphericNoise a = place.at(1e6);
      EXPECT_EQ(c.refused, nullptr) << c.Fa << " " << c.Du << " " << c.Dl;
      EXPECT_NEAR(a.Fa, c.Fa, 1e-12);
    } catch (const P372DataError& e) {
      ASSERT_NE(c.refused, nullptr) << e.problem;
      EXPECT_TRUE(e.problem.starts_with(
          std::string(": its coefficients give a ") + c.refused + " of "))
          << e.problem;
    }
  }
}

// The ITU's January file with one sign flipped, the third number of line
// 2192 (in fam): 460 dB at 10 kHz in 26.194 N 118.643 W, 04-08 h, which the
// bound refuses, naming the file. The copy is made here; without the ITU's
// files the test is skipped.
TEST(PlaceNoise, RefusesAFileWithAFlippedSign) {
  SKIP_WITHOUT_P372_DATA();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("p372_flipped_sign_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string text;
  {
    std::ifstream in(test_data()->directory() / p372_file_name(1),
                     std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t at = 0;
  for (int line = 1; line < 2192; ++line) at = text.find('\n', at) + 1;
  const std::size_t third = text.find("  0.26515073E+00", at);
  ASSERT_LT(third, text.find('\n', at));
  text[third + 1] = '-';
  const std::filesystem::path file = folder / p372_file_name(1);
  std::ofstream(file, std::ios::binary) << text;
  P372Data flipped(folder);
  const AtmosphericNoiseAtPlace place(flipped.month(1),
                                      noise_place_time(26.194, -118.643, 1, 4));
  try {
    const AtmosphericNoise a = place.at(10e3);
    ADD_FAILURE() << "FaA " << a.Fa;
  } catch (const P372DataError& e) {
    EXPECT_EQ(e.path, file.string());
    EXPECT_EQ(e.problem,
              ": its coefficients give a FaA of 459.926 dB at 10000 Hz, "
              "latitude 26.194, longitude -118.643, 04-08 h local time, "
              "outside -80 to 195 dB, what the ITU's maps give with a margin "
              "of 20 dB");
  }
  // The unchanged file gives a figure of the maps there.
  const AtmosphericNoiseAtPlace original(
      test_data()->month(1), noise_place_time(26.194, -118.643, 1, 4));
  EXPECT_LT(original.at(10e3).Fa, 175.0);
  std::filesystem::remove_all(folder);
}

TEST(NoisePlaceTime, RefusesValuesOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double latitude, longitude;
    int month, hour;
    const char* reason;
  };
  const Case cases[] = {
      {90.001, 0.0, 1, 0, "latitude must be -90 to 90 degrees"},
      {-91.0, 0.0, 1, 0, "latitude must be -90 to 90 degrees"},
      {nan, 0.0, 1, 0, "latitude must be -90 to 90 degrees"},
      {0.0, 180.5, 1, 0, "longitude must be -180 to 180 degrees"},
      {0.0, -inf, 1, 0, "longitude must be -180 to 180 degrees"},
      {0.0, nan, 1, 0, "longitude must be -180 to 180 degrees"},
      {0.0, 0.0, 0, 0, "month must be 1 to 12"},
      {0.0, 0.0, 13, 0, "month must be 1 to 12"},
      {0.0, 0.0, 1, -1, "local hour must be 0 to 23"},
      {0.0, 0.0, 1, 24, "local hour must be 0 to 23"},
  };
  for (const Case& c : cases) {
    try {
      noise_place_time(c.latitude, c.longitude, c.month, c.hour);
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const NoiseInputError& e) {
      EXPECT_EQ(e.reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace looprange
