#include "studies/messages/closest_name.h"

#include <gtest/gtest.h>

#include <string_view>

namespace looprange::studies {
namespace {

TEST(TypingDistance, CountsEachSlipOnce) {
  const struct {
    std::string_view a, b;
    int expected;
  } cases[] = {
      {"range", "range", 0},        {"rnage", "range", 1},  // swapped
      {"frequncy", "frequency", 1}, {"grundwave", "groundwave", 1},
      {"bandwith", "bandwidth", 1}, {"rangee", "range", 1},
      {"ramge", "range", 1},        {"", "sweep", 5},
      {"version", "--version", 2},  {"abcd", "badc", 2},
      {"field-limit", "limit", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(typing_distance(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(typing_distance(c.b, c.a), c.expected) << c.b << " " << c.a;
  }
}

TEST(ClosestName, SuggestsOnlyALikelySlip) {
  const std::string_view names[] = {"range",      "batch", "sweep",
                                    "groundwave", "noise", "chart"};
  const struct {
    std::string_view typed;
    std::string_view expected;  // empty: no suggestion
  } cases[] = {
      {"rnage", "range"},
      {"swep", "sweep"},
      {"grundwave", "groundwave"},
      {"chrt", "chart"},
      {"noice", "noise"},
      {"version", ""},
      {"x", ""},
      {"rang", "range"},
      {"sweeping", ""},
      {"groundwaves", "groundwave"},
  };
  for (const auto& c : cases) {
    const auto found = closest_name(c.typed, names);
    EXPECT_EQ(found.value_or(""), c.expected) << c.typed;
  }
}

}  // namespace
}  // namespace looprange::studies
