#include "studies/options/sweep_axis.h"

#include "studies/options/input_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace looprange::studies {
namespace {

SweepAxis parse(const std::string& text) {
  const Checked<SweepAxis> parsed = parse_sweep_axis(text);
  EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.reason();
  return parsed ? *parsed : SweepAxis{};
}

TEST(SweepAxis, ReadsNameRangeCountAndScale) {
  const SweepAxis log = parse("frequency:9k:30M:200:log");
  EXPECT_EQ(log.field->input->name, "frequency");
  EXPECT_EQ(log.from, 9e3);
  EXPECT_EQ(log.to, 30e6);
  EXPECT_EQ(log.count, 200);
  EXPECT_TRUE(log.logarithmic);

  const SweepAxis lin = parse("field-limit:-10:10:1k");
  EXPECT_EQ(lin.count, 1000);
  EXPECT_FALSE(lin.logarithmic);
  EXPECT_FALSE(parse("distance:1:30:3:lin").logarithmic);
}

// An input is named by its option or by its output column, "r" for the
// measuring distance, and read with the input's limits either way.
TEST(SweepAxis, TakesTheInputByItsColumnsKeyToo) {
  const struct {
    const char* text;
    const InputDescriptor* input;
  } cases[] = {
      {"freq:9k:30M:3", &kFrequency},    {"H_dBuA:-10:10:3", &kFieldLimit},
      {"r:1:30:3", &kMeasuringDistance}, {"BW:1k:9k:2", &kBandwidth},
      {"E_1kW:0:80:2", &kE1kW},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse(c.text).field->input, c.input) << c.text;
  EXPECT_EQ(
      parse_sweep_axis("freq:1k:30M:5").reason(),
      "frequency FROM: 1k is outside the accepted range, 9 kHz to 30 MHz");
}

// Interior points come from floating-point arithmetic; the ends must be the
// values typed, and no point may leave the range (and so the limits).
TEST(SweepAxis, PointsRunExactlyFromEndToEnd) {
  for (const char* text : {"frequency:9k:30M:200:log", "frequency:30M:9k:7:log",
                           "distance:0.01:10k:1001", "field-limit:200:-100:3",
                           "sigma:1e-5:5:33:log", "epsilon:1:1000:2"}) {
    const SweepAxis axis = parse(text);
    EXPECT_EQ(axis.at(0), axis.from) << text;
    EXPECT_EQ(axis.at(axis.count - 1), axis.to) << text;
    const double low = std::fmin(axis.from, axis.to);
    const double high = std::fmax(axis.from, axis.to);
    double previous = axis.at(0);
    for (long i = 1; i < axis.count; ++i) {
      const double x = axis.at(i);
      EXPECT_GE(x, low) << text << " point " << i;
      EXPECT_LE(x, high) << text << " point " << i;
      EXPECT_NE(x, previous) << text << " point " << i;
      previous = x;
    }
  }
}

TEST(SweepAxis, SpacingIsEvenInTheValueOrItsLogarithm) {
  const SweepAxis lin = parse("distance:1:11:6");
  for (long i = 0; i < lin.count; ++i) EXPECT_DOUBLE_EQ(lin.at(i), 1 + 2.0 * i);
  const SweepAxis log = parse("frequency:10k:10M:4:log");
  // Decade points are hit exactly, not a rounding step beside them.
  const double decades[] = {1e4, 1e5, 1e6, 1e7};
  for (long i = 0; i < log.count; ++i) EXPECT_EQ(log.at(i), decades[i]) << i;
  EXPECT_EQ(parse("frequency:100k:10M:5:log").at(2), 1e6);
}

TEST(SweepAxis, RefusesMalformedAxes) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"frequency:9k:30M",
       "'frequency:9k:30M' is not NAME:FROM:TO:COUNT or "
       "NAME:FROM:TO:COUNT:lin|log"},
      {"frequency:9k:30M:5:log:x",
       "'frequency:9k:30M:5:log:x' is not "
       "NAME:FROM:TO:COUNT or "
       "NAME:FROM:TO:COUNT:lin|log"},
      {"frequncy:9k:30M:5",
       "'frequncy' is not a numeric input; one of: frequency, "
       "field-limit, distance, E1kW, sigma, epsilon, "
       "service-level, wanted-field, protection-ratio, noise, latitude, "
       "longitude, i-n, bandwidth, separation"},
      {"ground:1:2:2",
       "'ground' is not a numeric input; one of: frequency, "
       "field-limit, distance, E1kW, sigma, epsilon, "
       "service-level, wanted-field, protection-ratio, noise, latitude, "
       "longitude, i-n, bandwidth, separation"},
      {"frequency:1k:30M:5",
       "frequency FROM: 1k is outside the accepted range, 9 kHz to 30 MHz"},
      {"frequency:9k:31M:5",
       "frequency TO: 31M is outside the accepted range, 9 kHz to 30 MHz"},
      {"frequency:9k:x:5", "frequency TO: 'x' is not a number"},
      {"frequency:9k:30M:1",
       "frequency COUNT: '1' is too few points: a span has at least two, "
       "FROM and TO"},
      {"frequency:9k:30M:0",
       "frequency COUNT: '0' is too few points: a span has at least two, "
       "FROM and TO"},
      {"frequency:9k:30M:1.5",
       "frequency COUNT: '1.5' is too few points: a span has at least two, "
       "FROM and TO"},
      {"frequency:9k:30M:2.5", "frequency COUNT: '2.5' is not a whole number"},
      {"frequency:9k:30M:10001k",
       "frequency COUNT: '10001k' is too many points: at most 10000000"},
      {"frequency:9k:30M:", "frequency COUNT: no value given"},
      {"frequency:9k:30M:5:exp",
       "frequency: the scale 'exp' is neither lin nor log"},
      {"sigma:0:1:5:log",
       "sigma: a logarithmic sweep needs FROM and TO above zero"},
      {"field-limit:-10:10:5:log",
       "field-limit: a logarithmic sweep needs FROM and TO above zero"},
  };
  for (const Case& c : cases) {
    const Checked<SweepAxis> parsed = parse_sweep_axis(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.reason(), c.error) << c.text;
  }
}

// The same reader without a NAME, as groundwave takes its distances: the
// parts are named alone, and the limits are the caller's.
TEST(SweepPoints, ReadsARangeWithoutAName) {
  struct Case {
    const char* text;
    double from, to;
    long count;
    bool logarithmic;
  };
  const Case accepted[] = {
      {"1:10M:61:log", 1, 10e6, 61, true},
      {"10000k:1k:3", 10e6, 1e3, 3, false},
      {"1k:100k:2:lin", 1e3, 100e3, 2, false},
      {"1m:10Mm:3", 1, 10e6, 3, false},
  };
  for (const Case& c : accepted) {
    const Checked<SweepPoints> points =
        parse_sweep_points(c.text, kGroundwaveDistanceLimits, "");
    ASSERT_TRUE(points.ok()) << c.text << ": " << points.reason();
    EXPECT_EQ(points->from, c.from) << c.text;
    EXPECT_EQ(points->to, c.to) << c.text;
    EXPECT_EQ(points->count, c.count) << c.text;
    EXPECT_EQ(points->logarithmic, c.logarithmic) << c.text;
  }

  struct Refused {
    const char* text;
    const char* error;
  };
  const Refused refused[] = {
      {"1:10", "'1:10' is not FROM:TO:COUNT or FROM:TO:COUNT:lin|log"},
      {"distance:1:10:3", "FROM: 'distance' is not a number"},
      {"0:10:3", "FROM: 0 is outside the accepted range, 1 m to 10 Mm"},
      {"-1k:10:3", "FROM: -1k is outside the accepted range, 1 m to 10 Mm"},
      {"1:10001k:3", "TO: 10001k is outside the accepted range, 1 m to 10 Mm"},
      {"1:10Hz:3",
       "TO: '10Hz': Hz is not a unit of this value, which takes metres (m)"},
      {"1:10:1",
       "COUNT: '1' is too few points: a span has at least two, FROM and TO"},
      {"1:10:3:exp", "the scale 'exp' is neither lin nor log"},
  };
  for (const Refused& c : refused) {
    const Checked<SweepPoints> points =
        parse_sweep_points(c.text, kGroundwaveDistanceLimits, "");
    EXPECT_FALSE(points.ok()) << c.text;
    EXPECT_EQ(points.reason(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace looprange::studies
