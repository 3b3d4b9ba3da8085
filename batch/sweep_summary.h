// What a sweep keeps fixed, in one short line for a chart's subtitle:
// "limit 42 dBµA/m at 10 m, medium-dry-ground, rural noise, BW 9 kHz".
// Short rather than complete in the options' words, so that it fits on
// one line of a chart of report size.
#ifndef LOOPRANGE_BATCH_SWEEP_SUMMARY_H_
#define LOOPRANGE_BATCH_SWEEP_SUMMARY_H_

#include <string>

#include "batch/sweep_study.h"

namespace looprange::batch {

// The fixed inputs of the plan; swept ones are left out, and the default
// measuring distance is shown when the distance is neither given nor swept.
std::string fixed_inputs_summary(const SweepPlan& plan);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_SWEEP_SUMMARY_H_
