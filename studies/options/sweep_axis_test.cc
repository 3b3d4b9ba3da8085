/*
 * Checks the axis parser by its results and by the exact wording of its refusals. Accepted texts
 * go through parse(), which records a failure if the text is refused, and the tests then look at
 * the fields, at at() for each point and at set() on fresh inputs. Refused texts stand in tables
 * beside the full message expected, so a change of wording in the parser, or in a helper that
 * builds part of a message, shows up here. The last test calls parse_sweep_points() directly, with
 * the caller's limits and no name.
 */
#include "studies/options/sweep_axis.h"

#include "studies/options/input_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace looprange::studies {
namespace {

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. After a
// refusal the caller gets an empty axis, whose field is null and whose count is 0.
SweepAxis parse(const std::string& text) {
  const Checked<SweepAxis> parsed = parse_sweep_axis(text);
  EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.reason();
  return parsed ? *parsed : SweepAxis{};
}

TEST(SweepAxis, ReadsNameRangeCountAndScale) {
  // 9k and 30M are exactly the limits of frequency, so this also shows that the limits themselves
  // are accepted.
  const SweepAxis log = parse("frequency:9k:30M:200:log");
  EXPECT_EQ(log.field->input->name, "frequency");
  EXPECT_EQ(log.from, 9e3);
  EXPECT_EQ(log.to, 30e6);
  EXPECT_EQ(log.count, 200);
  EXPECT_TRUE(log.logarithmic);

  // Has no fourth part, so the scale falls back to lin; "1k" shows the prefix allowed in COUNT.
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
  // Compares addresses, so a key must lead to the very descriptor that the name leads to, not to
  // an equal one.
  for (const auto& c : cases)
    EXPECT_EQ(parse(c.text).field->input, c.input) << c.text;
  // The refusal says "frequency" although "freq" was typed, because the name in a message comes
  // from the descriptor.
  EXPECT_EQ(
      parse_sweep_axis("freq:1k:30M:5").reason(),
      "frequency FROM: 1k is outside the accepted range, 9 kHz to 30 MHz");
}

// Interior points come from floating-point arithmetic; the ends must be the
// values typed, and no point may leave the range (and so the limits).
TEST(SweepAxis, PointsRunExactlyFromEndToEnd) {
  // Between them the texts cover rising and falling sweeps on both scales, a range that crosses
  // zero, and the smallest COUNT, which has no interior point.
  for (const char* text : {"frequency:9k:30M:200:log", "frequency:30M:9k:7:log",
                           "distance:0.01:10k:1001", "field-limit:200:-100:3",
                           "sigma:1e-5:5:33:log", "epsilon:1:1000:2"}) {
    const SweepAxis axis = parse(text);
    // EXPECT_EQ on doubles is meant: at() returns the ends as stored, so no tolerance is due.
    EXPECT_EQ(axis.at(0), axis.from) << text;
    EXPECT_EQ(axis.at(axis.count - 1), axis.to) << text;
    // FROM is the larger end in the falling sweeps, so the bounds have to be sorted first.
    const double low = std::fmin(axis.from, axis.to);
    const double high = std::fmax(axis.from, axis.to);
    double previous = axis.at(0);
    for (long i = 1; i < axis.count; ++i) {
      const double x = axis.at(i);
      EXPECT_GE(x, low) << text << " point " << i;
      EXPECT_LE(x, high) << text << " point " << i;
      // Two equal neighbours would mean that a step was lost, for example through clamping an
      // interior point onto an end.
      EXPECT_NE(x, previous) << text << " point " << i;
      previous = x;
    }
  }
}

TEST(SweepAxis, SpacingIsEvenInTheValueOrItsLogarithm) {
  const SweepAxis lin = parse("distance:1:11:6");
  // Five steps cross 1 to 11, so each is 2 and the points are 1, 3, 5, 7, 9 and 11. Interior
  // points are computed, so a few units in the last place are allowed.
  for (long i = 0; i < lin.count; ++i) EXPECT_DOUBLE_EQ(lin.at(i), 1 + 2.0 * i);
  const SweepAxis log = parse("frequency:10k:10M:4:log");
  // Decade points are hit exactly, not a rounding step beside them.
  const double decades[] = {1e4, 1e5, 1e6, 1e7};
  // The logarithms run from 4 to 7 in three steps, so the points have exponents 4, 5, 6 and 7.
  // Interpolating in another base could miss these values by a rounding error, which EXPECT_EQ
  // would catch.
  for (long i = 0; i < log.count; ++i) EXPECT_EQ(log.at(i), decades[i]) << i;
  // The exponents run from 5 to 7 and point 2 of 0 to 4 is halfway, so the exponent is 6.
  EXPECT_EQ(parse("frequency:100k:10M:5:log").at(2), 1e6);
}

// The rows also fix the order of the checks. A COUNT of 1.5 is too few before it is not whole, and
// 10001k is 10,001,000, just past the maximum. The sigma row passes its limits with FROM at 0 and
// fails only at the logarithm.
TEST(SweepAxis, RefusesMalformedAxes) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A near miss such as "frequncy" gets one suggestion, while a name close to nothing gets the
  // whole list. That list is spelled out here, so adding, removing or reordering a swept input
  // means editing both long messages.
  const Case cases[] = {
      {"frequency:9k:30M",
       "'frequency:9k:30M' is not NAME:FROM:TO:COUNT or "
       "NAME:FROM:TO:COUNT:lin|log"},
      {"frequency:9k:30M:5:log:x",
       "'frequency:9k:30M:5:log:x' is not "
       "NAME:FROM:TO:COUNT or "
       "NAME:FROM:TO:COUNT:lin|log"},
      {"frequncy:9k:30M:5",
       "'frequncy' is not an input a sweep can vary; did you mean "
       "'frequency'?"},
      {"colour:1:2:2",
       "'colour' is not an input a sweep can vary; one of: frequency, "
       "field-limit, distance, E1kW, ground, sigma, epsilon, service-level, "
       "wanted-field, protection-ratio, noise, noise-environment, latitude, "
       "longitude, month, local-hour, noise-decile, i-n, bandwidth, "
       "separation, receiver-height, loop-height, dipole-moment, e-field-limit, limit, victim"},
      {"airborne:yes,no",
       "'airborne' is not an input a sweep can vary; one of: frequency, "
       "field-limit, distance, E1kW, ground, sigma, epsilon, service-level, "
       "wanted-field, protection-ratio, noise, noise-environment, latitude, "
       "longitude, month, local-hour, noise-decile, i-n, bandwidth, "
       "separation, receiver-height, loop-height, dipole-moment, e-field-limit, limit, victim"},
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
  // EXPECT lets the loop go on after a mismatch, and the text streamed with it tells which row
  // failed.
  for (const Case& c : cases) {
    const Checked<SweepAxis> parsed = parse_sweep_axis(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.reason(), c.error) << c.text;
  }
}

// An input that takes names is swept over a list of them, in the order
// given; its points are their positions, and each sets the input as the
// option with that name would.
TEST(SweepAxis, ReadsAListOfNames) {
  // The uneven spaces around the second name are deliberate: each entry is trimmed before it is
  // looked up.
  const SweepAxis grounds =
      parse("ground:sea-average-salinity, land-3ms ,dry-ground");
  EXPECT_EQ(grounds.field->input, &kGround);
  // Fatal, because the loop below uses count to index names.
  ASSERT_EQ(grounds.count, 3);
  EXPECT_EQ(grounds.names,
            (std::vector<std::string_view>{"sea-average-salinity", "land-3ms",
                                           "dry-ground"}));
  for (long i = 0; i < grounds.count; ++i) {
    EXPECT_EQ(grounds.at(i), static_cast<double>(i));
    ScenarioInputs in;
    grounds.set(in, i);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(in.ground, nullptr);
    EXPECT_EQ(in.ground->name, grounds.names[static_cast<std::size_t>(i)]);
  }
  // A list may hold a single name although a span needs two points; FROM and TO are then both 0.
  const SweepAxis one = parse("noise-environment:quiet-rural");
  ASSERT_EQ(one.count, 1);
  ScenarioInputs in;
  one.set(in, 0);
  EXPECT_EQ(in.noise_environment, find_noise_environment("quiet-rural"));
  // Only the swept input is set.
  EXPECT_EQ(in.ground, nullptr);
  EXPECT_FALSE(in.frequency.has_value());
}

// Months and hours step in whole numbers, up or down.
TEST(SweepAxis, StepsWholeNumbersInWholeSteps) {
  // 23 to 2 in 4 points falls by 21 / 3 = 7 each time. "month:6:6:2" has a span of 0, which
  // divides evenly into any number of steps, so the same month comes twice.
  const struct {
    const char* text;
    std::vector<double> points;
  } cases[] = {
      {"month:1:12:12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"local-hour:0:20:6", {0, 4, 8, 12, 16, 20}},
      {"local-hour:23:2:4", {23, 16, 9, 2}},
      {"month:6:6:2", {6, 6}},
  };
  for (const auto& c : cases) {
    const SweepAxis axis = parse(c.text);
    EXPECT_TRUE(axis.whole) << c.text;
    std::vector<double> points;
    for (long i = 0; i < axis.count; ++i) points.push_back(axis.at(i));
    // The vectors are compared exactly, so each point has to be a whole number and not merely near
    // one.
    EXPECT_EQ(points, c.points) << c.text;
  }
  // 9k and 30M are whole values too, but the flag follows the kind of input, not the numbers
  // typed.
  EXPECT_FALSE(parse("frequency:9k:30M:3").whole);
}

TEST(SweepAxis, RefusesListsAndSpansOfTheWrongKind) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The counts offered come from the divisors of the span: 1 to 12 spans 11, a prime, which leaves
  // 2 and 12. The step is shown without a sign, so 20 to 0 in 4 points reads 6.67. "month:1:12:1"
  // must be refused for its COUNT before the steps are looked at, since COUNT - 1 would be a zero
  // divisor.
  const Case cases[] = {
      {"ground:land-3m,sea-fresh",
       "ground: 'land-3m' is not a standard ground; did you mean "
       "'land-3ms'?"},
      {"noise-environment:urban",
       "noise-environment: 'urban' is not a noise environment; one of: city, "
       "residential, rural, quiet-rural, galactic"},
      {"ground:", "ground: the list of names is empty"},
      {"ground: ", "ground: the list of names is empty"},
      {"ground:land-3ms,,dry-ground",
       "ground: 'land-3ms,,dry-ground' has an empty name"},
      {"ground:land-3ms,", "ground: 'land-3ms,' has an empty name"},
      {"ground:land-3ms,dry-ground,land-3ms",
       "ground: land-3ms is listed twice"},
      {"ground", "'ground' is not NAME:NAME,NAME,..."},
      {"ground:1:5:3",
       "ground takes names: sweep it as ground:NAME,NAME,..., not over a "
       "span of numbers"},
      {"frequency:100k,1M",
       "frequency is a number: sweep it as frequency:FROM:TO:COUNT[:lin|log], "
       "not over a list"},
      {"month:1,7",
       "month is a number: sweep it as month:FROM:TO:COUNT[:lin|log], not "
       "over a list"},
      {"month:1:12:5",
       "month: 1 to 12 in 5 points steps by 2.75, but month is a whole "
       "number: COUNT 2 or 12 steps in whole numbers"},
      {"local-hour:0:20:7",
       "local-hour: 0 to 20 in 7 points steps by 3.33, but "
       "local-hour is a whole number: COUNT 2, 3, 5, 6, 11 or 21 steps in "
       "whole numbers"},
      {"local-hour:20:0:4",
       "local-hour: 20 to 0 in 4 points steps by 6.67, but "
       "local-hour is a whole number: COUNT 2, 3, 5, 6, 11 or 21 steps in "
       "whole numbers"},
      {"month:1.5:12:12",
       "month FROM: '1.5' is not a whole number from 1 to 12"},
      {"month:1:13:13", "month TO: '13' is not a whole number from 1 to 12"},
      {"local-hour:1:23:12:log",
       "local-hour: a whole number is swept in whole steps (lin), not log"},
      {"month:1:12:1",
       "month COUNT: '1' is too few points: a span has at least two, FROM "
       "and TO"},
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
  // The distances 1 and 10M sit on the limits and are accepted. In "1m" the m is read as metres,
  // not milli, so FROM is 1; in "10Mm" the M is the prefix and the m the unit.
  const Case accepted[] = {
      {"1:10M:61:log", 1, 10e6, 61, true},
      {"10000k:1k:3", 10e6, 1e3, 3, false},
      {"1k:100k:2:lin", 1e3, 100e3, 2, false},
      {"1m:10Mm:3", 1, 10e6, 3, false},
  };
  for (const Case& c : accepted) {
    const Checked<SweepPoints> points =
        parse_sweep_points(c.text, kGroundwaveDistanceLimits, "");
    // Fatal, because the lines below read through points.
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
  // With an empty name the messages start at the part itself. "distance:1:10:3" has four parts and
  // so passes the test of the form; "distance" is then read as FROM and refused there, before "3"
  // is looked at as a scale.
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
    // The same limits as for the accepted rows, so the refusals at 0 and 10001k show both edges
    // from the outside.
    const Checked<SweepPoints> points =
        parse_sweep_points(c.text, kGroundwaveDistanceLimits, "");
    EXPECT_FALSE(points.ok()) << c.text;
    EXPECT_EQ(points.reason(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace looprange::studies
