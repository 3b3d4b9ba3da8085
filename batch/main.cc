// looprange-batch: the interference model for scripted studies; see cli.h.
#include "batch/cli.h"

int main(int argc, char** argv) {
  return looprange::batch::run_cli(argc, argv);
}
