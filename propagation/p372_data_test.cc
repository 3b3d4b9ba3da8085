// Reading coefficient files: the layout of the arrays, and the reasons for
// every way a directory or file can be unusable. The files here are small
// fixtures the tests write themselves.
#include "propagation/p372_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "propagation/p372_coefficients.h"

namespace looprange {
namespace {

// An array as a coefficient file writes it: header line, then `count`
// numbers five to a line, the i-th being first + i.
std::string array_text(const std::string& header, int count, double first) {
  std::string text = header + "\n";
  for (int i = 0; i < count; ++i)
    text += "  " + std::to_string(first + i) + ((i % 5 == 4) ? "\n" : "");
  return text + "\n";
}

// A well-formed file: a title line, the four arrays among others.
std::string valid_file() {
  return "month =  1 ITU Ionospheric coefficients\n" +
         array_text("if2(10)", 10, 0.0) +
         array_text("fakp(29,16,6)", 29 * 16 * 6, 0.0) +
         array_text("fakabp(2,6)", 12, 10000.0) +
         array_text("dud(5,12,5)", 300, 20000.0) +
         array_text("fam(14,12)", 168, 30000.0) +
         array_text("sys1(9,16,6)", 864, -1.0);
}

std::string replaced(std::string text, const std::string& from,
                     const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(P372Coefficients, ReadsArraysFirstIndexFastest) {
  // Blanks around a header, CR LF line ends, a '+' sign and exponents as the
  // ITU writes them are all read.
  std::string text = replaced(valid_file(), "fam(14,12)\n", " fam(14,12)\r\n");
  text = replaced(text, "  30000.000000", " +0.30000000E+05");
  const P372Coefficients co = parse_p372_coefficients(text, "COEFF01W.txt");
  ASSERT_EQ(co.fakp.size(), 2784u);
  ASSERT_EQ(co.fakabp.size(), 12u);
  ASSERT_EQ(co.dud.size(), 300u);
  ASSERT_EQ(co.fam.size(), 168u);
  EXPECT_EQ(co.fakp_at(3, 2, 1), 3 + 29 * 2 + 29 * 16 * 1);
  EXPECT_EQ(co.fakp_at(28, 15, 5), 2783);
  EXPECT_EQ(co.fakabp_at(1, 4), 10000 + 1 + 2 * 4);
  EXPECT_EQ(co.dud_at(4, 11, 1), 20000 + 4 + 5 * 11 + 60);
  EXPECT_EQ(co.fam_at(0, 0), 30000);
  EXPECT_EQ(co.fam_at(13, 11), 30000 + 167);
}

TEST(P372Coefficients, RefusesFilesWithoutTheArrays) {
  const std::string good = valid_file();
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
      // the file ends early
      {good.substr(0, good.find("fam(14,12)")) + "fam(14,12)\n 1.0 2.0\n 3.0",
       "COEFF07W.txt: fam(14,12) needs 168 numbers, found 3"},
      // the next array's header comes too early
      {replaced(good, "  20299.000000", "\nfam(14,12)\n"),
       "COEFF07W.txt: dud(5,12,5) needs 300 numbers, found 299 before "
       "'fam(14,12)'"},
      {replaced(good, "  10003.000000", " 0.1E+0x"),
       "COEFF07W.txt: fakabp(2,6) needs 12 numbers, found 3 before "
       "'0.1E+0x'"},
      {replaced(good, "  10003.000000", " nan"),
       "COEFF07W.txt: fakabp(2,6) needs 12 numbers, found 3 before 'nan'"},
      {replaced(good, "  10003.000000", " 1e999"),
       "COEFF07W.txt: fakabp(2,6) needs 12 numbers, found 3 before '1e999'"},
      // a binary or overlong word is quoted short and printable
      {replaced(good, "  10003.000000", " \x01\x7f" + std::string(40, '9')),
       "COEFF07W.txt: fakabp(2,6) needs 12 numbers, found 3 before "
       "'??9999999999999999999999...'"},
  };
  for (const Case& c : cases) {
    try {
      parse_p372_coefficients(c.text, "COEFF07W.txt");
      ADD_FAILURE() << "accepted; expected: " << c.reason;
    } catch (const P372DataError& e) {
      EXPECT_EQ(e.reason, c.reason);
    }
  }
}

class P372DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("p372_data_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  std::string reason_for(P372Data& data, int month) {
    try {
      data.month(month);
    } catch (const P372DataError& e) {
      return e.reason;
    }
    return "(accepted)";
  }

  std::filesystem::path dir_;
};

TEST_F(P372DataTest, NamesTheMissingDirectoryOrFile) {
  P372Data missing(dir_ / "nowhere");
  EXPECT_EQ(reason_for(missing, 1),
            (dir_ / "nowhere").string() +
                ": no such directory of P.372 coefficient files");

  write("COEFF02W.txt", valid_file());  // not a directory either
  P372Data file_as_directory(dir_ / "COEFF02W.txt");
  EXPECT_EQ(reason_for(file_as_directory, 1),
            (dir_ / "COEFF02W.txt").string() +
                ": no such directory of P.372 coefficient files");

  P372Data data(dir_);
  EXPECT_EQ(reason_for(data, 3),
            (dir_ / "COEFF03W.txt").string() + ": no such file");
  std::filesystem::create_directory(dir_ / "COEFF11W.txt");
  EXPECT_EQ(reason_for(data, 11),
            (dir_ / "COEFF11W.txt").string() + ": is not a regular file");
  write("COEFF12W.txt", "month = 12\nfakp(29,16,6)\n 1.0\n");
  EXPECT_EQ(reason_for(data, 12),
            (dir_ / "COEFF12W.txt").string() +
                ": fakp(29,16,6) needs 2784 numbers, found 1");
}

TEST_F(P372DataTest, ReadsEachMonthOnceAndKeepsIt) {
  write("COEFF01W.txt", valid_file());
  write("COEFF06W.txt", replaced(valid_file(), "  10000.000000", " 6.5"));
  P372Data data(dir_);
  const P372Coefficients& january = data.month(1);
  EXPECT_EQ(january.fakabp_at(0, 0), 10000.0);
  EXPECT_EQ(data.month(6).fakabp_at(0, 0), 6.5);
  // Later calls do not read the file again.
  std::filesystem::remove(dir_ / "COEFF01W.txt");
  EXPECT_EQ(&data.month(1), &january);
  EXPECT_EQ(p372_file_name(1), "COEFF01W.txt");
  EXPECT_EQ(p372_file_name(12), "COEFF12W.txt");
}

}  // namespace
}  // namespace looprange
