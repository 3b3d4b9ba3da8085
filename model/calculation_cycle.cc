#include "model/calculation_cycle.h"

#include "model/derived_inputs.h"
#include "model/interference.h"
#include "model/source_model.h"

namespace looprange {

void derive_input_quantities(Calculation& calc) {
  if (calc.groundwave) derive_transition_distance(calc);
  derive_bandwidth_ratio(calc);
  derive_broadband_correction(calc);
}

CycleOutcome compute_range(Calculation& calc, Channels out) {
  const Direction direction = source_model(calc, out);
  interference_threshold(calc);
  return {direction, interference_range(calc, out)};
}

CycleOutcome calculate(Calculation& calc, Channels out) {
  derive_input_quantities(calc);
  return compute_range(calc, out);
}

}  // namespace looprange
