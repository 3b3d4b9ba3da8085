// looprange-batch when a month's ITU-R P.372 coefficient file cannot be
// read: every command that reads one gives the system's reason and the
// file's name with status 2, and `batch` writes the rows of the other
// months, computed before and after, with an error row for the month's.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/p372_test_file.h"
#include "tests/run_folder.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

struct FileCase {
  const char* name;
  // The run, in sh, in a folder whose d/ holds January's file and a link
  // from February's to a file whose reads fail; "$B" is looprange-batch.
  std::string command;
  std::string output;
  std::string errors;  // the whole error output; the status is 2
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

const std::string kPlace =
    " --latitude 50 --longitude 8 --month 2 --local-hour 22 --p372-data d";
const std::string kScenario =
    " --field-limit 40 --E1kW 80 --bandwidth 9k --noise-environment rural";
const std::string kReadError =
    "looprange-batch: d/COEFF02W.txt: cannot be read: Input/output error\n";

const FileCase kCases[] = {
    {"Noise", "\"$B\" noise --frequency 1M --noise-environment rural" + kPlace,
     "", kReadError},
    {"Range", "\"$B\" range --frequency 1M" + kScenario + kPlace, "",
     kReadError},
    {"Sweep",
     "\"$B\" sweep --sweep frequency:1M:2M:2" + kScenario + kPlace +
         " --format csv",
     "", kReadError},
    // No chart is left; ls shows what is.
    {"NoiseMap",
     "\"$B\" chart noise-map --month 2 --local-hour 22 --p372-data d "
     "--output m.png; s=$?; ls; exit $s",
     "d\n", kReadError},
    {"NoiseChart",
     "\"$B\" chart noise --noise-environment rural" + kPlace +
         " --output m.png; s=$?; ls; exit $s",
     "d\n", kReadError},
    {"BatchWritesTheOtherRows",
     "printf 'frequency,field-limit,E1kW,bandwidth,noise-environment,"
     "latitude,longitude,month,local-hour\\n"
     "1M,40,80,9k,rural,50,8,1,22\\n1M,40,80,9k,rural,50,8,2,22\\n"
     "1M,40,80,9k,rural,50,8,1,10\\n' |"
     " \"$B\" batch - --p372-data d --format csv --columns E_noise",
     "row,E_noise,error\n"
     "2,6.2301390987386185,\n"
     "3,,d/COEFF02W.txt: cannot be read: Input/output error\n"
     "4,6.2301390987386185,\n",
     "looprange-batch: standard input row 3: d/COEFF02W.txt: cannot be "
     "read: Input/output error\n"},
};

class P372FileFailure : public ::testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("batch_p372_file_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "run" / "d");
    std::ofstream(root_ / "run" / "d" / "COEFF01W.txt") << flat_p372_file(50);
    fs::create_symlink("/proc/self/mem", root_ / "run" / "d" / "COEFF02W.txt");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(P372FileFailure, GivesTheReasonAndKeepsTheRows) {
  const FileCase& c = GetParam();
  const fs::path output = root_ / "output", errors = root_ / "errors";
  const std::string script = "cd '" + (root_ / "run").string() + "' && B='" +
                             LOOPRANGE_BATCH + "' && (" + c.command + ") >'" +
                             output.string() + "' 2>'" + errors.string() + "'";
  const int status = std::system(script.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << script;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(read_file(output), c.output);
  EXPECT_EQ(read_file(errors), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, P372FileFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace looprange::studies
