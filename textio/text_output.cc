#include "textio/text_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace looprange {
namespace {

// Large enough that a scripted session of many cycles costs few system calls.
constexpr std::size_t kChunk = 1 << 16;

}  // namespace

TextOutput::~TextOutput() {
  if (!is_open()) return;
  try {
    flush();
  } catch (const OutputError&) {
  }
  if (fd_ > STDERR_FILENO) ::close(fd_);
}

void TextOutput::write(std::string_view text) {
  if (!is_open()) return;
  buffer_.append(text);
  commit();
}

void TextOutput::commit() {
  if (!is_open()) {
    buffer_.clear();
    return;
  }
  if (buffer_.size() >= kChunk) flush();
}

void TextOutput::flush() {
  if (!is_open()) return;
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n =
        ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_writable())
        continue;
      const int error = errno;
      buffer_.clear();
      fail(error);
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void TextOutput::close() {
  if (!is_open()) return;
  try {
    flush();
  } catch (...) {
    abandon();
    throw;
  }
  const int fd = fd_;
  fd_ = -1;
  if (fd > STDERR_FILENO && ::close(fd) != 0) fail(errno);
}

void TextOutput::abandon() {
  buffer_.clear();
  if (fd_ > STDERR_FILENO) ::close(fd_);
  fd_ = -1;
}

bool TextOutput::wait_until_writable() {
  pollfd ready{fd_, POLLOUT, 0};
  for (;;) {
    const int n = ::poll(&ready, 1, -1);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

void TextOutput::fail(int error) {
  if (on_error_ == OnError::raise) throw OutputError{error, this};
}

}  // namespace looprange
