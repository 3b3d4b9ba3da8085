// Reading coefficient files: the layout of the arrays, and the reasons for
// every way a directory or file can be unusable. The files here are small
// fixtures the tests write themselves.
#include "propagation/p372_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "propagation/p372_coefficients.h"

namespace looprange {
namespace {

// An array as a coefficient file writes it: header line, then `count`
// numbers five to a line, the i-th being first + i * step.
std::string array_text(const std::string& header, int count, double first,
                       double step) {
  std::string text = header + "\n";
  for (int i = 0; i < count; ++i)
    text +=
        "  " + std::to_string(first + i * step) + ((i % 5 == 4) ? "\n" : "");
  return text + "\n";
}

// A well-formed file: a title line, the four arrays among others, each
// within its bound. The steps are powers of two, so the numbers as written
// are exact. Lines: the title 1, if2 2-5, fakp 6-563 (its header 6, its
// 100th number on line 27), fakabp 564-567, dud 568-629, fam 630-664.
std::string valid_file() {
  return "month =  1 ITU Ionospheric coefficients\n" +
         array_text("if2(10)", 10, 0.0, 1.0) +
         array_text("fakp(29,16,6)", 29 * 16 * 6, 0.0, 1.0 / 32) +
         array_text("fakabp(2,6)", 12, 10.0, 1.0) +
         array_text("dud(5,12,5)", 300, -20.0, 0.125) +
         array_text("fam(14,12)", 168, 30.0, 0.125) +
         array_text("sys1(9,16,6)", 864, -1.0, 1.0);
}

// `text` with the first `from` after the first `after` replaced by `to`.
std::string replaced(std::string text, const std::string& from,
                     const std::string& to, const std::string& after = "") {
  const std::size_t at = text.find(from, text.find(after));
  text.replace(at, from.size(), to);
  return text;
}

TEST(P372Coefficients, ReadsArraysFirstIndexFastest) {
  // Blanks around a header, CR LF line ends, a '+' sign and exponents as the
  // ITU writes them are all read.
  std::string text = replaced(valid_file(), "fam(14,12)\n", " fam(14,12)\r\n");
  text = replaced(text, "  30.000000", " +0.30000000E+02", "fam(");
  const P372Coefficients co = parse_p372_coefficients(text, "COEFF01W.txt");
  EXPECT_EQ(co.file, "COEFF01W.txt");
  ASSERT_EQ(co.fakp.size(), 2784u);
  ASSERT_EQ(co.fakabp.size(), 12u);
  ASSERT_EQ(co.dud.size(), 300u);
  ASSERT_EQ(co.fam.size(), 168u);
  EXPECT_EQ(co.fakp_at(3, 2, 1), (3 + 29 * 2 + 29 * 16 * 1) / 32.0);
  EXPECT_EQ(co.fakp_at(28, 15, 5), 2783 / 32.0);
  EXPECT_EQ(co.fakabp_at(1, 4), 10 + 1 + 2 * 4);
  EXPECT_EQ(co.dud_at(4, 11, 1), -20 + (4 + 5 * 11 + 60) * 0.125);
  EXPECT_EQ(co.fam_at(0, 0), 30);
  EXPECT_EQ(co.fam_at(13, 11), 30 + 167 * 0.125);
}

// Numbers at the bounds of their arrays are taken.
TEST(P372Coefficients, TakesNumbersUpToTheBoundOfTheirArray) {
  struct Case {
    const char* header;
    const char* from;  // the array's second number
    const char* to;
    std::vector<double> P372Coefficients::*array;
    double read;
  };
  const Case cases[] = {
      {"fakp(", "  0.031250", " -100", &P372Coefficients::fakp, -100.0},
      {"fakp(", "  0.031250", " 1.0E+02", &P372Coefficients::fakp, 100.0},
      {"fakabp(", "  11.000000", " 200", &P372Coefficients::fakabp, 200.0},
      {"dud(", "  -19.875000", " -40", &P372Coefficients::dud, -40.0},
      {"fam(", "  30.125000", " 60", &P372Coefficients::fam, 60.0},
  };
  for (const Case& c : cases) {
    const P372Coefficients co = parse_p372_coefficients(
        replaced(valid_file(), c.from, c.to, c.header), "COEFF01W.txt");
    EXPECT_EQ((co.*c.array)[1], c.read) << c.header << c.to;
  }
}

TEST(P372Coefficients, RefusesFilesThatAreNotWhatTheySay) {
  const std::string good = valid_file();
  const std::string before_fam = good.substr(0, good.find("fam(14,12)"));
  std::string fam_numbers;
  for (int i = 0; i < 167; ++i) fam_numbers += " 1.5";
  // A line of fakp written twice, as a bad copy would.
  const std::size_t line_7 = good.find('\n', good.find("fakp(")) + 1;
  const std::string fakp_line =
      good.substr(line_7, good.find('\n', line_7) + 1 - line_7);
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"", "COEFF07W.txt: no array fakp(29,16,6)"},
      {replaced(good, "fakabp(2,6)", "fakabp(2,7)"),
       "COEFF07W.txt: no array fakabp(2,6)"},
      {replaced(good, "dud(5,12,5)\n", "dud (5,12,5)\n"),
       "COEFF07W.txt: no array dud(5,12,5)"},
      {good + "fakabp(2,6)\n 1 2 3 4 5 6 7 8 9 10 11 12\n",
       "COEFF07W.txt line 839: a second array fakabp(2,6)"},
      // The count of numbers from the header to the next, not the first so
      // many found.
      {before_fam + "fam(14,12)\n 1.0 2.0\n 3.0\n\n",
       "COEFF07W.txt line 632: fam(14,12) ends after 3 of its 168 numbers"},
      {replaced(good, "  17.375000", "\nfam(14,12)\n", "dud("),
       "COEFF07W.txt line 628: dud(5,12,5) ends after 299 of its 300 "
       "numbers"},
      {replaced(good, fakp_line, fakp_line + fakp_line),
       "COEFF07W.txt line 563: fakp(29,16,6) has more than its 2784 "
       "numbers"},
      {replaced(good, "  13.000000", "  13.000000 14", "fakabp("),
       "COEFF07W.txt line 567: fakabp(2,6) has more than its 12 numbers"},
      // A file cut inside its last number, or after it but before its line
      // ends.
      {before_fam + "fam(14,12)\n" + fam_numbers + " -0.15",
       "COEFF07W.txt line 631: fam(14,12): the file ends inside '-0.15', "
       "with no line end after it: is it cut short?"},
      {before_fam + "fam(14,12)\n" + fam_numbers + " -0.15549288E+01",
       "COEFF07W.txt line 631: fam(14,12): the file ends inside "
       "'-0.15549288E+01', with no line end after it: is it cut short?"},
      {replaced(good, "  13.000000", " 0.1E+0x", "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): '0.1E+0x' is not a number"},
      {replaced(good, "  13.000000", " +-13", "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): '+-13' is not a number"},
      {replaced(good, "  13.000000", " nan", "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): 'nan' is not a number"},
      {replaced(good, "  13.000000", " 1e999", "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): '1e999' is not a number"},
      // a binary or overlong word is quoted short and printable
      {replaced(good, "  13.000000", " \x01\x7f" + std::string(40, '9'),
                "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): "
       "'??9999999999999999999999...' is not a number"},
      // Finite, but beyond what the array can hold.
      {replaced(good, "  3.125000", " 1e99", "fakp("),
       "COEFF07W.txt line 27: fakp(29,16,6): '1e99' is outside -100 to 100, "
       "the bound of this array"},
      {replaced(good, "  3.125000", " -100.01", "fakp("),
       "COEFF07W.txt line 27: fakp(29,16,6): '-100.01' is outside -100 to "
       "100, the bound of this array"},
      {replaced(good, "  13.000000", " 0.20001E+03", "fakabp("),
       "COEFF07W.txt line 565: fakabp(2,6): '0.20001E+03' is outside -200 "
       "to 200, the bound of this array"},
      {replaced(good, "  -19.875000", " 40.5", "dud("),
       "COEFF07W.txt line 569: dud(5,12,5): '40.5' is outside -40 to 40, "
       "the bound of this array"},
      {replaced(good, "  30.125000", " -61", "fam("),
       "COEFF07W.txt line 631: fam(14,12): '-61' is outside -60 to 60, the "
       "bound of this array"},
  };
  for (const Case& c : cases) {
    try {
      parse_p372_coefficients(c.text, "COEFF07W.txt");
      ADD_FAILURE() << "accepted; expected: " << c.reason;
    } catch (const P372DataError& e) {
      EXPECT_EQ(e.path, "COEFF07W.txt");
      EXPECT_EQ(e.path + e.problem, c.reason);
    }
  }
}

namespace fs = std::filesystem;

class P372DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("p372_data_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A folder without search permission is not removed otherwise.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir_, ec))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add,
                      ec);
    fs::remove_all(dir_);
  }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

std::string reason_for(P372Data& data, int month) {
  try {
    data.month(month);
  } catch (const P372DataError& e) {
    return e.path + e.problem;
  }
  return "(accepted)";
}

// reason_for() as the user nobody, whom permissions bind, when this runs as
// the superuser, whom they do not; nullopt when it cannot change user.
std::optional<std::string> reason_as_other(const fs::path& folder, int month) {
  if (::geteuid() != 0) {
    P372Data data(folder);
    return reason_for(data, month);
  }
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    P372Data data(folder);
    const std::string reason = reason_for(data, month);
    const ssize_t written = ::write(pipe_ends[1], reason.data(), reason.size());
    ::_exit(written == static_cast<ssize_t>(reason.size()) ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  std::string reason;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    reason.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return reason;
}

// Every way a folder or file can be unusable names it and says why: the
// system's reason where the system refused, before a byte is read where the
// file is too large or no regular file.
TEST_F(P372DataTest, NamesTheFolderOrFileAndTheReason) {
  struct Case {
    const char* name;
    void (*setup)(const fs::path& dir);
    const char* folder;  // under the test's folder; "" for itself
    int month;
    const char* reason;  // after the folder's path
    bool as_other = false;
  };
  const Case cases[] = {
      {"missing folder", [](const fs::path&) {}, "nowhere", 1,
       "/nowhere: cannot be read as the folder of the P.372 coefficient "
       "files: No such file or directory"},
      {"a file for a folder",
       [](const fs::path& d) { std::ofstream(d / "f") << "x"; }, "f", 1,
       "/f: cannot be read as the folder of the P.372 coefficient files: Not "
       "a directory"},
      {"a folder that is a link loop",
       [](const fs::path& d) { fs::create_symlink("loop", d / "loop"); },
       "loop", 1,
       "/loop: cannot be read as the folder of the P.372 coefficient files: "
       "Too many levels of symbolic links"},
      {"missing file", [](const fs::path&) {}, "", 3,
       "/COEFF03W.txt: cannot be read: No such file or directory"},
      {"a file that is a link loop",
       [](const fs::path& d) {
         fs::create_symlink("COEFF04W.txt", d / "COEFF04W.txt");
       },
       "", 4,
       "/COEFF04W.txt: cannot be read: Too many levels of symbolic links"},
      {"a folder for a file",
       [](const fs::path& d) { fs::create_directory(d / "COEFF11W.txt"); }, "",
       11, "/COEFF11W.txt: is not a regular file"},
      // Opened without waiting for a writer.
      {"a FIFO",
       [](const fs::path& d) {
         ASSERT_EQ(::mkfifo((d / "COEFF05W.txt").c_str(), 0600), 0);
       },
       "", 5, "/COEFF05W.txt: is not a regular file"},
      {"an endless device",
       [](const fs::path& d) {
         fs::create_symlink("/dev/zero", d / "COEFF06W.txt");
       },
       "", 6, "/COEFF06W.txt: is not a regular file"},
      // Regular files the system fails to read.
      {"a read error",
       [](const fs::path& d) {
         fs::create_symlink("/proc/self/mem", d / "COEFF01W.txt");
       },
       "", 1, "/COEFF01W.txt: cannot be read: Input/output error"},
      {"a file of /proc larger than the bound",
       [](const fs::path& d) {
         fs::create_symlink("/proc/self/pagemap", d / "COEFF02W.txt");
       },
       "", 2,
       "/COEFF02W.txt: larger than 4194304 bytes, the most a P.372 "
       "coefficient file may hold"},
      // A sparse file of a gigabyte is refused before it is read.
      {"a file of 1 GB",
       [](const fs::path& d) {
         std::ofstream(d / "COEFF07W.txt") << "";
         fs::resize_file(d / "COEFF07W.txt", 1ull << 30);
       },
       "", 7,
       "/COEFF07W.txt: larger than 4194304 bytes, the most a P.372 "
       "coefficient file may hold"},
      {"one byte past the bound",
       [](const fs::path& d) {
         std::ofstream(d / "COEFF08W.txt") << "";
         fs::resize_file(d / "COEFF08W.txt", kMostP372FileBytes + 1);
       },
       "", 8,
       "/COEFF08W.txt: larger than 4194304 bytes, the most a P.372 "
       "coefficient file may hold"},
      // At the bound it is read, and what it holds judged.
      {"at the bound",
       [](const fs::path& d) {
         std::ofstream(d / "COEFF09W.txt") << "";
         fs::resize_file(d / "COEFF09W.txt", kMostP372FileBytes);
       },
       "", 9, "/COEFF09W.txt: no array fakp(29,16,6)"},
      {"a file without read permission",
       [](const fs::path& d) {
         std::ofstream(d / "COEFF10W.txt") << "fakp(29,16,6)\n";
         fs::permissions(d / "COEFF10W.txt", fs::perms::none);
       },
       "", 10, "/COEFF10W.txt: cannot be read: Permission denied", true},
      {"a folder without search permission",
       [](const fs::path& d) {
         fs::create_directory(d / "closed");
         std::ofstream(d / "closed" / "COEFF12W.txt") << "fakp(29,16,6)\n";
         fs::permissions(d / "closed", fs::perms::owner_read |
                                           fs::perms::owner_write |
                                           fs::perms::others_read);
       },
       "closed", 12, "/closed/COEFF12W.txt: cannot be read: Permission denied",
       true},
  };
  // The test's folder is the superuser's: nobody must be able to reach it.
  fs::permissions(dir_, fs::perms::others_exec | fs::perms::others_read,
                  fs::perm_options::add);
  for (const Case& c : cases) {
    c.setup(dir_);
    const fs::path folder = *c.folder ? dir_ / c.folder : dir_;
    std::optional<std::string> reason;
    if (c.as_other) {
      reason = reason_as_other(folder, c.month);
      if (!reason) {
        ADD_FAILURE() << c.name << ": could not run as another user";
        continue;
      }
    } else {
      P372Data data(folder);
      reason = reason_for(data, c.month);
    }
    EXPECT_EQ(*reason, dir_.string() + c.reason) << c.name;
  }
}

TEST_F(P372DataTest, ReadsAFileWhoseSizeTheSystemDoesNotKnow) {
  // /proc files say their size is 0: they are read to their end all the
  // same, which here comes before the arrays.
  fs::create_symlink("/proc/self/status", dir_ / "COEFF01W.txt");
  P372Data data(dir_);
  EXPECT_EQ(reason_for(data, 1),
            (dir_ / "COEFF01W.txt").string() + ": no array fakp(29,16,6)");
}

TEST_F(P372DataTest, ReadsEachMonthOnceAndKeepsIt) {
  write("COEFF01W.txt", valid_file());
  write("COEFF06W.txt",
        replaced(valid_file(), "  10.000000", " 6.5", "fakabp("));
  P372Data data(dir_);
  const P372Coefficients& january = data.month(1);
  EXPECT_EQ(january.file, (dir_ / "COEFF01W.txt").string());
  EXPECT_EQ(january.fakabp_at(0, 0), 10.0);
  EXPECT_EQ(data.month(6).fakabp_at(0, 0), 6.5);
  // Later calls do not read the file again.
  std::filesystem::remove(dir_ / "COEFF01W.txt");
  EXPECT_EQ(&data.month(1), &january);
  EXPECT_EQ(p372_file_name(1), "COEFF01W.txt");
  EXPECT_EQ(p372_file_name(12), "COEFF12W.txt");
}

}  // namespace
}  // namespace looprange
