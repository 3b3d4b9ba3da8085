// The temporary files and folders that charts are written through, removed
// should the process end while they exist: when PLplot ends it
// (plplot_process.h), or a signal that ends it arrives.
#ifndef LOOPRANGE_CHART_TEMPORARY_PATHS_H_
#define LOOPRANGE_CHART_TEMPORARY_PATHS_H_

#include <csignal>
#include <cstddef>
#include <string>

namespace looprange {

// A temporary file or folder, removed should the process end while this
// lives; its owner removes it otherwise (or puts it in place). At most
// kMostTemporaryPaths are kept at once, each shorter than PATH_MAX; a path
// beyond either is not kept (a chart has three at most: its file, and for
// standard output its folder and the chart in it).
class TemporaryPath {
 public:
  enum class Kind { file, folder };
  TemporaryPath(const std::string& path, Kind kind);
  ~TemporaryPath();
  TemporaryPath(const TemporaryPath&) = delete;
  TemporaryPath& operator=(const TemporaryPath&) = delete;

 private:
  std::size_t slot_;  // kMostTemporaryPaths: none
};

inline constexpr std::size_t kMostTemporaryPaths = 8;

// Removes every temporary path kept, a folder with what it holds: for
// PLplot's end of the process.
void remove_temporary_paths();

// Has SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the temporary paths kept
// (files, then the folders, emptied of them) and then end the process as
// they would have. A signal the process was started with ignored stays
// ignored (a run under nohup goes on).
void remove_temporary_paths_on_signals();

// Holds those signals back while it lives, so that a temporary file is
// made and kept before one can end the process.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace looprange

#endif  // LOOPRANGE_CHART_TEMPORARY_PATHS_H_
