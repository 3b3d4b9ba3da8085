// The input dialogue of one calculation cycle.
#ifndef LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_
#define LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_

#include "dialogue/calc_record.h"
#include "textio/channels.h"
#include "textio/console.h"

namespace looprange {

// The three reply buffers: numbers go to s1; the log, ground-level,
// broadband and another-calculation answers to s2; the service-level answer
// to s3.
struct ReplyBuffers {
  std::string s1, s2, s3;
};

// Asks every input of a cycle in order, each showing the previous value as
// its default, derives and shows the transition distance and the bandwidth
// ratio, sets MaxINR, and writes the input summary to the log when it is in
// use. Throws EndOfInput when the replies run out.
void input_dialogue(CalcRecord& rec, Console& console, ReplyBuffers& buffers,
                    TextOutput& log);

// The input summary: labels padded so the colon stands in column 40.
void log_input_data(const CalcRecord& rec, TextOutput& log);

}  // namespace looprange

#endif  // LOOPRANGE_DIALOGUE_INPUT_DIALOGUE_H_
