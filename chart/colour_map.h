// The continuous colour map that tells many curves apart: viridis, whose
// lightness rises evenly from one end to the other, so that the order of the
// curves reads in grey and for readers with colour-vision deficiency too.
// Its last, pale yellow tenth is left out: it barely shows on white.
#ifndef LOOPRANGE_CHART_COLOUR_MAP_H_
#define LOOPRANGE_CHART_COLOUR_MAP_H_

#include "chart/chart_style.h"

namespace looprange {

// The colour at `position` along the map: 0 is dark purple, 1 yellow-green;
// positions outside 0..1 (or not a number) take the nearer end.
Rgb colour_map(double position);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_COLOUR_MAP_H_
