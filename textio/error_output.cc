#include "textio/error_output.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace looprange {
namespace {

std::function<void()>& before_error_output() {
  static std::function<void()> hook;
  return hook;
}

struct FaultText {
  const char* number;
  const char* name;
  int exit_status;
};

FaultText text_of(Fault fault) {
  switch (fault) {
    case Fault::invalid:
      return {"01", "invalid", 129};
    case Fault::divide_by_zero:
      return {"03", "divide by 0", 131};
    case Fault::overflow:
      break;
  }
  return {"04", "overflow", 132};
}

}  // namespace

int fault_exit_status(Fault fault) { return text_of(fault).exit_status; }

std::string fault_report(Fault fault) {
  const FaultText text = text_of(fault);
  return std::string("\nrun-time error M61") + text.number +
         ": MATH\n- floating-point error: " + text.name + "\n";
}

std::string math_error_line(std::string_view function, std::string_view error) {
  std::string line(function);
  line.append(": ").append(error).append("\n");
  return line;
}

std::string log_failure_line(std::string_view what, int error) {
  return log_failure_line(what, std::strerror(error));
}

std::string log_failure_line(std::string_view what, std::string_view reason) {
  std::string line(what);
  line.append(" LOGFILE: ").append(reason).append("\n");
  return line;
}

std::string screen_failure_line(int error) {
  std::string line("Cannot write the standard output: ");
  line.append(std::strerror(error)).append("\n");
  return line;
}

void set_before_error_output(std::function<void()> hook) {
  before_error_output() = std::move(hook);
}

void write_error(std::string_view text) {
  if (before_error_output()) before_error_output()();
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere left to report to
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace looprange
