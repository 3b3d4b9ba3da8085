// How the studies tool stops: its exit statuses, the one error a
// subcommand throws to stop, and how errors are reported on the error
// output.
//
// Readers return a Checked (checked.h): the value, or why it was refused.
// A command that cannot go on throws a CommandError, whose kind sets the
// exit status; the errors of the libraries it calls (the P.372 files,
// PLplot, the model's checked arithmetic) are turned into one where the
// tool calls them, and the command runner (commands/cli.cc) turns each into
// its message and status.
#ifndef LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_
#define LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_

#include <string>
#include <string_view>
#include <utility>

#include "textio/fault.h"

namespace looprange::studies {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOutputFailure = 1;  // an output failed
inline constexpr int kExitBadInput = 2;       // an input was refused
inline constexpr int kExitOutOfMemory = 3;    // the memory ran out

// Stops a subcommand. `message` names what failed (the option, the file
// and its row and column, the chart file) and says what is wrong.
struct CommandError {
  enum class Kind {
    input,   // an input was refused: exit status 2
    output,  // an output file cannot be written: exit status 1
  };
  Kind kind;
  std::string message;
};

inline CommandError input_error(std::string message) {
  return {CommandError::Kind::input, std::move(message)};
}
inline CommandError output_error(std::string message) {
  return {CommandError::Kind::output, std::move(message)};
}

// The exit status of a command stopped so.
int exit_status(CommandError::Kind kind);

// Reports a problem on the error output: "looprange-batch: <message>\n",
// the message made terminal_safe() (text_helpers.h).
void report_error(std::string_view message);

// The message for a scenario that faulted in the model all the same: the
// input checks are meant to keep every calculation finite.
std::string fault_message(Fault fault);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_ERRORS_H_
