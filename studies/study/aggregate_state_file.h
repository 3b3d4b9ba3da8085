// The files of aggregate --state-out and --merge: a run's state
// (propagation/aggregate/trial_state.h) written to a file, and the states
// of the runs of a study's parts read back and merged.
#ifndef LOOPRANGE_STUDIES_STUDY_AGGREGATE_STATE_FILE_H_
#define LOOPRANGE_STUDIES_STUDY_AGGREGATE_STATE_FILE_H_

#include <cstdint>
#include <span>
#include <string>

#include "propagation/aggregate/trial_state.h"

namespace looprange::studies {

// Writes `state` to `path` whole or not at all (a temporary file renamed
// over it); throws an output_error() naming the file.
void write_state_file(const std::string& path, const TrialState& state);

// The states of `paths` merged: their trials must be of `study` and, in
// whatever order the files come, one range first_trial..first_trial+N-1
// without a gap or a trial twice. Throws an input_error() naming the file
// (--merge PATH: ...) that cannot be read, is no state, is of another
// study, or leaves the gap or repeats the trials.
TrialState merge_state_files(std::span<const std::string> paths,
                             std::uint64_t study);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_AGGREGATE_STATE_FILE_H_
