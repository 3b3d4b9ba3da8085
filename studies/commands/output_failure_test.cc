// looprange-batch when its output cannot go where it should: a chart file
// on a full device or over the file size limit, rows over that limit, a chart
// the layout refuses over an existing file, a chart for standard output that
// cannot be written or drawn, a help text to a full device, closed standard
// streams. Each run must say what failed, exit with the documented status, and
// leave every file it did not finish as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/run_folder.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

struct OutputCase {
  const char* name;
  std::string setup;  // shell commands run in the folder first
  // The run, in sh: "$B" is looprange-batch; standard output goes to
  // /dev/null and the error output is kept, unless the command redirects.
  std::string command;
  int status;
  std::string errors;  // the whole error output
  std::vector<std::string>
      files;  // the folder afterwards (see describe_folder)
};

// Needs the address space a sanitizer reserves for itself: skipped in a
// sanitized build.
constexpr const char* kOutOfMemoryCase = "ChartOutOfMemory";

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

const OutputCase kCases[] = {
    {"ChartToFullDevice",
     "ln -s /dev/full x.svg",
     "\"$B\" chart noise --output x.svg",
     1,
     "looprange-batch: cannot write x.svg: No space left on device\n",
     {"x.svg -> /dev/full"}},
    // Past the file size limit a write fails with its reason, rather than
    // SIGXFSZ ending the run: a chart, and rows streamed to a file.
    {"ChartOverFileSizeLimit",
     "printf old >lim.svg",
     "ulimit -f 20; \"$B\" chart noise --output lim.svg",
     1,
     "looprange-batch: cannot write lim.svg: File too large\n",
     {"lim.svg: old"}},
    {"RowsOverFileSizeLimit",
     "",
     "ulimit -f 1; \"$B\" sweep --sweep frequency:9k:30M:2000:log "
     "--field-limit 42 --E1kW 80 --noise 30 --bandwidth 9k --format csv "
     ">rows.csv",
     1,
     "looprange-batch: cannot write the output: File too large\n",
     {"rows.csv: 512 bytes"}},  // sh counts the limit in 512-byte blocks
    // A report is written beside its place and renamed into it: one that
    // cannot be finished leaves what was there. Its chart is drawn in a
    // temporary file first, and a chart that cannot be written fails the
    // run rather than leaving a report without it.
    // 300 rows make a report of some 250 kB, its chart some 100 kB: the
    // limit of 160 kB lets the chart through and stops the report.
    {"ReportOverFileSizeLimit",
     "printf old >r.html",
     "ulimit -f 320; \"$B\" sweep --sweep frequency:1M:10M:300 "
     "--field-limit 42 --ground land-3ms --noise 10 --bandwidth 9k "
     "--report r.html",
     1,
     "looprange-batch: cannot write the report r.html: File too large\n",
     {"r.html: old"}},
    // (The chart's temporary folder has a name of its own each run.)
    {"ReportChartOverFileSizeLimit",
     "printf old >r.html",
     "ulimit -f 20; TMPDIR=\"$PWD\" \"$B\" range --frequency 13.56M "
     "--field-limit 42 --ground land-3ms --noise 10 --bandwidth 9k "
     "--report r.html 2>../said; s=$?; "
     "sed \"s|$PWD/looprange-chart-[^/]*|TMPDIR/chart-folder|\" ../said >&2; "
     "exit $s",
     1,
     "looprange-batch: cannot write TMPDIR/chart-folder/chart.svg: File too "
     "large\n",
     {"r.html: old"}},
    {"ChartInMissingFolder",
     "",
     "\"$B\" chart noise --output missing/x.svg",
     1,
     "looprange-batch: cannot write missing/x.svg: No such file or "
     "directory\n",
     {}},
    {"LayoutRefusalOverExistingChart",
     "printf old >p.svg",
     "\"$B\" chart groundwave --output p.svg --width 200",
     2,
     "looprange-batch: the legend is too wide for the chart: make it at "
     "least 1170 pixels wide\n",
     {"p.svg: old"}},
    {"ChartReplacesTheFileALinkLeadsTo",
     "printf old >real.svg; chmod 640 real.svg; ln -s real.svg link.svg",
     "\"$B\" chart noise --output link.svg",
     0,
     "",
     {"link.svg -> real.svg", "real.svg: whole SVG, mode 640"}},
    {"HelpToFullDevice",
     "",
     "\"$B\" --help >/dev/full",
     1,
     "looprange-batch: cannot write the output: No space left on device\n",
     {}},
    {"VersionToFullDevice",
     "",
     "\"$B\" --version >/dev/full",
     1,
     "looprange-batch: cannot write the output: No space left on device\n",
     {}},
    {"SubcommandHelpToFullDevice",
     "",
     "\"$B\" range --help >/dev/full",
     1,
     "looprange-batch: cannot write the output: No space left on device\n",
     {}},
    // With standard output closed, the chart must not take its descriptor
    // and receive the "wrote" line.
    {"ChartWithStandardOutputClosed",
     "",
     "\"$B\" chart noise --output c.svg >&-",
     0,
     "",
     {"c.svg: whole SVG, mode 644"}},
    // With the error output closed, the message must not land in the
    // chart, nor a chart be left half-written.
    {"ChartFailureWithErrorOutputClosed",
     "printf old >p.svg",
     "\"$B\" chart groundwave --output p.svg --width 200 2>&-",
     2,
     "",
     {"p.svg: old"}},
    // A chart for standard output is drawn in a temporary folder ($TMPDIR,
    // here the run's own), which is gone afterwards whatever happened.
    {"ChartToStandardOutputOnFullDevice",
     "",
     "TMPDIR=\"$PWD\" \"$B\" chart noise --output - --format svg >/dev/full",
     1,
     "looprange-batch: cannot write the output: No space left on device\n",
     {}},
    {"LayoutRefusalPutsNothingOnStandardOutput",
     "",
     "TMPDIR=\"$PWD\" \"$B\" chart groundwave --output - --format png "
     "--width 200 >out",
     2,
     "looprange-batch: the legend is too wide for the chart: make it at "
     "least 1170 pixels wide\n",
     {"out: 0 bytes"}},
    {"ChartToStandardOutputWithoutTemporaryFolder",
     "",
     "TMPDIR=missing \"$B\" chart noise --output - --format png",
     1,
     "looprange-batch: cannot make a temporary folder for the chart in "
     "missing: No such file or directory\n",
     {}},
    // /dev/stdout into a pipe leads through /proc to the pipe itself: the
    // chart is written there, and nothing after it.
    {"ChartToDevStdoutIntoAPipe",
     "",
     "\"$B\" chart noise --output /dev/stdout --format svg | cat >out",
     0,
     "",
     {"out: whole SVG, mode 644"}},
    // PLplot ends the process where it finds no driver (here an empty
    // driver folder): its message is the tool's, and neither the chart's
    // temporary folder nor a half-made chart is left.
    {"PlplotEndingTheRunLeavesNoTemporaryFolder",
     "mkdir -p ../drivers",
     "TMPDIR=\"$PWD\" PLPLOT_DRV_DIR=\"$PWD/../drivers\" \"$B\" chart noise "
     "--output - --format svg",
     1,
     "looprange-batch: PLplot stopped: No device drivers found - please check "
     "the environment variable PLPLOT_DRV_DIR; no chart was written\n",
     {}},
    {"PlplotEndingTheRunKeepsTheOldChart",
     "mkdir -p ../drivers; printf old >p.svg",
     "PLPLOT_DRV_DIR=\"$PWD/../drivers\" \"$B\" chart noise --output p.svg",
     1,
     "looprange-batch: PLplot stopped: No device drivers found - please check "
     "the environment variable PLPLOT_DRV_DIR; no chart was written\n",
     {"p.svg: old"}},
    // PLplot lists its drivers in a file in $TMPDIR first: a folder that
    // takes no file of 4 KiB (here under a file size limit) is said before
    // PLplot, which would find no driver, is started.
    {"NoRoomForPlplotsDriverList",
     "",
     "ulimit -f 2; TMPDIR=. \"$B\" chart noise --output - --format svg",
     1,
     "looprange-batch: PLplot cannot list its drivers in the temporary folder "
     ".: File too large (free some space there, or set TMPDIR to another "
     "folder)\n",
     {}},
    // A million points in 60 MB of address space: the memory runs out while
    // the chart is computed, which is said, not an abort.
    {kOutOfMemoryCase,
     "printf old >m.svg",
     "ulimit -v 60000; \"$B\" chart sweep --sweep frequency:9k:30M:999999 "
     "--field-limit 42 --E1kW 80 --noise 30 --bandwidth 9k --output m.svg",
     3,
     "looprange-batch: out of memory while running chart sweep; results "
     "written before this stand\n",
     {"m.svg: old"}},
};

class OutputFailure : public ::testing::TestWithParam<OutputCase> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("batch_output_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(OutputFailure, SaysWhatFailedAndKeepsOldFiles) {
  const OutputCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
  if (std::string(c.name) == kOutOfMemoryCase)
    GTEST_SKIP() << "a sanitized build needs more address space";
#endif
  const fs::path errors = root_ / "errors";
  const std::string script = "cd '" + (root_ / "run").string() + "' && " +
                             (c.setup.empty() ? "" : c.setup + " && ") + "B='" +
                             LOOPRANGE_BATCH + "' && umask 022 && (" +
                             c.command + ") </dev/null >/dev/null 2>'" +
                             errors.string() + "'";
  const int status = std::system(script.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << script;
  EXPECT_EQ(WEXITSTATUS(status), c.status);
  EXPECT_EQ(read_file(errors), c.errors);
  EXPECT_EQ(describe_folder(root_ / "run", FileModes::shown), c.files);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFailure, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A $TMPDIR on a full disk: a tmpfs of 16 KiB, filled, mounted in a mount
// namespace of the run's own (which vanishes with it), where the system
// lets a user make one. PLplot would list no driver there and end the
// process; the chart to standard output and the chart to a file are both
// refused with the reason instead, and nothing is left in either folder.
TEST_F(OutputFailure, FullTemporaryFolderIsSaidBeforePlplotStarts) {
  if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") !=
      0)
    GTEST_SKIP() << "no mount namespace for a small tmpfs here";
  // The script quotes the paths in single quotes.
  ASSERT_EQ(std::string(LOOPRANGE_BATCH).find('\''), std::string::npos);
  const fs::path tmp = root_ / "tmp";
  fs::create_directories(tmp);
  for (const char* output : {"--output - --format svg", "--output x.svg"}) {
    // In the namespace: $0 the folder to mount on, $1 the run folder.
    const std::string inside =
        "mount -t tmpfs -o size=16k tmpfs \"$0\" || exit 99; "
        "head -c 65536 /dev/zero >\"$0/fill\" 2>/dev/null; "
        "cd \"$1\" && TMPDIR=\"$0\" '" +
        std::string(LOOPRANGE_BATCH) + "' chart noise " + output +
        " >/dev/null 2>../errors; echo $? >../status; ls -A \"$0\" "
        ">../tmp_files";
    const std::string script =
        "unshare --user --map-root-user --mount sh -c '" + inside + "' '" +
        tmp.string() + "' '" + (root_ / "run").string() + "' </dev/null";
    const int status = std::system(script.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
    EXPECT_EQ(read_file(root_ / "status"), "1\n") << output;
    EXPECT_EQ(read_file(root_ / "errors"),
              "looprange-batch: PLplot cannot list its drivers in the "
              "temporary folder " +
                  tmp.string() +
                  ": No space left on device (free some space there, or set "
                  "TMPDIR to another folder)\n")
        << output;
    EXPECT_EQ(read_file(root_ / "tmp_files"), "fill\n") << output;
    EXPECT_EQ(describe_folder(root_ / "run", FileModes::shown),
              std::vector<std::string>{})
        << output;
  }
}

}  // namespace
}  // namespace looprange::studies
