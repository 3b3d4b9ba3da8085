#include "textio/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace looprange {
namespace {

// Non-blocking, so that opening a FIFO fails at once instead of waiting for
// a reader that never comes.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

constexpr char kNotRegularFile[] = "not a regular file";

[[noreturn]] void refuse(const char* reason) { throw LogCreateError{reason}; }

// The kernel's protected-symlinks rule, applied here as well because not
// every host turns it on: in a sticky world-writable directory such as
// /tmp, a link is followed only by its owner or when the directory's owner
// owns it.
bool may_follow(const struct stat& link) {
  struct stat folder;
  if (::stat(".", &folder) != 0) return false;
  const bool shared =
      (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// A descriptor for LOGFILE, or -1 with errno set. Only a new file of our
// own is created; a link leads to a file that exists or nowhere.
int open_log_name() {
  const int fd = ::open(kLogFileName, kOpenFlags | O_CREAT | O_NOFOLLOW, 0666);
  if (fd >= 0 || errno != ELOOP) return fd;
  struct stat link;
  if (::lstat(kLogFileName, &link) != 0) return -1;
  if (!S_ISLNK(link.st_mode)) {
    errno = ELOOP;
    return -1;
  }
  if (!may_follow(link)) {
    errno = EACCES;
    return -1;
  }
  return ::open(kLogFileName, kOpenFlags);
}

}  // namespace

int create_log_file() {
  const int fd = open_log_name();
  // A FIFO without a reader, or a socket, cannot be opened for writing.
  if (fd < 0) refuse(errno == ENXIO ? kNotRegularFile : std::strerror(errno));
  struct stat file;
  const char* failure = nullptr;
  if (::fstat(fd, &file) != 0)
    failure = std::strerror(errno);
  else if (S_ISREG(file.st_mode) && ::ftruncate(fd, 0) != 0)
    failure = std::strerror(errno);
  else if (!S_ISREG(file.st_mode) && !S_ISCHR(file.st_mode))
    failure = kNotRegularFile;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    failure = std::strerror(errno);  // writes may wait again, as to any file
  if (failure) {
    ::close(fd);
    refuse(failure);
  }
  return fd;
}

}  // namespace looprange
