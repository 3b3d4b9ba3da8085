// looprange-batch batch when its scenario file cannot be read as one: the
// message gives the system's reason (missing, permission denied, a folder,
// a read error) or the limit that was hit, never "no header line" for a
// file that was not read, and the status is 2.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/run_folder.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

struct InputCase {
  const char* name;
  std::string setup;  // shell commands run in the folder first
  // The run, in sh: "$B" is looprange-batch, "$AS_OTHER" runs a command as
  // a user other than the file's owner. The error output is kept.
  std::string command;
  std::string errors;  // the whole error output; the status is 2
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

const InputCase kCases[] = {
    {"MissingFile", "", "\"$B\" batch missing.csv",
     "looprange-batch: missing.csv: cannot be read: No such file or "
     "directory\n"},
    {"PermissionDenied", "printf 'frequency\\n' >p.csv && chmod 000 p.csv",
     "$AS_OTHER \"$B\" batch p.csv",
     "looprange-batch: p.csv: cannot be read: Permission denied\n"},
    {"FolderNamed", "mkdir d", "\"$B\" batch d",
     "looprange-batch: d: is a directory, not a scenario file\n"},
    {"FolderOnStandardInput", "mkdir d", "\"$B\" batch - <d",
     "looprange-batch: standard input: is a directory, not a scenario "
     "file\n"},
    {"ReadError", "", "\"$B\" batch /proc/self/mem",
     "looprange-batch: /proc/self/mem: cannot be read: Input/output "
     "error\n"},
    {"EmptyFile", ": >e.csv", "\"$B\" batch e.csv",
     "looprange-batch: e.csv: no header line\n"},
    // An endless line is refused at the limit, not read to its end.
    {"EndlessHeader", "", "\"$B\" batch /dev/zero",
     "looprange-batch: /dev/zero line 1: longer than the limit of 1 MiB "
     "(1048576 bytes)\n"},
    // A path is shown as a value is: control bytes escaped.
    {"PathWithALineBreak", "", "\"$B\" batch \"$(printf 'a\\rb\\n.')\"",
     "looprange-batch: a\\rb\\n.: cannot be read: No such file or "
     "directory\n"},
};

class InputFailure : public ::testing::TestWithParam<InputCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("batch_input_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(InputFailure, GivesTheReason) {
  const InputCase& c = GetParam();
  const fs::path errors = root_ / "errors";
  // The superuser reads any file: permissions are tested as nobody then.
  const std::string as_other =
      ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups"
                       : "";
  const std::string script = "cd '" + (root_ / "run").string() + "' && " +
                             (c.setup.empty() ? "" : c.setup + " && ") + "B='" +
                             LOOPRANGE_BATCH + "' && AS_OTHER='" + as_other +
                             "' && (" + c.command + ") >/dev/null 2>'" +
                             errors.string() + "'";
  const int status = std::system(script.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << script;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(read_file(errors), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace looprange::studies
