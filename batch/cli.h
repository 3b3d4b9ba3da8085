// The looprange-batch program: its subcommands, option parsing and exit
// statuses (command.h).
#ifndef LOOPRANGE_BATCH_CLI_H_
#define LOOPRANGE_BATCH_CLI_H_

namespace looprange::batch {

int run_cli(int argc, char** argv);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_CLI_H_
