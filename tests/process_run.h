// Test support: runs a command line through the shell and keeps what it
// writes to its standard output and its exit status.
#ifndef LOOPRANGE_TESTS_PROCESS_RUN_H_
#define LOOPRANGE_TESTS_PROCESS_RUN_H_

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace looprange {

struct ProcessRun {
  std::string out;
  int status = -1;  // -1 when it did not exit by itself
};

inline ProcessRun run_command_line(const std::string& command) {
  ProcessRun result;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
      result.out.append(chunk, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return result;
}

}  // namespace looprange

#endif  // LOOPRANGE_TESTS_PROCESS_RUN_H_
