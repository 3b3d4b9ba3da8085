// looprange-batch with its error output on a terminal, which script(1)
// provides: a sweep of some seconds shows its progress line there, ending
// with its final figures, and nothing with --quiet. (Without a terminal
// nothing shows either: the transcripts sweep_csv_progress_* run with the
// error output in a file.)
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

// 100 000 frequencies over a ground take a few seconds: each needs its own
// field curve.
const std::string kLongSweep =
    " sweep --sweep frequency:9k:30M:100000:log --field-limit 42 --distance 10"
    " --ground medium-dry-ground --noise-environment rural --bandwidth 9k"
    " --format csv --columns row";

class ProgressOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v script >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "script (bsdutils) is not installed";
    if (std::system("script -qec true /dev/null </dev/null >/dev/null 2>&1") !=
        0)
      GTEST_SKIP() << "script finds no terminal to run in";
    shown_ = fs::temp_directory_path() /
             ("batch_progress_test_" + std::to_string(::getpid()));
  }
  void TearDown() override { fs::remove(shown_); }

  // What the terminal shows of the run of looprange-batch ARGS with its
  // rows in /dev/null.
  std::string shown(const std::string& args) {
    const std::string command =
        "script -qec \"'" + std::string(LOOPRANGE_BATCH) + "'" + args +
        " >/dev/null\" /dev/null </dev/null >'" + shown_.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(shown_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ADD_FAILURE() << command << ": " << text.str();
      return {};
    }
    return text.str();
  }

  fs::path shown_;
};

TEST_F(ProgressOnATerminal, ShownUnlessQuiet) {
  const std::string progress = shown(kLongSweep);
  // Redrawn in place while it runs, the final figures at the end on a line
  // of their own (the terminal turns the newline into CR LF).
  EXPECT_NE(progress.find(" of 100000 rows ("), std::string::npos) << progress;
  EXPECT_NE(progress.find(" left\r"), std::string::npos) << progress;
  EXPECT_NE(progress.find("\r100000 rows in "), std::string::npos) << progress;
  EXPECT_TRUE(progress.ends_with("\r\n")) << progress;

  EXPECT_EQ(shown(kLongSweep + " --quiet"), "");
}

}  // namespace
}  // namespace looprange::studies
