// A scenario's inputs as typed (range, limit, batch, sweep, the Python
// module), before they make a scenario: each kept where
// scenario_inputs.def says, unset when not given. resolve()
// (resolve_scenario.h) makes the typed Scenario of them.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_H_
#define LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_H_

#include <memory>
#include <optional>

#include "propagation/ground.h"
#include "propagation/noise.h"
#include "studies/scenario/ground_path.h"
#include "studies/scenario/loop_moment.h"
#include "studies/scenario/noise_decile.h"

namespace looprange::studies {

struct ScenarioInputs {
#define SCENARIO_INPUT(descriptor, member, type, need, ...) type member{};
#include "studies/options/scenario_inputs.def"
#undef SCENARIO_INPUT
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SCENARIO_INPUTS_H_
