#include "model/real.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

namespace looprange {
namespace {

using Operation = Real (*)();

// Runs `op`; the fault it stops with, or nothing.
std::optional<Fault> fault_of(Operation op, double* value) {
  try {
    *value = op().value();
  } catch (const ArithmeticFault& f) {
    return f.fault;
  }
  return std::nullopt;
}

TEST(Real, FaultingOperations) {
  const struct {
    const char* text;
    Operation op;
    Fault expected;
  } cases[] = {
      {"1 / 0", [] { return Real(1) / Real(0); }, Fault::divide_by_zero},
      {"-1 / 0", [] { return Real(-1) / Real(0); }, Fault::divide_by_zero},
      {"1 / -0", [] { return Real(1) / Real(-0.0); }, Fault::divide_by_zero},
      {"min subnormal / 0", [] { return Real(DBL_TRUE_MIN) / Real(0); },
       Fault::divide_by_zero},
      {"0 / 0", [] { return Real(0) / Real(0); }, Fault::invalid},
      {"-0 / 0", [] { return Real(-0.0) / Real(0); }, Fault::invalid},
      {"0 / -0", [] { return Real(0) / Real(-0.0); }, Fault::invalid},
      {"DBL_MAX * 2", [] { return Real(DBL_MAX) * Real(2); }, Fault::overflow},
      {"DBL_MAX + DBL_MAX", [] { return Real(DBL_MAX) + Real(DBL_MAX); },
       Fault::overflow},
      {"-DBL_MAX - DBL_MAX", [] { return Real(-DBL_MAX) - Real(DBL_MAX); },
       Fault::overflow},
      {"DBL_MAX - -DBL_MAX", [] { return Real(DBL_MAX) - Real(-DBL_MAX); },
       Fault::overflow},
      {"-DBL_MAX * 10", [] { return Real(-DBL_MAX) * Real(10); },
       Fault::overflow},
      {"DBL_MAX / 0.5", [] { return Real(DBL_MAX) / Real(0.5); },
       Fault::overflow},
      {"1 / min subnormal", [] { return Real(1) / Real(DBL_TRUE_MIN); },
       Fault::overflow},
      {"1e200 * 1e200", [] { return Real(1e200) * Real(1e200); },
       Fault::overflow},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(fault_of(c.op, &value), c.expected) << c.text;
  }
}

// Results that stay finite pass, including those too small for a normal
// double: an underflow is no fault.
TEST(Real, FiniteResultsPass) {
  const struct {
    const char* text;
    Operation op;
    double expected;
  } cases[] = {
      {"1 + 2", [] { return Real(1) + Real(2); }, 3.0},
      {"0.5 - 2", [] { return Real(0.5) - Real(2); }, -1.5},
      {"1.5 * -4", [] { return Real(1.5) * Real(-4); }, -6.0},
      {"1 / 4", [] { return Real(1) / Real(4); }, 0.25},
      {"0 / 5", [] { return Real(0) / Real(5); }, 0.0},
      {"0 * DBL_MAX", [] { return Real(0) * Real(DBL_MAX); }, 0.0},
      {"DBL_MAX - DBL_MAX", [] { return Real(DBL_MAX) - Real(DBL_MAX); }, 0.0},
      {"DBL_MAX * 1", [] { return Real(DBL_MAX) * Real(1); }, DBL_MAX},
      {"DBL_MAX / 2 + DBL_MAX / 2",
       [] { return Real(DBL_MAX / 2) + Real(DBL_MAX / 2); }, DBL_MAX},
      {"DBL_MIN * DBL_MIN", [] { return Real(DBL_MIN) * Real(DBL_MIN); }, 0.0},
      {"DBL_MIN / 4", [] { return Real(DBL_MIN) / Real(4); }, DBL_MIN / 4},
      {"min subnormal / 2", [] { return Real(DBL_TRUE_MIN) / Real(2); }, 0.0},
      {"1e-300 / 1e300", [] { return Real(1e-300) / Real(1e300); }, 0.0},
      {"1 / DBL_MIN", [] { return Real(1) / Real(DBL_MIN); }, 1 / DBL_MIN},
  };
  for (const auto& c : cases) {
    double value = -12345;
    EXPECT_EQ(fault_of(c.op, &value), std::nullopt) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

TEST(Real, MixesWithDoubles) {
  EXPECT_EQ((1000 * Real(0.5)).value(), 500.0);
  EXPECT_EQ((Real(3) / 2).value(), 1.5);
  EXPECT_EQ((299792458 / Real(2)).value(), 149896229.0);
  EXPECT_THROW((void)(1 / Real(0)), ArithmeticFault);
  EXPECT_TRUE(Real(1) < Real(2));
  EXPECT_TRUE(Real(2) > 1.5);
  EXPECT_TRUE(Real(0.0) == Real(-0.0));
}

// Statements run in order, so the first faulting one decides the fault,
// and nothing after it runs.
TEST(Real, FirstFaultWins) {
  int reached = 0;
  const auto divide_first = [&] {
    Real a = Real(1) / 0;
    ++reached;
    Real b = Real(0) / 0;
    ++reached;
    return a + b;
  };
  try {
    divide_first();
    ADD_FAILURE() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.fault, Fault::divide_by_zero);
  }
  EXPECT_EQ(reached, 0);

  const auto invalid_first = [&] {
    Real b = Real(0) / 0;
    ++reached;
    Real a = Real(1) / 0;
    return a + b;
  };
  try {
    invalid_first();
    ADD_FAILURE() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.fault, Fault::invalid);
  }
  EXPECT_EQ(reached, 0);

  const auto overflow_first = [&] {
    Real big = Real(DBL_MAX) * 2;
    ++reached;
    return big / 0;
  };
  try {
    overflow_first();
    ADD_FAILURE() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.fault, Fault::overflow);
  }
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace looprange
