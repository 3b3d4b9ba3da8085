#include "textio/reply_reader.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace looprange {
namespace {

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

bool ReplyReader::fill() {
  if (ended_) return false;
  if (before_wait_) before_wait_();
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kChunk);
  ssize_t n;
  do {
    n = ::read(fd_, buffer_.data() + old_size, kChunk);
  } while (n < 0 && errno == EINTR);
  // A read error ends the input like the end of the file does: there is no
  // reply to be had either way.
  buffer_.resize(old_size + (n > 0 ? static_cast<std::size_t>(n) : 0));
  if (n <= 0) ended_ = true;
  return n > 0;
}

void ReplyReader::read_reply(std::string& reply) {
  // Look for the line end, reading more while there is none. Bytes of the
  // line past the 40th are dropped as they arrive, so an endless line costs
  // neither memory nor repeated scanning. One byte more than a reply holds is
  // kept, so that a "\r" dropped before the line end is never one of the 39.
  std::size_t scanned = 0;  // bytes after start_ known to hold no line end
  std::size_t end;
  while ((end = buffer_.find('\n', start_ + scanned)) == std::string::npos) {
    if (buffer_.size() - start_ > kReplyMax + 1)
      buffer_.resize(start_ + kReplyMax + 1);
    scanned = buffer_.size() - start_;
    if (!fill()) break;
  }
  std::size_t next;
  if (end == std::string::npos) {
    if (start_ == buffer_.size()) throw EndOfInput{};
    end = buffer_.size();
    next = end;
  } else {
    next = end + 1;
    if (end > start_ && buffer_[end - 1] == '\r') --end;
  }
  reply.assign(buffer_, start_, std::min(end - start_, kReplyMax));
  start_ = next;
}

}  // namespace looprange
