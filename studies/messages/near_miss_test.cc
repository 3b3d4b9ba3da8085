#include "studies/messages/near_miss.h"

#include <gtest/gtest.h>

#include <string>

namespace looprange::studies {
namespace {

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
  const std::string_view cases[] = {"id",          "comment", "label",  "site",
                                    "notes",       "name",    "sgma2x", "fre",
                                    "frequenxyzw", "",        "E2kX"};
  for (std::string_view typed : cases)
    EXPECT_FALSE(near_miss(typed, kInputs).has_value()) << typed;
  // A name far longer than any input is compared with nothing.
  const std::string long_name = "frequency" + std::string(100000, ' ');
  EXPECT_FALSE(near_miss(long_name, kInputs).has_value());
}

}  // namespace
}  // namespace looprange::studies
