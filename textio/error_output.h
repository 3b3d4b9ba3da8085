// The error output: fault reports, math function errors and the messages of
// a failed log file or screen. Every text that goes there is written here.
#ifndef LOOPRANGE_TEXTIO_ERROR_OUTPUT_H_
#define LOOPRANGE_TEXTIO_ERROR_OUTPUT_H_

#include <functional>
#include <string>
#include <string_view>

#include "textio/fault.h"

namespace looprange {

// The run's exit status for a fault: 129, 131 or 132.
int fault_exit_status(Fault fault);

// "\nrun-time error M6103: MATH\n- floating-point error: divide by 0\n".
std::string fault_report(Fault fault);

// "log10: SING error\n".
std::string math_error_line(std::string_view function, std::string_view error);

// "Cannot create LOGFILE: Is a directory\n" and the like, for errno `error`.
std::string log_failure_line(std::string_view what, int error);
// The same with the reason given as text: "not a regular file".
std::string log_failure_line(std::string_view what, std::string_view reason);

// "Cannot write the standard output: Broken pipe\n" and the like, for errno
// `error`: the screen failed.
std::string screen_failure_line(int error);

// Runs before anything is written to the error output: the front end flushes
// the screen there, so that a terminal showing both has them in order.
void set_before_error_output(std::function<void()> hook);

// Writes `text` to the error output, unbuffered.
void write_error(std::string_view text);

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_ERROR_OUTPUT_H_
