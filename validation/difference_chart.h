// The chart of the validation page: the tool's ground wave minus the ITU-R
// P.368 validation table against distance, a curve for each ground and
// frequency, coloured by frequency.
#ifndef LOOPRANGE_VALIDATION_DIFFERENCE_CHART_H_
#define LOOPRANGE_VALIDATION_DIFFERENCE_CHART_H_

#include <span>

#include "chart/chart.h"
#include "validation/p368_comparison.h"

namespace looprange {

// Distance in km (logarithmic) against the difference in dB; a curve joins
// the points of one ground and frequency, nearest first.
Chart p368_difference_chart(std::span<const P368Difference> all);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_DIFFERENCE_CHART_H_
