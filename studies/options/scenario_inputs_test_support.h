// Test support: the inputs the tests start from, and a scenario run from
// inputs as a command runs it (resolve(), then run_scenario()).
#ifndef LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_TEST_SUPPORT_H_
#define LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_TEST_SUPPORT_H_

#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_inputs.h"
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

// The result of inputs the rules accept (CommandError where they do not).
inline ScenarioResult run_inputs(const ScenarioInputs& in, CurveCache& curves,
                                 PlaceNoiseSource* places = nullptr) {
  return run_scenario(resolve(in, InputNaming::option).or_throw(), curves,
                      places);
}

inline ScenarioResult run_inputs(const ScenarioInputs& in) {
  CurveCache curves;
  return run_inputs(in, curves);
}

}  // namespace looprange::studies::testing

#endif  // LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_TEST_SUPPORT_H_
