// looprange: the interference range of an inductive loop system, worked out
// at the console. Takes no options; see README.md.
#include "dialogue/program.h"

int main() { return looprange::run_program(); }
