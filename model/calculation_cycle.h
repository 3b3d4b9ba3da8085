// The calculation cycle: the one order in which every front end computes.
//   1. The inputs, set by the front end.
//   2. The derived values (derived_inputs.h): the transition distance
//      (ground-level receivers only), the bandwidth ratio, the broadband
//      correction.
//   3. The loop source model (source_model.h).
//   4. The interference threshold and 5. the range (interference.h).
// The calculator derives stage 2 between its prompts, as each value's inputs
// come in, and then runs compute_range(); a front end with all its inputs at
// hand runs calculate().
#ifndef LOOPRANGE_MODEL_CALCULATION_CYCLE_H_
#define LOOPRANGE_MODEL_CALCULATION_CYCLE_H_

#include "model/calculation.h"
#include "textio/channels.h"

namespace looprange {

// What the source model and the range model decided.
struct CycleOutcome {
  Direction direction;
  Regime regime;
};

// Stage 2 in full: the derived values, in the order the calculator derives
// them. Faults stop the calculation (ArithmeticFault).
void derive_input_quantities(Calculation& calc);

// Stages 3 to 5 on inputs whose derived values are set: the source model,
// the threshold and the range, each writing its report block to `out` (a
// closed channel gets none). Faults stop the calculation (ArithmeticFault)
// where they occur, after the report lines written so far.
CycleOutcome compute_range(Calculation& calc, Channels out);

// Stages 2 to 5 on a calculation whose inputs are set.
CycleOutcome calculate(Calculation& calc, Channels out);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_CALCULATION_CYCLE_H_
