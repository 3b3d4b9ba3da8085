// The state of a Monte Carlo run as text: what it keeps of its trials
// (trial_stats.h) to the last bit, so that runs of parts of a study, each
// on a machine of its own, merge into the figures of one run of all.
//
// A state is lines of a keyword and its values, in this order:
//   looprange-aggregate-state 1         the format and its version
//   study 9f86d081884c7d65              what the trials are of (the
//                                       caller's 64-bit fingerprint, hex)
//   trials_from 0                       the run's first trial
//   trials 1000                         its trials
//   empty 0                             trials without an active device
//   exceeding 997                       trials above the threshold
//   devices 754210                      device contributions summed
//   power 0x1.2a3p+40 -0x1.8p-14 ...    exact sums, as the sum rounded,
//   power_sq ...                        the rest rounded and so on (C's
//   nearest_share ...                   %a, hexadecimal floating point),
//                                       so that one sum has one text
//   levels 47718:3 47719:1 ...          bin:count of the level histogram,
//                                       bins of 0.001 dB, ascending
//   nearest_levels 41002:1 ...          the same of the nearest active
//                                       device's field
//   critical 12:3 13:5 ...              n:trials of a density search
//   critical_beyond 0                   (both empty or 0 without one)
//   critical_activity -4437:2 ...       bin:count of 10 log10 of the
//   critical_activity_beyond 0          critical activities of an activity
//                                       search of listed devices, and the
//                                       trials beyond (empty, 0 without)
// A list may be empty (the keyword alone).
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATE_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "propagation/aggregate/trial_stats.h"

namespace looprange {

struct TrialState {
  std::uint64_t study = 0;
  std::uint64_t first_trial = 0;
  TrialStats stats;  // of trials first_trial..first_trial+stats.trials-1
};

std::string state_text(const TrialState& state);

// The state `text` holds; throws std::invalid_argument, "line N: <why>",
// where it is not one: a line missing, out of order or malformed, a number
// out of range, counts that disagree (the levels and empty trials not the
// trials, more trials exceeding than run).
TrialState read_state_text(std::string_view text);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATE_H_
