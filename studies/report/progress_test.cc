#include "studies/report/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// A stretch of work: `rows` rows taking `row_s` seconds each. 1/64 s is
// exact in binary, so the times below are exact: at 64 rows a second the
// clock is read every 4 rows (a sixteenth of a second), at rows 1, 5, 9 ...
struct Stretch {
  long rows;
  double row_s;
};

// What a line of work wrote, and how often it read the clock.
struct Outcome {
  std::string written;
  int clock_reads = 0;
};

// Runs `work` with a fake clock; finish() at the end when `finished`,
// otherwise the line of work is dropped part-way, as when the work fails.
Outcome run(long total, bool shown, const std::vector<Stretch>& work,
            bool finished, int clear_after_stretch = -1) {
  Outcome outcome;
  double now_s = 0;
  {
    ProgressLine line(
        total, shown,
        [&] {
          ++outcome.clock_reads;
          return now_s;
        },
        [&](std::string_view text) { outcome.written += text; });
    for (std::size_t k = 0; k < work.size(); ++k) {
      for (long i = 0; i < work[k].rows; ++i) {
        now_s += work[k].row_s;
        line.row_done();
      }
      if (static_cast<int>(k) == clear_after_stretch) line.clear();
    }
    if (finished) line.finish();
  }
  return outcome;
}

// Blanks that cover the end of a longer line drawn before.
std::string blanks(std::size_t count) { return std::string(count, ' '); }

struct ProgressCase {
  const char* name;
  long total;  // 0: not known
  bool shown;
  std::vector<Stretch> work;
  bool finished;  // finish() called; otherwise the work stops part-way
  std::string expected;
};

const ProgressCase kCases[] = {
    // The clock is read at row 61 (t 0.95) and 65: a second of work, no
    // line.
    {"NothingWithinTheFirstSecond", 1000, true, {{64, 1.0 / 64}}, true, ""},
    // 935 rows left at 64 a second: 14.6 s.
    {"ALineOnceASecondHasPassed",
     1000,
     true,
     {{70, 1.0 / 64}},
     false,
     "\r65 of 1000 rows (6%), 64 rows/s, 15 s left\n"},
    // Redrawn every 16 rows, a quarter of a second, however often the clock
    // is read.
    {"RedrawnFourTimesASecond",
     1000,
     true,
     {{128, 1.0 / 64}},
     false,
     "\r65 of 1000 rows (6%), 64 rows/s, 15 s left"
     "\r81 of 1000 rows (8%), 64 rows/s, 15 s left"
     "\r97 of 1000 rows (9%), 64 rows/s, 15 s left"
     "\r113 of 1000 rows (11%), 64 rows/s, 14 s left\n"},
    // The final figures cover the longer line before them.
    {"FinishedWithItsFiguresAndANewline",
     100,
     true,
     {{100, 1.0 / 64}},
     true,
     "\r65 of 100 rows (65%), 64 rows/s, 1 s left"
     "\r81 of 100 rows (81%), 64 rows/s, 1 s left"
     "\r97 of 100 rows (97%), 64 rows/s, 1 s left"
     "\r100 rows in 2 s, 64 rows/s" +
         blanks(41 - 26) + "\n"},
    {"UnknownTotal",
     0,
     true,
     {{70, 1.0 / 64}},
     true,
     "\r65 rows in 1 s, 64 rows/s\r70 rows in 1 s, 64 rows/s\n"},
    // Slow rows: the clock is read after every row.
    {"SlowRows",
     3,
     true,
     {{3, 0.5}},
     true,
     "\r2 of 3 rows (66%), 2 rows/s, 1 s left"
     "\r3 of 3 rows (100%), 2 rows/s" +
         blanks(37 - 28) + "\r3 rows in 2 s, 2 rows/s" + blanks(37 - 23) +
         "\n"},
    {"NothingWhenNotShown", 1000, false, {{1000, 1.0 / 64}}, true, ""},
    {"NothingWhenNotShownAndStopped",
     1000,
     false,
     {{1000, 1.0 / 64}},
     false,
     ""},
};

TEST(ProgressLine, Table) {
  for (const ProgressCase& c : kCases) {
    const Outcome outcome = run(c.total, c.shown, c.work, c.finished);
    EXPECT_EQ(outcome.written, c.expected) << c.name;
    // Not shown, a row costs a count and nothing more.
    if (!c.shown) {
      EXPECT_EQ(outcome.clock_reads, 0) << c.name;
    }
  }
}

// What is counted is named throughout: a Monte Carlo's trials.
TEST(ProgressLine, NamesWhatItCounts) {
  std::string written;
  double now_s = 0;
  ProgressLine line(
      100, true, [&] { return now_s; },
      [&](std::string_view text) { written += text; }, "trials");
  for (int i = 0; i < 70; ++i) {
    now_s += 1.0 / 64;
    line.row_done();
  }
  line.finish();
  EXPECT_EQ(written,
            "\r65 of 100 trials (65%), 64 trials/s, 1 s left"
            "\r70 trials in 1 s, 64 trials/s" +
                blanks(45 - 29) + "\n");
}

// A million rows a second: the clock is read about sixteen times a second,
// not once a row.
TEST(ProgressLine, ReadsTheClockRarelyOnFastRows) {
  const Outcome outcome = run(0, true, {{3'000'000, 1e-6}}, true);
  EXPECT_GE(outcome.clock_reads, 40);
  EXPECT_LE(outcome.clock_reads, 80);
  EXPECT_TRUE(
      outcome.written.ends_with("\r3000000 rows in 3 s, 1000000 rows/s\n"))
      << outcome.written;
}

// A message is written on a clean line, and the line comes back at the
// next reading of the clock.
TEST(ProgressLine, ClearedForAMessageAndDrawnAgain) {
  const Outcome outcome =
      run(1000, true, {{66, 1.0 / 64}, {4, 1.0 / 64}}, false, 0);
  EXPECT_EQ(outcome.written,
            "\r65 of 1000 rows (6%), 64 rows/s, 15 s left"
            "\r" +
                blanks(42) +
                "\r"
                "\r69 of 1000 rows (6%), 64 rows/s, 15 s left\n");
}

TEST(ProgressLine, DurationText) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0 s"},
      {0.2, "1 s"},
      {59, "59 s"},
      {59.01, "1 min 0 s"},
      {61, "1 min 1 s"},
      {3599, "59 min 59 s"},
      {3600, "1 h 0 min"},
      {48 * 3600 - 1, "47 h 59 min"},
      {48 * 3600, "2 days"},
      {1e15, "11574074 days"},
      {-1, "0 s"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(duration_text(c.seconds), c.text) << c.seconds;
}

TEST(ProgressLine, RateText) {
  const struct {
    double rate;
    const char* text;
  } cases[] = {
      {0.5, "0.5"},    {12.34, "12.3"},    {99.94, "99.9"},
      {99.96, "100"},  {100, "100"},       {6666.7, "6670"},
      {999.6, "1000"}, {481234, "481000"}, {1e6, "1000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(rate_text(c.rate), c.text) << c.rate;
}

}  // namespace
}  // namespace looprange::studies
