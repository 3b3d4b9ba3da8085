#include "studies/options/input_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

// The choices of the ground-wave model alone, with the inputs in the order
// the groundwave command takes them.
const InputUse kGroundwaveUses[] = {
    {&kFrequency, Need::required}, {&kGround}, {&kSigma}, {&kEpsilon}};

std::string check_ground(std::set<const InputDescriptor*> given,
                         InputNaming naming = InputNaming::option) {
  return check_inputs(
             kGroundwaveUses, {&kGroundChoice, 1},
             [&given](const InputDescriptor& input) {
               return given.count(&input);
             },
             naming)
      .reason();
}

TEST(InputRules, AChoiceOfTwoIsMadeExactlyOnce) {
  struct Case {
    std::set<const InputDescriptor*> given;
    const char* expected;  // empty: accepted
  };
  const Case cases[] = {
      {{&kFrequency, &kGround}, ""},
      {{&kFrequency, &kSigma, &kEpsilon}, ""},
      {{&kFrequency},
       "--ground: the ground is required: give --ground, or --sigma and "
       "--epsilon"},
      {{&kFrequency, &kGround, &kSigma},
       "--ground: give either --ground or --sigma and --epsilon, not both"},
      {{&kFrequency, &kSigma}, "--epsilon: required with --sigma"},
      {{&kFrequency, &kEpsilon}, "--sigma: required with --epsilon"},
      // The required input comes first, in the order of the uses.
      {{&kGround}, "--frequency: required, but not given"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_ground(c.given), c.expected) << c.expected;
}

TEST(InputRules, ColumnsAreNamedWithoutDashes) {
  EXPECT_EQ(check_ground({&kFrequency, &kSigma}, InputNaming::column),
            "column epsilon: required with sigma");
}

TEST(InputRules, AChoiceSaysItselfInHelp) {
  EXPECT_EQ(choice_help(kGroundChoice),
            "The ground is required: give --ground, or --sigma and "
            "--epsilon.");
  EXPECT_EQ(choice_help(kGroundWaveChoice),
            "A ground-wave field is required at ground level: give --E1kW, "
            "--ground, or --sigma and --epsilon (or --airborne).");
  EXPECT_EQ(choice_help(kThresholdChoice),
            "The range needs a threshold: give --service-level, --noise or "
            "--noise-environment.");
}

// The place and time of the noise command, which has no choices.
const InputUse kNoiseUses[] = {
    {&kLatitude}, {&kLongitude}, {&kMonth}, {&kLocalHour}, {&kNoGalactic}};

TEST(InputRules, AGroupIsGivenWholeAndOnlyWithWhatItNeeds) {
  const InputGroup groups[] = {kPlaceGroup, kNoGalacticGroup};
  struct Case {
    std::set<const InputDescriptor*> given;
    const char* expected;  // empty: accepted
  };
  const Case cases[] = {
      {{}, ""},
      {{&kLatitude, &kLongitude, &kMonth, &kLocalHour}, ""},
      {{&kLatitude, &kLongitude, &kMonth, &kLocalHour, &kNoGalactic}, ""},
      // A missing member is blamed on the first one given.
      {{&kLatitude, &kLongitude, &kMonth},
       "--local-hour: required with "
       "--latitude"},
      {{&kMonth, &kLocalHour}, "--latitude: required with --month"},
      {{&kNoGalactic}, "--no-galactic: applies only with --latitude"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_inputs(
                  kNoiseUses, {},
                  [&c](const InputDescriptor& input) {
                    return c.given.count(&input);
                  },
                  InputNaming::option, groups)
                  .reason(),
              c.expected)
        << c.expected;
}

TEST(InputRules, AGroupSaysItselfInHelp) {
  EXPECT_EQ(group_help(kScenarioPlaceGroup),
            "Give --latitude, --longitude, --month and --local-hour together, "
            "and only with --noise-environment.");
  EXPECT_EQ(group_help(kNoGalacticGroup),
            "Give --no-galactic only with --latitude.");
}

}  // namespace
}  // namespace looprange::studies
