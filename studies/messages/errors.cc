#include "studies/messages/errors.h"

#include <string>

#include "studies/messages/text_helpers.h"
#include "textio/error_output.h"

namespace looprange::studies {

int exit_status(CommandError::Kind kind) {
  return kind == CommandError::Kind::output ? kExitOutputFailure
                                            : kExitBadInput;
}

void report_error(std::string_view message) {
  std::string line("looprange-batch: ");
  line.append(terminal_safe(message)).append("\n");
  write_error(line);
}

std::string fault_message(Fault fault) {
  const char* name = fault == Fault::invalid          ? "invalid operation"
                     : fault == Fault::divide_by_zero ? "division by zero"
                                                      : "overflow";
  return std::string("arithmetic fault (") + name +
         ") in the model; these inputs are outside what it can compute";
}

}  // namespace looprange::studies
