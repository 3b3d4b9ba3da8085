#include "studies/commands/cli.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <sstream>
#include <vector>

#include "model/real.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/command_line.h"
#include "textio/error_output.h"

namespace looprange::studies {
namespace {

std::string description() {
  return wrap(
             "looprange-batch: how far an inductive loop system interferes "
             "with radio receivers, for scripted studies.") +
         wrap(
             "Frequencies are in Hz and distances in m; numbers take SI "
             "prefixes where one would type them (125k, 13.56M) and may end "
             "in the option's own unit (13.56MHz, 3 km, 60dBuA/m). Output is "
             "text (aligned, with units), CSV or JSON (numbers in full "
             "precision; keys are the calculation record's field names).") +
         wrap(
             "Exit status: 0 done, 1 the output could not be written, 2 an "
             "input was refused (the message names it), 3 the memory ran "
             "out.");
}

// The subcommand that ran, "chart sweep" under `chart`, for messages.
std::string command_path(const Command& command) {
  std::string path = command.app->get_name();
  for (const CLI::App* app = command.app; !app->get_subcommands().empty();) {
    app = app->get_subcommands().front();
    path += " " + app->get_name();
  }
  return path;
}

// Runs a parsed subcommand; every failure becomes a message and a status.
int run_command(const Command& command, TextOutput& out) {
  try {
    const int status = command.run(out);
    out.flush();
    return status;
  } catch (const InputError& e) {
    report_error(e.message);
  } catch (const ArithmeticFault& f) {
    report_error(fault_message(f.fault));
  } catch (const OutputError& e) {
    report_error(std::string("cannot write the output: ") +
                 std::strerror(e.error));
    return kExitOutputFailure;
  } catch (const OutputFileError& e) {
    report_error(e.message);
    return kExitOutputFailure;
  } catch (const std::bad_alloc&) {
    // What was written before stands; the rest is not computed.
    report_error("out of memory while running " + command_path(command) +
                 "; results written before this stand");
    return kExitOutOfMemory;
  }
  try {
    out.flush();
  } catch (const OutputError&) {
    return kExitOutputFailure;
  }
  return kExitBadInput;
}

// Writes the --help text CLI11 made; a text that cannot be written is a
// failed output like any other.
int write_help(const CLI::App& program, const CLI::ParseError& request) {
  std::ostringstream text;
  program.exit(request, text);
  TextOutput out(STDOUT_FILENO, TextOutput::OnError::raise);
  try {
    out.write(text.str());
    out.flush();
  } catch (const OutputError& e) {
    report_error(std::string("cannot write the output: ") +
                 std::strerror(e.error));
    return kExitOutputFailure;
  }
  return kExitSuccess;
}

}  // namespace

int run_cli(int argc, char** argv) {
  CLI::App program(description(), "looprange-batch");
  program.require_subcommand(1);
  program.set_version_flag("--version", "looprange-batch " LOOPRANGE_VERSION,
                           "Print the version and exit");
  // One line per command: a new subcommand is one more file and line here.
  const std::vector<Command> commands{
      add_range_command(program), add_batch_command(program),
      add_sweep_command(program), add_groundwave_command(program),
      add_noise_command(program), add_chart_command(program),
  };
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
      return write_help(program, e);
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const std::optional<std::string> problem =
        command_line_problem(program, args);
    report_error(problem.value_or(e.what()) +
                 "\nRun 'looprange-batch --help' or 'looprange-batch COMMAND "
                 "--help' for the options.");
    return kExitBadInput;
  }

  TextOutput out(STDOUT_FILENO, TextOutput::OnError::raise);
  // Rows already written come before a message about the next one.
  int flush_error = 0;
  set_before_error_output([&out, &flush_error] {
    try {
      out.flush();
    } catch (const OutputError& e) {
      flush_error = e.error;
    }
  });
  int status = kExitSuccess;
  for (const Command& command : commands)
    if (command.app->parsed()) status = run_command(command, out);
  set_before_error_output(nullptr);
  if (flush_error != 0 && status != kExitOutputFailure) {
    report_error(std::string("cannot write the output: ") +
                 std::strerror(flush_error));
    status = kExitOutputFailure;
  }
  return status;
}

}  // namespace looprange::studies
