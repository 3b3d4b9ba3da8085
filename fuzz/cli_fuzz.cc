// libFuzzer target: looprange-batch's option parser and scenario file
// reader, through run_cli as the program runs it. The first byte chooses
// the mode:
//   even: the other bytes are the arguments, separated by NUL bytes;
//   odd:  they are a scenario file on standard input to `batch -`, its
//         output in text, CSV or JSON by the first byte.
// Standard output and the error output go to /dev/null. Charts are drawn
// into a private folder, removed at the end and emptied after each run:
// the value of --output (and of --report, an HTML report) is taken as a
// name in it ('/' made '_'), and
// $TMPDIR, where PLplot lists its drivers and a chart for standard output
// is drawn, is that folder too. `batch FILE` (which reads a file) is left
// out, and so are a population's trials (`aggregate`, `chart
// aggregate-cdf` and `chart aggregate-density`), sweeps and distance
// spans of more than 100 points, a spectrum of more than 20 harmonics (each
// a scenario on a field curve of its own) and charts larger than 2000
// pixels a side, so that every run is quick. Beyond "no crash, no sanitizer
// report", the exit status must be one the program documents (0, 1 or 2), and
// PLplot must not end the process.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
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

constexpr double kMostChartSide_px = 2000;
constexpr double kMostHarmonics = 20;

// The value of an argument `--NAME=VALUE`, or the argument itself (the
// value after `--NAME`).
std::string_view value_part(std::string_view argument) {
  if (argument.starts_with("--"))
    if (const std::size_t equals = argument.find('=');
        equals != std::string_view::npos)
      return argument.substr(equals + 1);
  return argument;
}

// Whether the argument is left out: a subcommand that reads a file or runs
// a population's trials, which take their time, a span (FROM:TO:COUNT,
// NAME:FROM:TO:COUNT) of too many points, a chart side (after `sized`, the
// option before it being --width or --height) or a count of harmonics
// (after `harmonics`, the option before it being --harmonics) past the
// bound.
bool barred(std::string_view argument, bool sized, bool harmonics) {
  if (argument == "batch" || argument.starts_with("aggregate")) return true;
  const std::string_view value = value_part(argument);
  if ((sized || argument.starts_with("--width=") ||
       argument.starts_with("--height=")) &&
      !(count_of(value) <= kMostChartSide_px))
    return true;
  if ((harmonics || argument.starts_with("--harmonics=")) &&
      !(count_of(value) <= kMostHarmonics))
    return true;
  const std::vector<std::string_view> parts =
      looprange::studies::split(value, ':');
  if (parts.size() < 3) return false;
  // A span starts with a number; an axis with the input's name.
  const bool is_span = count_of(parts[0]) != 0 || parts[0].starts_with('0');
  const std::size_t count = is_span ? 2 : 3;
  return parts.size() > count && !(count_of(parts[count]) <= kMostPoints);
}

// The private folder charts are written in, emptied after each run and
// removed when the fuzzer ends.
class ChartFolder {
 public:
  ChartFolder() {
    std::string name =
        std::filesystem::temp_directory_path() / "cli_fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
    ::setenv("TMPDIR", path_.c_str(), 1);
  }
  ~ChartFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ChartFolder(const ChartFolder&) = delete;
  ChartFolder& operator=(const ChartFolder&) = delete;

  // `value` of --output as a file in the folder; "-" (standard output) and
  // "" (no value, which the tool refuses) as they are.
  std::string file(std::string_view value) const {
    if (value.empty() || value == "-") return std::string(value);
    std::string name(value);
    for (char& c : name)
      if (c == '/') c = '_';
    return path_ + "/" + name;
  }

  void empty() const {
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(path_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

 private:
  std::string path_;
};

const ChartFolder& chart_folder() {
  static const ChartFolder folder;
  return folder;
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
  const ChartFolder& folder = chart_folder();
  std::vector<std::string> arguments{"looprange-batch"};
  std::string_view input;
  if (data[0] % 2 == 0) {
    std::string_view previous;
    for (std::string_view argument : looprange::studies::split(bytes, '\0')) {
      const bool sized = previous == "--width" || previous == "--height";
      if (barred(argument, sized, previous == "--harmonics") ||
          arguments.size() > kMostArguments)
        return 0;
      if (previous == "--output" || previous == "--report")
        arguments.push_back(folder.file(argument));
      else if (argument.starts_with("--output="))
        arguments.push_back("--output=" + folder.file(value_part(argument)));
      else if (argument.starts_with("--report="))
        arguments.push_back("--report=" + folder.file(value_part(argument)));
      else
        arguments.emplace_back(argument);
      previous = argument;
    }
  } else {
    static const char* const kFormats[] = {"text", "csv", "json"};
    arguments.insert(arguments.end(),
                     {"batch", "-", "--format", kFormats[(data[0] / 2) % 3]});
    input = bytes;
  }
  const int status = run(arguments, input);
  folder.empty();
  if (status < 0 || status > 2) std::abort();
  return 0;
}
