#include "studies/messages/near_miss.h"

#include <gtest/gtest.h>

#include <string>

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

constexpr std::string_view kInputs[] = {
    "frequency",         "field-limit", "distance",  "E1kW",  "noise",
    "noise-environment", "bandwidth",   "broadband", "sigma", "ground"};

TEST(NearMiss, FindsTheNameASlipWasFor) {
  const struct {
    std::string_view typed, meant;
  } cases[] = {
      {"frequncy", "frequency"},       // a letter dropped
      {"frequenccy", "frequency"},     // one added
      {"feild-limit", "field-limit"},  // two swapped
      {"Field_Limit", "field-limit"},  // case and '_' are no edits
      {"field limit", "field-limit"},
      {"e1kw", "E1kW"},
      {"FREQUENCY", "frequency"},
      {"bandwith", "bandwidth"},
      {"freq", "frequency"},  // the start of a name
      {"noise-env", "noise-environment"},
      {"nois", "noise"},  // one edit from noise beats the start of another
      {"sigm", "sigma"},
      {"frequenxyz", "frequency"},  // two edits in a long name
  };
  for (const auto& c : cases) {
    const auto got = near_miss(c.typed, kInputs);
    ASSERT_TRUE(got.has_value()) << c.typed;
    EXPECT_EQ(*got, c.meant) << c.typed;
  }
}

TEST(NearMiss, LeavesOtherNamesAlone) {
  // Labels a study keeps beside its inputs, and names too far from any.
  const std::string_view cases[] = {"id", "comment", "label", "site", "notes",
                                    "name", "sgma2x", "fre", "frequenxyzw", "",
                                    "E2kX",
                                    // every letter of a name, far from it
                                    "ycneuqerf"};
  for (std::string_view typed : cases)
    EXPECT_FALSE(near_miss(typed, kInputs).has_value()) << typed;
  // A name far longer than any input is compared with nothing.
  const std::string long_name = "frequency" + std::string(100000, ' ');
  EXPECT_FALSE(near_miss(long_name, kInputs).has_value());
}

// The same rule suggests a subcommand for a mistyped one.
TEST(NearMiss, SuggestsOnlyALikelySubcommand) {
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
    const auto found = near_miss(c.typed, names);
    EXPECT_EQ(found.value_or(""), c.expected) << c.typed;
  }
}

}  // namespace
}  // namespace looprange::studies
