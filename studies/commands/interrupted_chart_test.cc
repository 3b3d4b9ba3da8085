// looprange-batch interrupted while it writes a chart: by SIGINT (Ctrl-C),
// SIGTERM, SIGHUP, or SIGPIPE when the chart's reader goes away, it leaves no
// temporary file beside the target and no temporary folder in $TMPDIR, keeps
// the target as it was, and ends as the signal ends a process; a signal it was
// started with ignored stays ignored. Run as a user runs it, from bash with job
// control, so that a job in the background takes SIGINT.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/run_folder.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

// A million points: drawn in about a second, while its temporary file
// stands beside the target.
constexpr const char* kLongChart =
    "chart sweep --sweep frequency:9k:30M:1000:log --sweep "
    "field-limit:0:100:1000 --E1kW 80 --noise 30 --bandwidth 9k --quiet";

// Waits, at most 60 s, until the command holds: `$1` is the run's process.
constexpr const char* kWaitFunction =
    "wait_for() { for i in $(seq 6000); do eval \"$1\" && return 0; "
    "kill -0 $pid 2>/dev/null || return 1; sleep 0.01; done; return 1; }\n";

struct InterruptCase {
  std::string name;
  std::string setup;   // bash lines before the run
  std::string run;     // started in the background: "$B" is looprange-batch
  std::string when;    // the state to wait for before the signal
  std::string signal;  // as kill names it
  int status;          // of `wait`: 128 + the signal when it ended the run
  std::vector<std::string> files;  // the run folder afterwards
};

void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

// The temporary file of a chart beside it, or of a chart for standard
// output in its folder of $TMPDIR.
const std::string kBesideTarget = "ls -A | grep -q '^\\.'";
const std::string kInFolder =
    "ls -A ../tmp/looprange-chart-* 2>/dev/null | grep -q '^\\.'";

std::vector<InterruptCase> cases() {
  std::vector<InterruptCase> all;
  for (const auto& [name, number] :
       {std::pair{"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}}) {
    const std::string signal(name);
    all.push_back(
        {"ChartFileBySIG" + signal,
         "printf old >big.svg",
         std::string("\"$B\" ") + kLongChart + " --output big.svg >/dev/null",
         kBesideTarget,
         signal,
         128 + number,
         {"big.svg: old"}});
    all.push_back({"StandardOutputBySIG" + signal,
                   "",
                   std::string("\"$B\" ") + kLongChart +
                       " --output - --format svg >/dev/null",
                   kInFolder,
                   signal,
                   128 + number,
                   {}});
  }
  // As under nohup: the run goes on, and writes its chart.
  all.push_back(
      {"IgnoredHangupLetsTheChartFinish",
       "printf old >big.svg; trap '' HUP",
       std::string("\"$B\" ") + kLongChart + " --output big.svg >/dev/null",
       kBesideTarget,
       "HUP",
       0,
       {"big.svg: whole SVG"}});
  return all;
}

class InterruptedChart : public ::testing::TestWithParam<InterruptCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("batch_interrupt_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
    fs::create_directories(root_ / "tmp");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(InterruptedChart, LeavesNoTemporaryFileAndEndsAsTheSignalWould) {
  const InterruptCase& c = GetParam();
  const std::string script =
      std::string("set -m\n") + kWaitFunction + "cd '" +
      (root_ / "run").string() + "' || exit 99\nB='" + LOOPRANGE_BATCH +
      "'\nexport TMPDIR='" + (root_ / "tmp").string() + "'\n" + c.setup + "\n" +
      c.run + " 2>../errors &\npid=$!\nwait_for \"" + c.when +
      "\" || { echo 'the state to interrupt never came' >../errors; }\n"
      "kill -" +
      c.signal + " $pid\nwait $pid\necho $? >../status\n";
  std::ofstream(root_ / "script") << script;
  const int status =
      std::system(("bash '" + (root_ / "script").string() + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << script;
  EXPECT_EQ(read_file(root_ / "status"), std::to_string(c.status) + "\n");
  EXPECT_EQ(read_file(root_ / "errors"), "");
  EXPECT_EQ(describe_folder(root_ / "run", FileModes::left_out), c.files);
  EXPECT_EQ(describe_folder(root_ / "tmp", FileModes::left_out),
            std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedChart, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// A reader of the chart that goes away (here after its first byte): SIGPIPE
// ends the run as it would any program, and the chart's folder goes too.
TEST_F(InterruptedChart, ReaderLeavingEndsTheRunWithNothingLeft) {
  const std::string script =
      "cd '" + (root_ / "run").string() + "' || exit 99\nexport TMPDIR='" +
      (root_ / "tmp").string() + "'\n'" + LOOPRANGE_BATCH + "' " + kLongChart +
      " --output - --format svg 2>../errors | head -c 1 >/dev/null\n"
      "echo ${PIPESTATUS[0]} >../status\n";
  std::ofstream(root_ / "script") << script;
  const int status =
      std::system(("bash '" + (root_ / "script").string() + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << script;
  EXPECT_EQ(read_file(root_ / "status"), std::to_string(128 + SIGPIPE) + "\n");
  EXPECT_EQ(read_file(root_ / "errors"), "");
  EXPECT_EQ(describe_folder(root_ / "tmp", FileModes::left_out),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace looprange::studies
