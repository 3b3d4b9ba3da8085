#include "studies/options/input_descriptor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

// Every number input of the table, for the checks that hold for each.
const InputDescriptor* const kNumberInputs[] = {
    &kFrequency,
    &kFieldLimit,
    &kMeasuringDistance,
    &kE1kW,
    &kSigma,
    &kEpsilon,
    &kServiceLevel,
    &kNoise,
    &kBandwidth,
    &kGroundwaveDistance,
};

TEST(InputDescriptor, WritesTheAcceptedRangeForHelpAndForMessages) {
  struct Case {
    const InputDescriptor* input;
    const char* typed;   // help
    const char* spoken;  // messages
  };
  const Case cases[] = {
      {&kFrequency, "9k to 30M Hz", "9 kHz to 30 MHz"},
      {&kBandwidth, "1 to 100M Hz", "1 Hz to 100 MHz"},
      {&kMeasuringDistance, "0.01 to 10k m", "0.01 m to 10 km"},
      {&kGroundwaveDistance, "1 to 10M m", "1 m to 10 Mm"},
      {&kFieldLimit, "-100 to 200 dBuA/m", "-100 to 200 dBuA/m"},
      {&kNoise, "-100 to 200 dBuV/m", "-100 to 200 dBuV/m"},
      {&kSigma, "0 to 1e8 S/m", "0 to 1e8 S/m"},
      {&kEpsilon, "1 to 1000", "1 to 1000"},
      {&kChartWidth, "200 to 20000 px", "200 to 20000 px"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typed_range(c.input->limits), c.typed) << c.input->name;
    EXPECT_EQ(range_text(c.input->limits), c.spoken) << c.input->name;
  }
}

TEST(InputDescriptor, TypesANumberWithTheLargestPrefixThatLeavesOne) {
  struct Case {
    double value;
    const char* prefixes;
    const char* expected;
  };
  const Case cases[] = {
      {2700, "kM", "2.7k"},      {999, "kM", "999"},
      {1000, "kM", "1k"},        {999999, "kM", "999.999k"},
      {13.56e6, "kM", "13.56M"}, {0.01, "k", "0.01"},
      {0.003, "mu", "3m"},       {1e8, "mu", "1e8"},
      {1e-5, "", "1e-5"},        {0, "kM", "0"},
      {-100, "", "-100"},        {1e300, "", "1e300"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(typed_number(c.value, c.prefixes), c.expected) << c.value;
}

// What help shows must read back as the very limits: a user who types the
// ends of the range from the help is accepted, one step beyond refused.
TEST(InputDescriptor, TheRangeInHelpReadsBackAsTheLimits) {
  for (const InputDescriptor* input : kNumberInputs) {
    const NumberLimits& limits = input->limits;
    for (double end : {limits.lowest, limits.highest}) {
      const Checked<double> read =
          read_number(typed_number(end, limits.prefixes), limits);
      ASSERT_TRUE(read.ok()) << input->name << ": " << read.reason();
      EXPECT_EQ(*read, end) << input->name;
    }
    EXPECT_FALSE(
        read_number(typed_number(limits.highest * 1.5 + 1, limits.prefixes),
                    limits)
            .ok())
        << input->name;
    if (input->default_number) {
      EXPECT_TRUE(
          read_number(typed_number(*input->default_number, limits.prefixes),
                      limits)
              .ok())
          << input->name;
    }
  }
}

TEST(InputDescriptor, RefusesANumberOutsideItsRangeInTheWordsOfMessages) {
  EXPECT_EQ(read_number(" 5k ", kFrequency.limits).reason(),
            "5k is outside the accepted range, 9 kHz to 30 MHz");
  EXPECT_EQ(read_number("13.56m", kFrequency.limits).reason(),
            "'13.56m': the prefix 'm' is not accepted here (accepted: k, M)");
  EXPECT_EQ(*read_number("10m", kSigma.limits), 0.01);
}

TEST(InputDescriptor, AWholeNumberRefusesAFraction) {
  struct Case {
    const char* text;
    std::optional<int> value;  // nullopt: refused with `reason`
    const char* reason;
  };
  const Case cases[] = {
      {"0", 0, ""},
      {" 23 ", 23, ""},
      {"1e1", 10, ""},
      // Out of range or a fraction, inside or beyond the range: one reason.
      {"21.5", std::nullopt, "'21.5' is not a whole number from 0 to 23"},
      {"23.999", std::nullopt, "'23.999' is not a whole number from 0 to 23"},
      {"24", std::nullopt, "'24' is not a whole number from 0 to 23"},
      {"-1", std::nullopt, "'-1' is not a whole number from 0 to 23"},
      {"-0.5", std::nullopt, "'-0.5' is not a whole number from 0 to 23"},
      {"nan", std::nullopt, "'nan' is not a number"},
      {"x", std::nullopt, "'x' is not a number"},
  };
  for (const Case& c : cases) {
    const Checked<int> read = read_whole_number(c.text, kLocalHour.limits);
    if (c.value) {
      EXPECT_EQ(read.reason(), "") << c.text;
      if (read) {
        EXPECT_EQ(*read, *c.value) << c.text;
      }
    } else {
      EXPECT_EQ(read.reason(), c.reason) << c.text;
    }
  }
}

TEST(InputDescriptor, GeneratesTheHelpLine) {
  struct Case {
    const InputDescriptor* input;
    std::optional<double> default_number;
    const char* required_note;
    const char* expected;
  };
  const Case cases[] = {
      {&kFrequency, std::nullopt, "required",
       "Frequency, 9k to 30M Hz; required"},
      {&kFrequency, std::nullopt, "required unless swept",
       "Frequency, 9k to 30M Hz; required unless swept"},
      {&kMeasuringDistance, 10, "",
       "Measuring distance, 0.01 to 10k m; default 10"},
      {&kBandwidth, 2700, "", "Receiver bandwidth, 1 to 100M Hz; default 2.7k"},
      {&kChartWidth, 1600, "", "Width, 200 to 20000 px; default 1600"},
      {&kOutputFormat, std::nullopt, "", "Output format; default text"},
      {&kAirborne, std::nullopt, "",
       "Receiver airborne (free space); default: at ground"},
      {&kGround, std::nullopt, "", "A standard ground (listed below)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(help_line(*c.input, c.default_number, c.required_note),
              c.expected)
        << c.input->name;
}

TEST(InputDescriptor, NamesTheValueAsHelpShowsIt) {
  struct Case {
    const InputDescriptor* input;
    const char* expected;
  };
  const Case cases[] = {
      {&kFrequency, "HZ"},   {&kE1kW, "DBUV/M"},
      {&kSigma, "S/M"},      {&kEpsilon, "NUMBER"},
      {&kChartWidth, "PX"},  {&kOutputFormat, "text|csv|json|jsonl"},
      {&kGround, "NAME"},    {&kOutputValue, "COLUMN"},
      {&kChartFile, "FILE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(value_name(*c.input), c.expected) << c.input->name;
  EXPECT_EQ(option_name(kFieldLimit), "--field-limit");
  EXPECT_EQ(option_name(kScenarioFile), "FILE");
}

TEST(InputDescriptor, ReadsANameAndSaysWhichAreListed) {
  EXPECT_EQ(*read_name(" wet-ground\t", kGroundNames), "wet-ground");
  EXPECT_EQ(*read_name("json", kOutputFormatNames), "json");
  // Up to four names are said in the sentence, more are listed after it.
  EXPECT_EQ(read_name("xml", kOutputFormatNames).reason(),
            "'xml' is not text, csv, json or jsonl");
  EXPECT_EQ(read_name("town", kNoiseEnvironmentNames).reason(),
            "'town' is not a noise environment; one of: city, residential, "
            "rural, quiet-rural, galactic");
  EXPECT_FALSE(read_name("City", kNoiseEnvironmentNames).ok());
}

TEST(InputDescriptor, ReadsAFlagAsScenarioFilesWriteIt) {
  for (const char* yes : {"yes", "Y", " TRUE ", "1"})
    EXPECT_TRUE(*read_flag(yes)) << yes;
  for (const char* no : {"no", "n", "False", "0"})
    EXPECT_FALSE(*read_flag(no)) << no;
  EXPECT_EQ(read_flag("maybe").reason(),
            "'maybe' is not yes or no (y/n, true/false, 1/0)");
}

}  // namespace
}  // namespace looprange::studies
