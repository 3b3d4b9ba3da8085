/*
 * Makes one pass that adds up the magnitudes and remembers the signed value of the largest.
 */
#include "validation/difference_summary.h"

#include <cmath>

namespace looprange {

DifferenceSummary summarize_differences(std::span<const double> differences) {
  DifferenceSummary summary;
  summary.count = differences.size();
  // Returns before the division below, which would be 0 / 0.
  if (differences.empty()) return summary;
  double sum = 0.0;
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const double magnitude = std::fabs(differences[i]);
    sum += magnitude;
    // Strictly greater, so in {0.0, -0.2, 0.2} index 1 stays the worst.
    if (magnitude > std::fabs(summary.worst)) {
      summary.worst = differences[i];
      summary.worst_index = i;
    }
  }
  summary.mean_magnitude = sum / static_cast<double>(differences.size());
  return summary;
}

}  // namespace looprange
