// How the studies tool stops: its exit statuses, the errors that end a
// subcommand, and how they are reported on the error output.
#ifndef LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_
#define LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_

#include <string>
#include <string_view>

#include "textio/error_output.h"

namespace looprange::studies {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOutputFailure = 1;  // an output failed
inline constexpr int kExitBadInput = 2;       // an input was refused
inline constexpr int kExitOutOfMemory = 3;    // the memory ran out

// Stops a subcommand whose output file (a chart) cannot be written;
// `message` names the file and gives the system's reason.
struct OutputFileError {
  std::string message;
};

// Reports a problem on the error output: "looprange-batch: <message>\n".
void report_error(std::string_view message);

// The message for a scenario that faulted in the model all the same: the
// input checks are meant to keep every calculation finite.
std::string fault_message(Fault fault);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_
