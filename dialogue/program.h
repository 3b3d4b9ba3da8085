// The program cycle: banner, log-file question, calculation cycles until the
// user declines another, and the one place where every run ends.
#ifndef LOOPRANGE_DIALOGUE_PROGRAM_H_
#define LOOPRANGE_DIALOGUE_PROGRAM_H_

namespace looprange {

// Exit statuses.
inline constexpr int kExitNormal = 1;  // the user declined another cycle
// LOGFILE not created, or the screen or LOGFILE not written.
inline constexpr int kExitOutputFailure = 2;
// Arithmetic faults end with 129, 131 or 132 (fault_exit_status).

// Runs the calculator on standard input and output and returns the exit
// status. Also ends normally when the input runs out at any question.
int run_program();

}  // namespace looprange

#endif  // LOOPRANGE_DIALOGUE_PROGRAM_H_
