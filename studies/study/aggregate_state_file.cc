/*
 * Saves the state of an aggregate run and joins the saved states of several runs into one. Writing
 * turns the state into text and commits it through ChartFile. Merging reads and parses every file,
 * checks that it belongs to the study, sorts the parts by first trial and adds them up while they
 * follow on without gap or overlap. Failures are reported under the option that named the file.
 */
#include "studies/study/aggregate_state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_file.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"

namespace looprange::studies {

namespace {

std::string file_name(const std::string& path) {
  return option_name(kMergeStates) + ": " + printable(path);
}

// The end is exclusive: 50 and 100 print as "trials 50..99", 7 and 8 as "trial 7".
std::string trial_range(std::uint64_t first, std::uint64_t end) {
  return first + 1 == end ? "trial " + std::to_string(first)
                          : "trials " + std::to_string(first) + ".." +
                                std::to_string(end - 1);
}

TrialState read_state_file(const std::string& path) {
  auto cannot_read = [&](int error) {
    return input_error(file_name(path) +
                       ": cannot be read: " + std::strerror(error));
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw cannot_read(errno);
  struct stat status;
  // Opening a directory for reading succeeds and only the read fails, so it is caught here with a
  // plainer message. If fstat itself fails, the read decides.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    throw input_error(file_name(path) + ": is a directory, not a state");
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is tried again.
      if (errno == EINTR) continue;
      // Kept before close, which may change errno.
      const int error = errno;
      ::close(fd);
      throw cannot_read(error);
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  try {
    return read_state_text(text);
  } catch (const std::invalid_argument& e) {
    // The parser knows nothing of the file, so its reason is wrapped with the path.
    throw input_error(file_name(path) +
                      ": not the state of an aggregate run (--state-out), " +
                      e.what());
  }
}

}  // namespace

void write_state_file(const std::string& path, const TrialState& state) {
  // Made before the file is opened, so a failure here leaves the path untouched.
  const std::string text = state_text(state);
  try {
    ChartFile file(path);
    if (std::fwrite(text.data(), 1, text.size(), file.stream()) !=
        text.size()) {
      file.finish_writing();  // throws the write's failure
    }
    file.commit();
  } catch (const ChartError& e) {  // ChartFile's are all of writing
    throw output_error(option_name(kStateOut) + ": " + e.message);
  }
}

TrialState merge_state_files(std::span<const std::string> paths,
                             std::uint64_t study) {
  struct Part {
    const std::string* path;
    TrialState state;
  };
  std::vector<Part> parts;
  for (const std::string& path : paths) {
    parts.push_back({&path, read_state_file(path)});
    // Checked as each file is read, so a foreign study is reported before any gap or overlap.
    if (parts.back().state.study != study)
      throw input_error(file_name(path) +
                        ": the trials of another study (the scenario, the "
                        "population, the seed or --max-probability's search "
                        "differ from these options')");
  }
  // Stable, so parts with the same first trial keep the order given and the message about the
  // repeat names the later one.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Part& a, const Part& b) {
                     return a.state.first_trial < b.state.first_trial;
                   });
  // The lowest part starts the merge, so at least one path is needed. Its study and first trial
  // stand for the whole.
  TrialState merged = parts.front().state;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const TrialState& part = parts[i].state;
    // One past the last trial merged so far. With trials 0..99 merged, end is 100: a part of
    // 50..149 repeats 50..99, one from 120 leaves 100..119 missing, and only one from 100 is
    // accepted.
    const std::uint64_t end = merged.first_trial + merged.stats.trials;
    const std::uint64_t part_end = part.first_trial + part.stats.trials;
    if (part.first_trial < end)
      throw input_error(file_name(*parts[i].path) + ": holds " +
                        trial_range(part.first_trial, std::min(end, part_end)) +
                        ", which " + printable(*parts[i - 1].path) +
                        " holds too");
    if (part.first_trial > end)
      throw input_error(option_name(kMergeStates) + ": no state holds " +
                        trial_range(end, part.first_trial) + ", between " +
                        printable(*parts[i - 1].path) + " and " +
                        printable(*parts[i].path));
    // Extends merged.stats.trials, from which the next round takes its end.
    merged.stats.merge(part.stats);
  }
  return merged;
}

}  // namespace looprange::studies
