// Checks that a chart can be drawn at all, before any file is touched.
#ifndef LOOPRANGE_CHART_CHART_VALIDATION_H_
#define LOOPRANGE_CHART_CHART_VALIDATION_H_

#include <string>
#include <string_view>

#include "chart/chart.h"

namespace looprange {

// ChartError unless `text` can be handed to PLplot: well-formed UTF-8, and
// at most kMostChartTextChars by chart_text_length(). `what` names the text
// in the message ("the title", "the x label").
void check_chart_text(std::string_view text, const std::string& what);

// Throws ChartError naming the series and point at fault: no series, more
// than kMostChartCurves or kMostChartPoints, a series without points, x and y
// of different lengths, values that are not finite or not positive on a
// logarithmic axis or colour bar, values spanning more than a double holds,
// categories that do not match the points or their names, a text that
// check_chart_text() refuses (the subtitle, which is broken into lines, may
// be of any length).
void validate_chart(const Chart& chart);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_VALIDATION_H_
