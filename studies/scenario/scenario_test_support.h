// Test support: the scenario the tests start from.
#ifndef LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_
#define LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_

#include "studies/scenario/scenario.h"

namespace looprange::studies::testing {

// The reference cycle: 125 kHz, 42 dBuA/m at 10 m, ground level with
// E_1kW 80, noise 30 dBuV/m, 9 kHz, not broadband.
inline ScenarioInputs reference_inputs() {
  ScenarioInputs in;
  in.frequency = 125e3;
  in.field_limit = 42;
  in.distance = 10;
  in.E1kW = 80;
  in.noise = 30;
  in.bandwidth = 9000;
  return in;
}

}  // namespace looprange::studies::testing

#endif  // LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_
