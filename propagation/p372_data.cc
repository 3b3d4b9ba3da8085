#include "propagation/p372_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace looprange {
namespace {

// Closes the descriptor when the reading ends, however it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void refuse(const std::filesystem::path& path,
                         const std::string& problem) {
  throw P372DataError{path.string(), problem};
}

[[noreturn]] void refuse_with_reason(const std::filesystem::path& path,
                                     const char* what, int error) {
  refuse(path, std::string(": ") + what + ": " + std::strerror(error));
}

[[noreturn]] void refuse_size(const std::filesystem::path& path) {
  refuse(path, ": larger than " + std::to_string(kMostP372FileBytes) +
                   " bytes, the most a P.372 coefficient file may hold");
}

// The whole file, read in one go where the system reports its size. Only a
// regular file is read: a device or a pipe could be endless, and a FIFO
// without a writer is opened without waiting for one (O_NONBLOCK) only to
// be refused. Files whose size the system does not know (those of /proc say
// 0) are read until their end or the bound.
std::string read_file(const std::filesystem::path& path) {
  const FileDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) refuse_with_reason(path, "cannot be read", errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0)
    refuse_with_reason(path, "cannot be read", errno);
  if (!S_ISREG(status.st_mode)) refuse(path, ": is not a regular file");
  const auto size = static_cast<std::size_t>(status.st_size);
  if (status.st_size < 0 || size > kMostP372FileBytes) refuse_size(path);

  // One byte more than the size, so that a read that fills it finds the
  // file grown. Where the size is not known, 64 KiB doubled as needed: the
  // reads stay multiples of 8 bytes, which some files of /proc insist on.
  std::string text(size > 0 ? size + 1 : 64 * 1024, '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == text.size())
      text.resize(std::min(2 * text.size(), kMostP372FileBytes + 4096));
    const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      refuse_with_reason(path, "cannot be read", errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > kMostP372FileBytes) refuse_size(path);
  }
  text.resize(got);
  return text;
}

}  // namespace

std::string p372_file_name(int month) {
  char name[16];
  std::snprintf(name, sizeof name, "COEFF%02dW.txt", month);
  return name;
}

P372Data::P372Data(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

const P372Coefficients& P372Data::month(int month) {
  std::unique_ptr<const P372Coefficients>& kept = months_.at(month - 1);
  if (kept) return *kept;
  // The folder first, so that a wrong one is named as the folder.
  struct stat status {};
  if (::stat(directory_.c_str(), &status) != 0)
    refuse_with_reason(directory_,
                       "cannot be read as the folder of the P.372 "
                       "coefficient files",
                       errno);
  if (!S_ISDIR(status.st_mode))
    refuse_with_reason(directory_,
                       "cannot be read as the folder of the P.372 "
                       "coefficient files",
                       ENOTDIR);
  const std::filesystem::path path = directory_ / p372_file_name(month);
  kept = std::make_unique<const P372Coefficients>(
      parse_p372_coefficients(read_file(path), path.string()));
  return *kept;
}

}  // namespace looprange
