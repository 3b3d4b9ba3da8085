// The *_source columns of a result where presets took part: each value's
// origin in words, so that a figure in a report can be traced to the row
// of the library it came from.
#ifndef LOOPRANGE_STUDIES_SCENARIO_PRESET_SOURCES_H_
#define LOOPRANGE_STUDIES_SCENARIO_PRESET_SOURCES_H_

#include "studies/scenario/scenario.h"

namespace looprange::studies {

// Sets result's sources from its presets; nothing where none took part.
void set_preset_sources(ScenarioResult& result);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_PRESET_SOURCES_H_
