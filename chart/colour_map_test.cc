#include "chart/colour_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace looprange {
namespace {

TEST(ColourMap, RunsFromDarkPurpleToYellowGreenBetweenViridisTenths) {
  struct Case {
    double position;
    Rgb expected;
  };
  const Case cases[] = {
      {0.0, {0x44, 0x01, 0x54}},
      {1.0, {0xbd, 0xdf, 0x26}},  // viridis at 0.9
      {4.0 / 9.0, {0x2a, 0x78, 0x8e}},
      // Halfway between viridis 0.4 (2a788e) and 0.5 (21918c).
      {4.5 / 9.0, {38, 133, 141}},
      {-0.5, {0x44, 0x01, 0x54}},
      {1.5, {0xbd, 0xdf, 0x26}},
      {std::numeric_limits<double>::quiet_NaN(), {0x44, 0x01, 0x54}},
  };
  for (const Case& c : cases) {
    const Rgb got = colour_map(c.position);
    EXPECT_EQ(got.r, c.expected.r) << c.position;
    EXPECT_EQ(got.g, c.expected.g) << c.position;
    EXPECT_EQ(got.b, c.expected.b) << c.position;
  }
}

TEST(ColourMap, GetsLighterAllTheWay) {
  // Relative luminance by Rec. 709 weights, on the 0-255 values.
  const auto lightness = [](Rgb c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
  };
  for (int i = 0; i < 100; ++i)
    EXPECT_LT(lightness(colour_map(i / 100.0)),
              lightness(colour_map((i + 1) / 100.0)))
        << i;
}

}  // namespace
}  // namespace looprange
