// looprange-batch: the interference model for scripted studies; see cli.h.
#include "batch/cli.h"
#include "textio/standard_streams.h"

int main(int argc, char** argv) {
  looprange::open_standard_streams();
  return looprange::batch::run_cli(argc, argv);
}
