// The one way from a scenario's inputs as typed (scenario_inputs.h) to the
// typed Scenario that run_scenario() runs (scenario/scenario.h), taken by
// the commands, the rows of a batch, the points of a sweep, aggregate and
// the Python module alike: the presets first, then the rules, then each
// choice built as the alternative it is, with the defaults of what was left
// out (the rules look at what was given or preset: a default decile must
// not trip "--noise-decile applies only with --noise-environment").
#ifndef LOOPRANGE_STUDIES_OPTIONS_RESOLVE_SCENARIO_H_
#define LOOPRANGE_STUDIES_OPTIONS_RESOLVE_SCENARIO_H_

#include "studies/messages/checked.h"
#include "studies/options/input_rules.h"
#include "studies/options/scenario_inputs.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The scenario the inputs make, or the first rule they break
// (check_scenario(), its message naming options, columns or arguments as
// `naming` says).
Checked<Scenario> resolve(const ScenarioInputs& given, InputNaming naming);

// The same for inputs the rules were checked for already (the points of a
// sweep, which its plan checked; the elements of a Python call): the rules
// are not checked again, but the presets are applied, and may refuse, since
// what they give depends on each point's values (a mask's limit on the
// frequency).
Checked<Scenario> resolve_checked(const ScenarioInputs& given,
                                  InputNaming naming);

// The range on the field curve is found over a known ground: a standard
// one, its constants or a path, not E1kW given in its place (for an
// airborne receiver beside the free-space range). Whether it is for inputs
// given so (a study asks of the inputs its rows may give).
bool curve_applies(bool E1kW, bool ground);

// Whether it is for these inputs.
bool curve_applies(const ScenarioInputs& in);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_RESOLVE_SCENARIO_H_
