#include "model/math_functions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/stderr_capture.h"

namespace looprange {
namespace {

// Captures the error output, where the math error lines go.
class MathFunctions : public testing::Test {
 protected:
  // What was written to the error output since the last call.
  std::string take_errors() { return errors_.take(); }

  struct Case {
    const char* text;
    Real (*call)();
    double expected;
    const char* error;  // the error line, "" for none
  };

  void check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      double value = -12345;
      EXPECT_NO_THROW(value = c->call().value()) << c->text;
      EXPECT_EQ(value, c->expected) << c->text;
      EXPECT_EQ(take_errors(), c->error) << c->text;
    }
  }

 private:
  StderrCapture errors_;
};

TEST_F(MathFunctions, Log10) {
  const Case cases[] = {
      {"log10(0)", [] { return log10(0.0); }, -DBL_MAX, "log10: SING error\n"},
      {"log10(-0)", [] { return log10(-0.0); }, -DBL_MAX,
       "log10: SING error\n"},
      {"log10(-1)", [] { return log10(-1.0); }, -DBL_MAX,
       "log10: DOMAIN error\n"},
      {"log10(-min subnormal)", [] { return log10(-DBL_TRUE_MIN); }, -DBL_MAX,
       "log10: DOMAIN error\n"},
      {"log10(-DBL_MAX)", [] { return log10(-DBL_MAX); }, -DBL_MAX,
       "log10: DOMAIN error\n"},
      {"log10(1000)", [] { return log10(1000.0); }, 3.0, ""},
      {"log10(1)", [] { return log10(1.0); }, 0.0, ""},
      {"log10(0.5)", [] { return log10(0.5); }, std::log10(0.5), ""},
      {"log10(min subnormal)", [] { return log10(DBL_TRUE_MIN); },
       std::log10(DBL_TRUE_MIN), ""},
      {"log10(DBL_MAX)", [] { return log10(DBL_MAX); }, std::log10(DBL_MAX),
       ""},
  };
  check(std::begin(cases), std::end(cases));
}

TEST_F(MathFunctions, Sqrt) {
  const Case cases[] = {
      {"sqrt(-1)", [] { return sqrt(-1.0); }, 0.0, "sqrt: DOMAIN error\n"},
      {"sqrt(-min subnormal)", [] { return sqrt(-DBL_TRUE_MIN); }, 0.0,
       "sqrt: DOMAIN error\n"},
      {"sqrt(-0)", [] { return sqrt(-0.0); }, 0.0, ""},
      {"sqrt(0)", [] { return sqrt(0.0); }, 0.0, ""},
      {"sqrt(16)", [] { return sqrt(16.0); }, 4.0, ""},
      {"sqrt(2)", [] { return sqrt(2.0); }, std::sqrt(2.0), ""},
      {"sqrt(DBL_MAX)", [] { return sqrt(DBL_MAX); }, std::sqrt(DBL_MAX), ""},
  };
  check(std::begin(cases), std::end(cases));
}

TEST_F(MathFunctions, PowDomainErrors) {
  const Case cases[] = {
      {"pow(-8, 1/3)", [] { return pow(-8.0, 1.0 / 3); }, 0.0,
       "pow: DOMAIN error\n"},
      {"pow(-2, 0.5)", [] { return pow(-2.0, 0.5); }, 0.0,
       "pow: DOMAIN error\n"},
      {"pow(-min subnormal, 2.5)", [] { return pow(-DBL_TRUE_MIN, 2.5); }, 0.0,
       "pow: DOMAIN error\n"},
      {"pow(0, 0)", [] { return pow(0.0, 0.0); }, 0.0, "pow: DOMAIN error\n"},
      {"pow(0, -1)", [] { return pow(0.0, -1.0); }, 0.0, "pow: DOMAIN error\n"},
      {"pow(-0, -2)", [] { return pow(-0.0, -2.0); }, 0.0,
       "pow: DOMAIN error\n"},
      {"pow(0, -0.5)", [] { return pow(0.0, -0.5); }, 0.0,
       "pow: DOMAIN error\n"},
  };
  check(std::begin(cases), std::end(cases));
}

TEST_F(MathFunctions, PowOrdinaryValues) {
  const Case cases[] = {
      {"pow(-2, 3)", [] { return pow(-2.0, 3.0); }, -8.0, ""},
      {"pow(-2, 2)", [] { return pow(-2.0, 2.0); }, 4.0, ""},
      {"pow(-2, -1)", [] { return pow(-2.0, -1.0); }, -0.5, ""},
      {"pow(0, 2)", [] { return pow(0.0, 2.0); }, 0.0, ""},
      {"pow(0, 0.5)", [] { return pow(0.0, 0.5); }, 0.0, ""},
      {"pow(5, 0)", [] { return pow(5.0, 0.0); }, 1.0, ""},
      {"pow(10, 3)", [] { return pow(10.0, 3.0); }, 1000.0, ""},
      {"pow(125000, 4)", [] { return pow(125000.0, 4.0); },
       std::pow(125000.0, 4.0), ""},
      {"pow(10, -1.475)", [] { return pow(10.0, -1.475); },
       std::pow(10.0, -1.475), ""},
      {"pow(8, 1/3)", [] { return pow(8.0, 1.0 / 3); }, std::pow(8.0, 1.0 / 3),
       ""},
  };
  check(std::begin(cases), std::end(cases));
}

// Beyond the double range the result is the largest double with the
// result's sign; below it, what the C library gives; no error either way.
TEST_F(MathFunctions, PowOutOfRangeIsSilent) {
  const Case cases[] = {
      {"pow(10, 400)", [] { return pow(10.0, 400.0); }, DBL_MAX, ""},
      {"pow(-10, 401)", [] { return pow(-10.0, 401.0); }, -DBL_MAX, ""},
      {"pow(-10, 400)", [] { return pow(-10.0, 400.0); }, DBL_MAX, ""},
      {"pow(DBL_MAX, 2)", [] { return pow(DBL_MAX, 2.0); }, DBL_MAX, ""},
      {"pow(0.5, -2000)", [] { return pow(0.5, -2000.0); }, DBL_MAX, ""},
      {"pow(10, -400)", [] { return pow(10.0, -400.0); }, 0.0, ""},
      {"pow(-10, -401)", [] { return pow(-10.0, -401.0); }, -0.0, ""},
      {"pow(2, -1074)", [] { return pow(2.0, -1074.0); }, DBL_TRUE_MIN, ""},
  };
  check(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace looprange
