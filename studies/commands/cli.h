// The looprange-batch program: its subcommands, option parsing and exit
// statuses (command.h).
#ifndef LOOPRANGE_STUDIES_COMMANDS_CLI_H_
#define LOOPRANGE_STUDIES_COMMANDS_CLI_H_

namespace looprange::studies {

int run_cli(int argc, char** argv);

// The program's signals, set once at its start (not by run_cli, which a
// fuzzer calls under its own handlers): SIGXFSZ ignored, so that a write
// over the file size limit fails with its reason ("File too large", status
// 1) rather than ending the run; SIGINT, SIGTERM, SIGHUP and SIGPIPE remove
// a chart's temporary files and folder before they end it.
void set_up_signals();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_CLI_H_
