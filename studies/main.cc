// looprange-batch: the interference model for scripted studies; see cli.h.
#include "studies/commands/cli.h"
#include "textio/standard_streams.h"

int main(int argc, char** argv) {
  looprange::open_standard_streams();
  looprange::studies::set_up_signals();
  return looprange::studies::run_cli(argc, argv);
}
