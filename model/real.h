// Checked arithmetic for the interference model.
//
// A Real is a double whose +, -, * and / stop the calculation at the first
// operation that divides a non-zero value by zero, makes an invalid
// operation (0/0, inf - inf, 0 x inf) or gives an infinite result from
// finite operands: the operation throws ArithmeticFault. The checks are made
// on each result in software, so a run stops at the same operation on every
// machine and at every optimisation level, with no reliance on hardware
// traps or on the floating-point status flags.
//
// A Real never holds an infinity or a NaN: the program's inputs are finite,
// every result is checked, and the math functions (math_functions.h) return
// finite substitutes.
#ifndef LOOPRANGE_MODEL_REAL_H_
#define LOOPRANGE_MODEL_REAL_H_

#include <compare>

#include "textio/fault.h"

namespace looprange {

struct ArithmeticFault {
  Fault fault;
};

class Real {
 public:
  constexpr Real(double value = 0.0) : value_(value) {}  // NOLINT: implicit

  constexpr double value() const { return value_; }

  friend Real operator+(Real a, Real b) { return checked(a.value_ + b.value_); }
  friend Real operator-(Real a, Real b) { return checked(a.value_ - b.value_); }
  friend Real operator*(Real a, Real b) { return checked(a.value_ * b.value_); }
  friend Real operator/(Real a, Real b) {
    if (b.value_ == 0.0) {
      throw ArithmeticFault{a.value_ == 0.0 ? Fault::invalid
                                            : Fault::divide_by_zero};
    }
    return checked(a.value_ / b.value_);
  }
  // clang-tidy 14 takes the comparison with 0 that a defaulted <=> implies
  // for a null pointer constant.
  // NOLINTNEXTLINE(modernize-use-nullptr)
  friend constexpr auto operator<=>(Real a, Real b) = default;

 private:
  // The fault a result shows: NaN is an invalid operation, an infinity an
  // overflow (operands are always finite).
  static Real checked(double result);

  double value_;
};

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_REAL_H_
