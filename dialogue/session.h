// The calculator's session: the calculation it keeps for the whole run, and
// the state of the dialogue around it (the answers as typed, the reply
// buffers, the decisions taken from them). Nothing is reset between cycles,
// so each cycle's values and answers are the next cycle's defaults.
#ifndef LOOPRANGE_DIALOGUE_SESSION_H_
#define LOOPRANGE_DIALOGUE_SESSION_H_

#include <string>

#include "model/calculation.h"

namespace looprange {

// The three reply buffers: numbers go to `number`; the log, ground-level,
// broadband and another-calculation answers to `choice`; the service-level
// answer to `service_choice`.
struct ReplyBuffers {
  std::string number, choice, service_choice;
};

struct Session {
  Calculation calc;

  // Stored answers, as typed; shown as the defaults of their questions.
  std::string log_answer;        // log file wanted
  std::string another_answer;    // another calculation
  std::string ground_answer;     // receiver at ground level (or airborne)
  std::string broadband_answer;  // broadband (or single-frequency)
  std::string service_answer;    // limited by a service level (or by noise)

  ReplyBuffers buffers;
  bool log_wanted = false;  // the user asked for the log file
  bool repeat = false;      // the user asked for another calculation
};

}  // namespace looprange

#endif  // LOOPRANGE_DIALOGUE_SESSION_H_
