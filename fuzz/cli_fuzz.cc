// libFuzzer target: looprange-batch's option parser and scenario file
// reader, through run_cli as the program runs it. The first byte chooses
// the mode:
//   even: the other bytes are the arguments, separated by NUL bytes;
//   odd:  they are a scenario file on standard input to `batch -`, its
//         output in text, CSV or JSON by the first byte.
// Standard output and the error output go to /dev/null. Runs that would
// touch the file system (the `batch` file, chart files) are left out, and
// so are a population's trials (`aggregate`) and sweeps and distance spans
// of more than 100 points, so that every run is quick. Beyond "no crash, no
// sanitizer report", the exit status must be one the program documents (0, 1 or
// 2).
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "studies/commands/cli.h"
#include "studies/messages/text_helpers.h"

namespace {

constexpr std::size_t kMostArguments = 64;
constexpr double kMostPoints = 100;

// A COUNT as the tool reads it, roughly: digits and a k or M; anything
// else reads as 0 (the tool refuses it).
double count_of(std::string_view text) {
  const std::string digits(text);
  char* end = nullptr;
  double value = std::strtod(digits.c_str(), &end);
  if (end == digits.c_str()) return 0;
  if (*end == 'k') value *= 1e3;
  if (*end == 'M') value *= 1e6;
  if (*end == 'G') value *= 1e9;
  return value;
}

// Whether the argument is left out: a subcommand that opens files, or a
// span (FROM:TO:COUNT, NAME:FROM:TO:COUNT) of too many points.
bool barred(std::string_view argument) {
  if (argument == "batch" || argument == "chart") return true;
  // Its trials take their time.
  if (argument == "aggregate") return true;
  if (const std::size_t equals = argument.find('=');
      equals != std::string_view::npos)
    argument.remove_prefix(equals + 1);
  const std::vector<std::string_view> parts =
      looprange::studies::split(argument, ':');
  if (parts.size() < 3) return false;
  // A span starts with a number; an axis with the input's name.
  const bool is_span = count_of(parts[0]) != 0 || parts[0].starts_with('0');
  const std::size_t count = is_span ? 2 : 3;
  return parts.size() > count && !(count_of(parts[count]) <= kMostPoints);
}

// Runs the program with standard input from `input` and the outputs to
// /dev/null; returns its exit status.
int run(std::vector<std::string>& arguments, std::string_view input) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) std::abort();
  // Larger inputs than a pipe holds are cut.
  const std::size_t size = input.size() < 60000 ? input.size() : 60000;
  if (::write(pipe_fds[1], input.data(), size) != static_cast<ssize_t>(size))
    std::abort();
  ::close(pipe_fds[1]);
  const int null = ::open("/dev/null", O_WRONLY);
  const int saved[3] = {::dup(0), ::dup(1), ::dup(2)};
  ::dup2(pipe_fds[0], 0);
  ::dup2(null, 1);
  ::dup2(null, 2);
  const int status = looprange::studies::run_cli(
      static_cast<int>(argv.size() - 1), argv.data());
  for (int fd = 0; fd < 3; ++fd) {
    ::dup2(saved[fd], fd);
    ::close(saved[fd]);
  }
  ::close(null);
  ::close(pipe_fds[0]);
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1,
                               size - 1);
  std::vector<std::string> arguments{"looprange-batch"};
  std::string_view input;
  if (data[0] % 2 == 0) {
    for (std::string_view argument : looprange::studies::split(bytes, '\0')) {
      if (barred(argument) || arguments.size() > kMostArguments) return 0;
      arguments.emplace_back(argument);
    }
  } else {
    static const char* const kFormats[] = {"text", "csv", "json"};
    arguments.insert(arguments.end(),
                     {"batch", "-", "--format", kFormats[(data[0] / 2) % 3]});
    input = bytes;
  }
  const int status = run(arguments, input);
  if (status < 0 || status > 2) std::abort();
  return 0;
}
