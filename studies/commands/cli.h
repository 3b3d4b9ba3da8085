// The looprange-batch program: its subcommands, option parsing and exit
// statuses (command.h).
#ifndef LOOPRANGE_STUDIES_COMMANDS_CLI_H_
#define LOOPRANGE_STUDIES_COMMANDS_CLI_H_

namespace looprange::studies {

int run_cli(int argc, char** argv);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_CLI_H_
