// The library as read: the limit masks and the victim services, each row
// with its source. Presets of a scenario (presets.h) take their values from
// it.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LIBRARY_H_
#define LOOPRANGE_STUDIES_SCENARIO_LIBRARY_H_

#include <vector>

#include "studies/scenario/limit_mask.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {

struct Library {
  std::vector<LimitRow> limits;
  std::vector<VictimRow> victims;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LIBRARY_H_
