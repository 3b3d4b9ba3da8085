// What the subcommands of looprange-batch share: how one is registered and
// run, the error that stops it, and the exit statuses.
//
// A subcommand is one file: a function that adds its CLI11 subcommand and
// options to the program and returns the Command that runs it. cli.cc
// lists those functions.
#ifndef LOOPRANGE_BATCH_COMMAND_H_
#define LOOPRANGE_BATCH_COMMAND_H_

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "batch/input/input_limits.h"
#include "batch/output/result_output.h"
#include "textio/error_output.h"
#include "textio/text_output.h"

namespace looprange::batch {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOutputFailure = 1;  // an output failed
inline constexpr int kExitBadInput = 2;       // an input was refused

// Stops a subcommand before it writes results; `message` names the option,
// or the file and its row and column, and says what is wrong.
struct InputError {
  std::string message;
};

// Stops a subcommand whose output file (a chart) cannot be written;
// `message` names the file and gives the system's reason.
struct OutputFileError {
  std::string message;
};

struct Command {
  CLI::App* app;  // the parsed subcommand, owned by the program's CLI::App
  // Runs it after parsing and returns the exit status; writes its results
  // to `out` and reports refused rows on the error output itself.
  std::function<int(TextOutput& out)> run;
};

// Adds --format text|csv|json (default text), which sets `format`.
void add_format_option(CLI::App& command, OutputFormat& format);

// Reports a problem on the error output: "looprange-batch: <message>\n".
void report_error(std::string_view message);

// The value of a numeric option that is not a scenario field (groundwave,
// noise); throws InputError naming --option when it is refused.
double read_number_option(std::string_view option, const std::string& text,
                          const InputLimits& limits);

// The message for a scenario that faulted in the model all the same: the
// input checks are meant to keep every calculation finite.
std::string fault_message(Fault fault);

Command add_range_command(CLI::App& program);
Command add_batch_command(CLI::App& program);
Command add_sweep_command(CLI::App& program);
Command add_groundwave_command(CLI::App& program);
Command add_noise_command(CLI::App& program);
Command add_chart_command(CLI::App& program);

// Under `chart`, which lists them: the chart of a sweep.
Command add_sweep_chart_command(CLI::App& chart);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_COMMAND_H_
