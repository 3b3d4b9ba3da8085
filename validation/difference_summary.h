// What the validation page says of each group of differences between the
// tool and a reference: how many, the worst (the largest in magnitude, with
// its sign and where it is) and the mean magnitude.
#ifndef LOOPRANGE_VALIDATION_DIFFERENCE_SUMMARY_H_
#define LOOPRANGE_VALIDATION_DIFFERENCE_SUMMARY_H_

#include <cstddef>
#include <span>

namespace looprange {

struct DifferenceSummary {
  std::size_t count = 0;
  double worst = 0.0;           // signed: tool minus reference
  std::size_t worst_index = 0;  // into the differences summarised
  double mean_magnitude = 0.0;  // mean of |difference|
};

// The summary of `differences` (tool minus reference, in one unit). The
// first of equal magnitudes is the worst. Empty: a count of 0 and zeros.
DifferenceSummary summarize_differences(std::span<const double> differences);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_DIFFERENCE_SUMMARY_H_
