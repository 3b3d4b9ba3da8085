#include "textio/print.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/stderr_capture.h"
#include "textio/console.h"
#include "textio/error_output.h"
#include "textio/text_output.h"

namespace looprange {
namespace {

TEST(Sprint, ReplacesTheConversionsInOrder) {
  EXPECT_EQ(sprint("no conversion"), "no conversion");
  EXPECT_EQ(sprint("%5.1f|%7.1e|%s", 0.15, 4.23e-5, "ab"), "  0.2|4.2e-005|ab");
  EXPECT_EQ(sprint("%s=%4.0f, %s=%4.0f.", "a", 2.5, "b", -3.5),
            "a=   3, b=  -4.");
  EXPECT_EQ(sprint("frequency :  %8.2f kHz.", 125.0),
            "frequency :    125.00 kHz.");
  EXPECT_EQ(sprint("%.2f%.1e", 3.14159, 150.0), "3.141.5e+002");
  EXPECT_EQ(sprint("%5.0f m.", 93.6), "   94 m.");
  EXPECT_EQ(sprint("%3.0f", 12345.0), "12345");
}

// Without a precision, numbers get six decimals, as printf gives them.
TEST(Sprint, DefaultPrecisionIsSix) {
  EXPECT_EQ(sprint("%f", 2.5), "2.500000");
  EXPECT_EQ(sprint("%10f", -2.5), " -2.500000");
  EXPECT_EQ(sprint("%e", 150.0), "1.500000e+002");
}

// A stored answer is data: conversions inside it are printed as they are.
TEST(Sprint, TextArgumentIsPrintedLiterally) {
  const std::string answers[] = {"%s", "%d", "%5.1f%s%%", "100%", "%"};
  for (const std::string& answer : answers) {
    EXPECT_EQ(sprint("Another calculation (y/n) [%s]: ", answer),
              "Another calculation (y/n) [" + answer + "]: ")
        << answer;
  }
  EXPECT_EQ(sprint("%s%s", std::string("%s"), std::string_view("%d")), "%s%d");
  EXPECT_EQ(sprint("[%s]", ""), "[]");
}

// A pipe whose read end collects what a TextOutput wrote.
std::string drain(int fd) {
  std::string text;
  char chunk[256];
  ssize_t n;
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
    text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

TEST(Print, WritesToTheChannel) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  {
    TextOutput out(fds[1], TextOutput::OnError::ignore);
    print(out, "distance : %7.1f", 10.0);
    out.write(" m.\n");
    print(out, "answer [%s]\n", std::string("%s"));
    out.close();
  }
  EXPECT_EQ(drain(fds[0]), "distance :    10.0 m.\nanswer [%s]\n");
  ::close(fds[0]);
}

TEST(Print, ClosedChannelDiscardsTheText) {
  TextOutput none;
  print(none, "%5.1f", 1.0);
  EXPECT_TRUE(none.buffer().empty());
}

TEST(IsYes, OnlyASingleYIsYes) {
  const struct {
    const char* answer;
    bool expected;
  } cases[] = {
      {"y", true},   {"Y", true},    {"", false},    {"yes", false},
      {" y", false}, {"y ", false},  {"n", false},   {"N", false},
      {"YY", false}, {"Yes", false}, {"y\r", false}, {"1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_yes(c.answer), c.expected) << '"' << c.answer << '"';
}

TEST(FaultReport, TextAndExitStatusOfEachFault) {
  const struct {
    Fault fault;
    const char* report;
    int status;
  } cases[] = {
      {Fault::invalid,
       "\nrun-time error M6101: MATH\n- floating-point error: invalid\n", 129},
      {Fault::divide_by_zero,
       "\nrun-time error M6103: MATH\n- floating-point error: divide by 0\n",
       131},
      {Fault::overflow,
       "\nrun-time error M6104: MATH\n- floating-point error: overflow\n", 132},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fault_report(c.fault), c.report) << c.report;
    EXPECT_EQ(fault_exit_status(c.fault), c.status) << c.report;
  }
}

TEST(ErrorLines, MathErrorLine) {
  EXPECT_EQ(math_error_line("log10", "SING error"), "log10: SING error\n");
  EXPECT_EQ(math_error_line("pow", "DOMAIN error"), "pow: DOMAIN error\n");
  EXPECT_EQ(math_error_line("sqrt", "DOMAIN error"), "sqrt: DOMAIN error\n");
}

TEST(ErrorLines, LogFailureLineNamesTheLogFileAndTheReason) {
  const std::string line = log_failure_line("Cannot create", EISDIR);
  const std::string reason = std::strerror(EISDIR);
  EXPECT_EQ(line, "Cannot create LOGFILE: " + reason + "\n");
  EXPECT_FALSE(reason.empty());
  const std::string no_space = log_failure_line("Cannot write", ENOSPC);
  EXPECT_EQ(no_space.rfind("Cannot write LOGFILE: ", 0), 0u) << no_space;
  EXPECT_EQ(no_space.back(), '\n');
}

// The hook (the screen's flush) runs before the text reaches the error
// output, every time.
TEST(WriteError, RunsTheHookFirstThenWritesUnbuffered) {
  StderrCapture capture;
  std::string seen_by_hook = "not called";
  int calls = 0;
  set_before_error_output([&] {
    ++calls;
    seen_by_hook = capture.text();
  });
  write_error("log10: SING error\n");
  const std::string after_first = capture.text();
  write_error("pow: DOMAIN error\n");
  set_before_error_output(nullptr);
  capture.restore();

  EXPECT_EQ(after_first, "log10: SING error\n");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen_by_hook, "log10: SING error\n");
  EXPECT_EQ(capture.text(), "log10: SING error\npow: DOMAIN error\n");
}

}  // namespace
}  // namespace looprange
