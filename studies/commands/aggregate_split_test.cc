// A study of aggregate split into runs of parts, as machines of a batch
// system would run it: parts that write their --state-out, merged by
// --merge (in any order, in one go or a merge of merges, whatever the
// parts' output format), give the output of one run of all byte for byte;
// parts that leave a gap or overlap are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/process_run.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

struct SplitCase {
  const char* name;
  std::string study;   // the options of the study
  std::string format;  // of the whole and the merge; the parts write another
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

const std::string kTown =
    " --frequency 170k --field-limit 42 --E1kW 80 --service-level 20"
    " --bandwidth 9k --density 300 --activity 0.2 --r-min 10 --r-max 2k";

const SplitCase kCases[] = {
    {"TownSearchedJson", kTown + " --max-probability 0.05", "json"},
    {"TownText", kTown, "text"},
    {"SeaCurveCsvSeed",
     " --frequency 1M --field-limit 30 --ground sea-average-salinity"
     " --bandwidth 9k --service-level 10 --density 2 --r-max 20k --seed 9",
     "csv"},
    {"Listed",
     " --frequency 170k --field-limit 42 --E1kW 80 --service-level 20"
     " --bandwidth 9k --positions p.csv --activity 0.3",
     "jsonl"},
};

class AggregateSplit : public testing::TestWithParam<SplitCase> {
 protected:
  void SetUp() override {
    char name[] = "/tmp/aggregate_split_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    const std::string positions = "distance\n12\n40\n85\n300\n1200\n";
    ASSERT_EQ(run("printf '" + positions + "' > p.csv").status, 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProcessRun run(const std::string& command) const {
    return run_command_line("cd '" + dir_.string() + "' && B='" +
                            LOOPRANGE_BATCH + "' && " + command + " 2>&1");
  }
  // A run in the case's format, or in another one for a part.
  ProcessRun aggregate(const std::string& options, bool part = false) const {
    const std::string& format = GetParam().format;
    return run("\"$B\" aggregate --quiet" + GetParam().study + options +
               " --format " +
               (!part             ? format
                : format == "csv" ? "json"
                                  : "csv"));
  }

  fs::path dir_;
};

TEST_P(AggregateSplit, PartsMergedAreTheRunOfAll) {
  const ProcessRun all = aggregate(" --trials 2500");
  ASSERT_EQ(all.status, 0) << all.out;
  // The parts in another format than the whole: only the state counts.
  for (const char* part :
       {" --trials 900 --state-out a.state",
        " --trials-from 900 --trials 1"
        " --state-out b.state",
        " --trials-from 901 --trials 1599 --state-out c.state"}) {
    const ProcessRun r = aggregate(part, true);
    ASSERT_EQ(r.status, 0) << part << ": " << r.out;
  }
  const ProcessRun merged =
      aggregate(" --merge c.state --merge a.state --merge b.state");
  EXPECT_EQ(merged.status, 0);
  EXPECT_EQ(merged.out, all.out);
  // A merge of merges, its state written on the way.
  const ProcessRun ab =
      aggregate(" --merge a.state --merge b.state --state-out ab.state", true);
  ASSERT_EQ(ab.status, 0) << ab.out;
  const ProcessRun again = aggregate(" --merge ab.state --merge c.state");
  EXPECT_EQ(again.out, all.out);
  // The state of a merge is that of one run of the same trials, byte for
  // byte.
  EXPECT_EQ(aggregate(" --trials 901 --state-out whole_ab.state", true).status,
            0);
  const ProcessRun same =
      run("cmp ab.state whole_ab.state && grep -c "
          "'^trials 901$' ab.state");
  EXPECT_EQ(same.out, "1\n");
  // Parts that leave trials out, or hold some twice, are refused.
  const struct {
    std::string merge, message;
  } refused[] = {
      {" --merge c.state --merge a.state",
       "looprange-batch: --merge: no state holds trial 900, between a.state "
       "and c.state\n"},
      {" --merge ab.state --merge b.state --merge c.state",
       "looprange-batch: --merge: b.state: holds trial 900, which ab.state "
       "holds too\n"},
  };
  for (const auto& r : refused) {
    const ProcessRun run = aggregate(r.merge);
    EXPECT_EQ(run.status, 2) << r.merge;
    EXPECT_EQ(run.out, r.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Studies, AggregateSplit, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace looprange::studies
