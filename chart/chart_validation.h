// Checks that a chart can be drawn at all, before any file is touched.
#pragma once

#include "chart/chart.h"

namespace looprange {

// Throws ChartError naming the series and point at fault: no series, more
// than kMostChartCurves or kMostChartPoints, a series without points, x and y
// of different lengths, values that are not finite or not positive on a
// logarithmic axis or colour bar, values spanning more than a double holds,
// categories that do not match the points or their names.
void validate_chart(const Chart& chart);

}  // namespace looprange
