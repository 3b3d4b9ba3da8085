// Test support: the scenario the tests start from.
#ifndef LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_
#define LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_

#include "studies/scenario/scenario.h"

namespace looprange::studies::testing {

// The reference cycle: 125 kHz, 42 dBuA/m at 10 m, ground level with
// E_1kW 80, noise 30 dBuV/m, 9 kHz, not broadband.
inline Scenario reference_scenario() {
  Scenario s;
  s.freq_Hz = 125e3;
  s.source = FieldLimit{42};
  s.r_m = 10;
  s.receiver = AtGround{E1kWGiven{80}};
  s.threshold = NoiseLimit{NoiseGiven{30}};
  s.BW_Hz = 9000;
  return s;
}

}  // namespace looprange::studies::testing

#endif  // LOOPRANGE_STUDIES_SCENARIO_SCENARIO_TEST_SUPPORT_H_
