// Remarks for the reader of a text result about the models behind it: the
// ground-wave convention and limits, what the noise fits leave out and
// where they are extrapolated.
#ifndef LOOPRANGE_BATCH_OUTPUT_SCENARIO_NOTES_H_
#define LOOPRANGE_BATCH_OUTPUT_SCENARIO_NOTES_H_

#include <string>
#include <vector>

namespace looprange::batch {

// The notes for noise computed from an environment at freq_Hz.
std::vector<std::string> noise_notes(double freq_Hz);

// The convention and the method of the ground-wave model at freq_Hz.
std::vector<std::string> groundwave_notes(double freq_Hz);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_OUTPUT_SCENARIO_NOTES_H_
