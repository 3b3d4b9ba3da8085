#include "studies/options/input_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

TEST(InputRules, TheGroundIsAStandardOneItsConstantsOrAPath) {
  struct Case {
    bool ground, sigma, epsilon, path;
    const char* expected;  // empty: accepted
  };
  const char* const kOnlyOne =
      "--path: give only one of --ground, --sigma and --epsilon, or --path";
  const Case cases[] = {
      {true, false, false, false, ""},
      {false, true, true, false, ""},
      {false, false, false, true, ""},
      {false, false, false, false,
       "--ground: the ground is required: give --ground, --sigma and "
       "--epsilon, or --path"},
      {true, true, false, false,
       "--ground: give either --ground or --sigma and --epsilon, not both"},
      {true, false, true, false,
       "--ground: give either --ground or --sigma and --epsilon, not both"},
      {true, true, true, false,
       "--ground: give either --ground or --sigma and --epsilon, not both"},
      {false, true, false, false, "--epsilon: required with --sigma"},
      {false, false, true, false, "--sigma: required with --epsilon"},
      {true, false, false, true, kOnlyOne},
      {false, true, true, true, kOnlyOne},
      {false, false, true, true, kOnlyOne},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_ground(c.ground, c.sigma, c.epsilon, c.path).reason(),
              c.expected)
        << c.ground << c.sigma << c.epsilon << c.path;
}

TEST(InputRules, APlaceAndTimeComeWhole) {
  struct Case {
    bool latitude, longitude, month, local_hour, environment;
    const char* expected;  // empty: accepted
  };
  // With the environment of the noise chart: every member or none.
  const Case cases[] = {
      {false, false, false, false, false, ""},
      {true, true, true, true, true, ""},
      // A missing member is blamed on the first one given.
      {true, true, true, false, true, "--local-hour: required with --latitude"},
      {false, false, true, true, true, "--latitude: required with --month"},
      {false, false, false, false, true,
       "--latitude: required with --noise-environment"},
      {true, true, true, true, false,
       "--noise-environment: required with --latitude"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_together({{kLatitude, c.latitude},
                              {kLongitude, c.longitude},
                              {kMonth, c.month},
                              {kLocalHour, c.local_hour},
                              {kEnvironment, c.environment}})
                  .reason(),
              c.expected)
        << c.expected;
}

TEST(InputRules, GalacticNoiseIsLeftOutAtAPlaceOnly) {
  EXPECT_TRUE(check_no_galactic(false, false).ok());
  EXPECT_TRUE(check_no_galactic(true, true).ok());
  EXPECT_EQ(check_no_galactic(true, false).reason(),
            "--no-galactic: applies only with --latitude");
}

TEST(InputRules, ColumnsAreNamedWithoutDashes) {
  struct Case {
    const char* option_message;
    const char* column_message;
  };
  const Case cases[] = {
      {"--epsilon: required with --sigma",
       "column epsilon: required with sigma"},
      {"--E1kW: a ground-wave field is required at ground level: give --E1kW, "
       "--ground, or --sigma and --epsilon (or --airborne)",
       "column E1kW: a ground-wave field is required at ground level: give "
       "E1kW, ground, or sigma and epsilon (or airborne)"},
      // Text without an option name stays as it is.
      {"--noise-environment: galactic is not man-made noise",
       "column noise-environment: galactic is not man-made noise"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(named(c.option_message, InputNaming::column), c.column_message);
    EXPECT_EQ(named(c.option_message, InputNaming::option), c.option_message);
  }
}

// The Python module's keyword arguments: no dashes, underscores within a
// name, and no "column" before the message.
TEST(InputRules, ArgumentsAreNamedAsKeywords) {
  struct Case {
    const char* option_message;
    const char* argument_message;
  };
  const Case cases[] = {
      {"--epsilon: required with --sigma", "epsilon: required with sigma"},
      {"--local-hour: required with --latitude",
       "local_hour: required with latitude"},
      {"--latitude: applies only with --noise-environment",
       "latitude: applies only with noise_environment"},
      // Hyphens outside the names stay.
      {"--noise-environment: galactic is not man-made noise; at a place give "
       "city, residential, rural or quiet-rural",
       "noise_environment: galactic is not man-made noise; at a place give "
       "city, residential, rural or quiet-rural"},
      {"Give --latitude, --longitude, --month and --local-hour together.",
       "Give latitude, longitude, month and local_hour together."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(named(c.option_message, InputNaming::argument),
              c.argument_message);
  EXPECT_EQ(mention(kFieldLimit, InputNaming::argument), "field_limit");
  EXPECT_EQ(mention(kE1kW, InputNaming::argument), "E1kW");
  EXPECT_EQ(refusal_message(kLocalHour, InputNaming::argument, "why"),
            "local_hour: why");
}

}  // namespace
}  // namespace looprange::studies
