// The arithmetic faults that stop a calculation: what the checked
// arithmetic of the model reports, and what the fault reports
// (error_output.h) put into words.
#ifndef LOOPRANGE_TEXTIO_FAULT_H_
#define LOOPRANGE_TEXTIO_FAULT_H_

namespace looprange {

enum class Fault {
  invalid,         // 0/0, inf - inf, 0 x inf
  divide_by_zero,  // a non-zero value divided by zero
  overflow,        // a finite operation with an infinite result
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_FAULT_H_
