// A sweep over names (grounds, environments, noise deciles), months and
// hours against `range` run once per point, both as a user runs them:
// every row of the sweep's CSV must be the CSV row of `range` with the
// point's inputs as options, byte for byte (the sweep's "row" and "error"
// columns aside).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "studies/options/csv_reader.h"
#include "tests/process_run.h"

namespace looprange::studies {
namespace {

struct Axis {
  std::string text;                 // as given to --sweep
  std::vector<std::string> values;  // each point, as given to range
};

struct Case {
  const char* what;
  Axis outer;
  std::vector<Axis> inner;  // none or one
  std::string fixed;        // the other options
  bool place = false;       // reads the P.372 files
};

const std::string kPlace =
    " --latitude 50 --longitude 8 --p372-data '" LOOPRANGE_P372_TEST_DATA "'";

const Case kCases[] = {
    {"grounds by frequency",
     {"ground:sea-average-salinity,land-3ms,dry-ground",
      {"sea-average-salinity", "land-3ms", "dry-ground"}},
     {{"frequency:100k:10M:3:log", {"100k", "1M", "10M"}}},
     " --field-limit 42 --noise-environment rural --bandwidth 9k"},
    {"environments",
     {"noise-environment:city,rural,quiet-rural",
      {"city", "rural", "quiet-rural"}},
     {},
     " --frequency 1M --field-limit 42 --ground land-3ms --bandwidth 9k"},
    {"environments at a place",
     {"noise-environment:quiet-rural,city", {"quiet-rural", "city"}},
     {},
     " --frequency 13.56M --field-limit 60 --ground land-3ms --bandwidth 9k"
     " --month 1 --local-hour 3" +
         kPlace,
     true},
    {"noise deciles at a place, I/N -6 dB",
     {"noise-decile:lower,median,upper", {"lower", "median", "upper"}},
     {{"local-hour:0:20:3", {"0", "10", "20"}}},
     " --frequency 13.56M --field-limit 60 --ground land-3ms --bandwidth 9k"
     " --noise-environment rural --month 1 --i-n -6" +
         kPlace,
     true},
    {"months by 4-hour block",
     {"month:1:12:12",
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
     {{"local-hour:0:20:6", {"0", "4", "8", "12", "16", "20"}}},
     " --frequency 1M --field-limit 42 --ground land-3ms --bandwidth 9k"
     " --noise-environment rural" +
         kPlace,
     true},
    {"hours, months descending",
     {"local-hour:23:3:3", {"23", "13", "3"}},
     {{"month:12:2:3", {"12", "7", "2"}}},
     " --frequency 6.78M --field-limit 30 --airborne --bandwidth 9k"
     " --noise-environment quiet-rural" +
         kPlace,
     true},
};

ProcessRun run(const std::string& args) {
  return run_command_line("'" LOOPRANGE_BATCH "' " + args);
}

// The option of the input a --sweep varies: "--ground" of "ground:...".
std::string option_of(const Axis& axis) {
  return " --" + axis.text.substr(0, axis.text.find(':')) + " ";
}

// A record without the sweep's first column (row) and last (error).
std::vector<std::string> without_row_and_error(const CsvRecord& record) {
  if (record.fields.size() < 2) return {};
  return {record.fields.begin() + 1, record.fields.end() - 1};
}

class SweepAgreement : public ::testing::TestWithParam<Case> {};

TEST_P(SweepAgreement, EveryRowIsRangeRunAtItsPoint) {
  const Case& c = GetParam();
  if (c.place &&
      !std::filesystem::exists(LOOPRANGE_P372_TEST_DATA "/COEFF01W.txt"))
    GTEST_SKIP() << "no P.372 files in '" LOOPRANGE_P372_TEST_DATA "'";
  std::string sweep_args = "sweep --format csv --sweep " + c.outer.text;
  for (const Axis& inner : c.inner) sweep_args += " --sweep " + inner.text;
  const ProcessRun sweep = run(sweep_args + c.fixed);
  ASSERT_EQ(sweep.status, 0) << sweep.out;
  const std::vector<CsvRecord> rows = read_csv(sweep.out);

  const std::vector<std::string> no_inner{""};
  const Axis* inner = c.inner.empty() ? nullptr : &c.inner.front();
  std::size_t row = 0;
  for (const std::string& outer_value : c.outer.values) {
    for (const std::string& inner_value : inner ? inner->values : no_inner) {
      std::string range_args =
          "range --format csv" + option_of(c.outer) + outer_value + c.fixed;
      if (inner) range_args += option_of(*inner) + inner_value;
      const ProcessRun range = run(range_args);
      ASSERT_EQ(range.status, 0) << range_args << "\n" << range.out;
      const std::vector<CsvRecord> single = read_csv(range.out);
      ASSERT_EQ(single.size(), 2u) << range_args;
      ++row;
      ASSERT_LT(row, rows.size()) << c.what;
      EXPECT_EQ(rows[row].fields.front(), std::to_string(row)) << c.what;
      EXPECT_EQ(without_row_and_error(rows.front()), single[0].fields)
          << c.what;
      EXPECT_EQ(without_row_and_error(rows[row]), single[1].fields)
          << c.what << ", row " << row << ": " << range_args;
    }
  }
  EXPECT_EQ(rows.size(), row + 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(NamesMonthsHours, SweepAgreement,
                         ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace looprange::studies
