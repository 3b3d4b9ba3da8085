// The presets of a scenario: a limit mask of the library by name
// (--limit), which sets the field limit and the measuring distance at the
// frequency; a victim service by name (--victim), which sets the receiver
// bandwidth and the criterion as far as its source gives them; and an
// E-field limit (--e-field-limit, or --field-limit in dBuV/m), converted to
// the H field the model takes by the model's own 51.5 dB. Applied once, by
// resolve() (resolve_scenario.h) before the rules of check_scenario(): the
// one way every reader of a scenario goes.
#ifndef LOOPRANGE_STUDIES_OPTIONS_PRESETS_H_
#define LOOPRANGE_STUDIES_OPTIONS_PRESETS_H_

#include "studies/messages/checked.h"
#include "studies/options/scenario_inputs.h"
#include "studies/scenario/library.h"
#include "studies/scenario/preset_origins.h"

namespace looprange::studies {

// Fills the inputs the presets give where they are not given, and says
// where each value came from. A value given explicitly replaces the
// preset's; a threshold given (--service-level, --noise,
// --noise-environment) replaces the victim's criterion whole. Refused,
// naming the option: a limit mask with a field limit or a distance of its
// own, a frequency outside the mask (naming its nearest bands), an unknown
// mask or victim, and a value the victim's criterion needs that its source
// does not give and the user did not either. The messages name options.
Checked<PresetOrigins> apply_presets(ScenarioInputs& in,
                                     const Library& library);

// Whether the inputs name a preset or an E-field limit, which the scenario
// then needs applied.
bool has_presets(const ScenarioInputs& in);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_PRESETS_H_
