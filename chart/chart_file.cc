#include "chart/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "chart/chart.h"

namespace looprange {
namespace {

namespace fs = std::filesystem;

// The temporary file beside the target, as mkostemp() takes it.
constexpr const char* kTemporaryName = ".looprange-chart-XXXXXX";

[[noreturn]] void fail(const std::string& path, int error) {
  throw chart_write_error("cannot write " + path + ": " + std::strerror(error));
}

// The path a chain of symbolic links leads to (the path itself when it is
// none), so that a link to a chart stays a link to the new chart. The end
// of the chain need not exist.
std::string follow_links(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {  // the kernel's own limit
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return current;
    std::vector<char> link(static_cast<std::size_t>(st.st_size) + 1);
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) fail(path, errno);
    if (static_cast<std::size_t>(n) >= link.size()) fail(path, ENAMETOOLONG);
    const fs::path next(std::string(link.data(), static_cast<std::size_t>(n)));
    current =
        (next.is_absolute() ? next : fs::path(current).parent_path() / next)
            .string();
  }
  fail(path, ELOOP);
}

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ChartFile::ChartFile(const std::string& path) : path_(path) {
  // The kernel follows the links to what the path names; only a file to
  // replace needs the end of the chain, to put the new one beside it. A
  // device or a pipe is opened by the path as given: /dev/stdout leads
  // through /proc to a pipe, which has no path of its own.
  struct stat st;
  const bool exists = ::stat(path_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) fail(path_, errno);
  if (exists && S_ISDIR(st.st_mode)) fail(path_, EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    target_ = path_;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) fail(path_, errno);
  } else {
    target_ = follow_links(path_);
    // A read-only chart is one its owner meant to keep.
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
      fail(path_, errno);
    const fs::path target(target_);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // Hidden, unique, and of a length of its own: a target's name may take
    // all 255 bytes a folder entry has.
    std::string name = (folder / kTemporaryName).string();
    {
      const SignalsHeld held;
      fd_ = ::mkostemp(name.data(), O_CLOEXEC);
      if (fd_ < 0) fail(path_, errno);
      temporary_guard_.emplace(name, TemporaryPath::Kind::file);
    }
    temporary_ = name;
    // The new chart gets the old one's permissions and, where allowed, its
    // owner; a new one those of any new file.
    if (exists) {
      ::fchmod(fd_, st.st_mode & 07777);
      if (::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        // Only the superuser may give a file away; the chart stays ours.
      }
    } else {
      ::fchmod(fd_, new_file_mode());
    }
  }
  const cookie_io_functions_t functions{nullptr, &ChartFile::write_to_file,
                                        nullptr, &ChartFile::close_file};
  stream_ = ::fopencookie(this, "w", functions);
  if (!stream_) {
    const int error = errno;
    ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    fail(path_, error);
  }
}

ChartFile::~ChartFile() {
  if (!stream_closed_) std::fclose(stream_);
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ChartFile::finish_writing() {
  if (!stream_closed_) std::fclose(stream_);
  if (error_ != 0) fail(path_, error_);
}

// A chart is in place only once it is on the disk: the temporary file is
// synced before the rename can make it the target.
void ChartFile::commit() {
  finish_writing();
  if (!temporary_.empty() && ::fsync(fd_) != 0) note_failure(errno);
  if (::close(fd_) != 0) note_failure(errno);
  fd_ = -1;
  if (error_ != 0) fail(path_, error_);
  if (temporary_.empty()) return;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) fail(path_, errno);
  temporary_.clear();
  temporary_guard_.reset();
}

void ChartFile::note_failure(int error) {
  if (error_ == 0) error_ = error;
}

// After the first failure the rest is dropped: the chart is lost already,
// and commit() says why.
ssize_t ChartFile::write_to_file(void* self, const char* data, size_t size) {
  auto& file = *static_cast<ChartFile*>(self);
  std::size_t done = 0;
  while (file.error_ == 0 && done < size) {
    const ssize_t n = ::write(file.fd_, data + done, size - done);
    if (n >= 0)
      done += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      file.note_failure(errno);
  }
  return static_cast<ssize_t>(size);
}

// The descriptor stays open: the chart may still be edited (through its
// path) and is synced before commit() closes it.
int ChartFile::close_file(void* self) {
  auto& file = *static_cast<ChartFile*>(self);
  file.stream_closed_ = true;
  return file.error_ == 0 ? 0 : -1;
}

}  // namespace looprange
