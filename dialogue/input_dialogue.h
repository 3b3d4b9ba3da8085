// The input dialogue of one calculation cycle.
#ifndef LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_
#define LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_

#include "dialogue/session.h"
#include "model/calculation.h"
#include "textio/console.h"
#include "textio/text_output.h"

namespace looprange {

// Asks every input of a cycle in order, each showing the previous value as
// its default, derives the transition distance, the bandwidth ratio and the
// broadband correction as their inputs come in (showing the first and, for
// broadband interference, the last), and writes the input summary to `log`
// (nothing when it is closed). Throws EndOfInput when the replies run out,
// ArithmeticFault when a derived value faults.
void input_dialogue(Session& session, Console& console, TextOutput& log);

// The input summary: labels padded so the colon stands in column 40.
void log_input_data(const Calculation& calc, TextOutput& log);

}  // namespace looprange

#endif  // LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_
