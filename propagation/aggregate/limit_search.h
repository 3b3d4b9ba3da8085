// The inverse of the aggregate in the devices' limit: how far every
// device's field may rise (or must fall) for the probability of
// interference to stay at or below a target.
//
// A device's field is proportional to its loop's moment in every regime of
// the slope law and along a ground-wave curve, so a limit Delta dB higher
// raises every device's field, and the aggregate of every trial, by Delta
// dB: trial t interferes at it when its aggregate A_t exceeds the threshold
// T - Delta. On the same trials (common random numbers) the share that
// interferes rises with Delta, and the largest Delta for a share of at most
// P is T - A_(N-k), the (N - k)-th smallest of the N trials' aggregates,
// k = floor(P N) the trials allowed to interfere: an order statistic read
// from the level histogram (within half a bin, 0.0005 dB), with the
// interval of ranks of a percentile (trial_stats.h) as its sampling error.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_LIMIT_SEARCH_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_LIMIT_SEARCH_H_

#include "propagation/aggregate/trial_stats.h"

namespace looprange {

struct LimitShift {
  // dB by which every device's field may rise, negative where it must
  // fall; +infinity where more trials than P allows have no active device
  // (any limit keeps to P).
  double shift_dB;
  // About 95 % confidence: the shifts at the ranks of the interval.
  double lower_dB, upper_dB;
};

// From stats of at least one trial, 0 < max_probability < 1.
LimitShift largest_limit_shift(const TrialStats& stats, double threshold_dBuV_m,
                               double max_probability);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_LIMIT_SEARCH_H_
