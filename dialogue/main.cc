// looprange: the interference range of an inductive loop system, worked out
// at the console. Takes no options; see docs/calculator.md.
#include "dialogue/program.h"
#include "textio/standard_streams.h"

int main() {
  looprange::open_standard_streams();
  return looprange::run_program();
}
