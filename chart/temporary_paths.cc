#include "chart/temporary_paths.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace looprange {
namespace {

// The signal handler reads the paths as they stand, so they are kept where
// it needs no lock and no allocation: fixed slots, each claimed by setting
// its kind once its path is written.
enum SlotKind : int { kFree = 0, kFile = 1, kFolder = 2 };

struct Slot {
  std::atomic<int> kind{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[kMostTemporaryPaths];

constexpr int kRemovingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

sigset_t removing_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kRemovingSignals) sigaddset(&set, signal);
  return set;
}

// Async-signal-safe: unlink, rmdir, sigaction, sigprocmask and raise only.
void remove_and_end(int signal) {
  for (Slot& slot : slots)
    if (slot.kind.load(std::memory_order_acquire) == kFile) ::unlink(slot.path);
  for (Slot& slot : slots)
    if (slot.kind.load(std::memory_order_acquire) == kFolder)
      ::rmdir(slot.path);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal, &default_action, nullptr);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
  ::raise(signal);
}

}  // namespace

TemporaryPath::TemporaryPath(const std::string& path, Kind kind)
    : slot_(kMostTemporaryPaths) {
  if (path.size() >= PATH_MAX) return;
  for (std::size_t k = 0; k < kMostTemporaryPaths; ++k) {
    Slot& slot = slots[k];
    if (slot.kind.load(std::memory_order_relaxed) != kFree) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.kind.store(kind == Kind::file ? kFile : kFolder,
                    std::memory_order_release);
    slot_ = k;
    return;
  }
}

TemporaryPath::~TemporaryPath() {
  if (slot_ < kMostTemporaryPaths)
    slots[slot_].kind.store(kFree, std::memory_order_release);
}

void remove_temporary_paths() {
  for (Slot& slot : slots) {
    const int kind = slot.kind.load(std::memory_order_acquire);
    std::error_code ignored;
    if (kind == kFile) std::filesystem::remove(slot.path, ignored);
    if (kind == kFolder) std::filesystem::remove_all(slot.path, ignored);
  }
}

void remove_temporary_paths_on_signals() {
  struct sigaction action {};
  action.sa_handler = remove_and_end;
  // One removal at a time: the others wait until the process has ended.
  action.sa_mask = removing_signals();
  for (int signal : kRemovingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 ||
        current.sa_handler == SIG_IGN)
      continue;
    ::sigaction(signal, &action, nullptr);
  }
}

SignalsHeld::SignalsHeld() {
  const sigset_t held = removing_signals();
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() {
  ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace looprange
