// The notes on a result and the remarks for the reader of a text result
// (notes.h): where a scenario's result leans on something the model cannot
// support, the ground-wave convention and method, what the noise fits leave
// out and where they are extrapolated.
#ifndef LOOPRANGE_STUDIES_SCENARIO_SCENARIO_NOTES_H_
#define LOOPRANGE_STUDIES_SCENARIO_SCENARIO_NOTES_H_

#include <string>
#include <vector>

#include "studies/scenario/notes.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The notes on the result of `scenario`, in the order of enum Note.
NoteList scenario_notes(const Scenario& scenario, const ScenarioResult& result);

// The sentences of the notes, for text output.
std::vector<std::string> note_lines(const NoteList& notes);

// The notes for noise computed from an environment at freq_Hz, alone or
// with the atmospheric noise of a place.
std::vector<std::string> noise_notes(double freq_Hz, bool at_place);

// The convention and the method of the ground-wave model at freq_Hz.
std::vector<std::string> groundwave_notes(double freq_Hz);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_SCENARIO_NOTES_H_
