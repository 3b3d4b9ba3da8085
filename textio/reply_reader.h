// Reads the user's replies, one line of standard input each.
#ifndef LOOPRANGE_TEXTIO_REPLY_READER_H_
#define LOOPRANGE_TEXTIO_REPLY_READER_H_

#include <cstddef>
#include <functional>
#include <string>

namespace looprange {

// Thrown when a reply is asked for and the input has ended.
struct EndOfInput {};

// Replies fit the 40-character line buffers: 39 bytes and the terminator.
inline constexpr std::size_t kReplyMax = 39;

class ReplyReader {
 public:
  // `before_wait` runs whenever the reader is about to block for more input
  // (no complete line is buffered): the screen is flushed there, so every
  // prompt is visible while the program waits, without a flush per reply on
  // scripted input.
  ReplyReader(int fd, std::function<void()> before_wait)
      : fd_(fd), before_wait_(std::move(before_wait)) {}

  // Reads one line into `reply`, without its line end and without a "\r"
  // right before it; other bytes are kept as they are. A line longer than
  // 39 bytes keeps its first 39 and the rest of the line is dropped. A last
  // line without a line end is still a reply. Throws EndOfInput when the
  // input has ended.
  void read_reply(std::string& reply);

 private:
  // Reads more input into the buffer; false at the end of the input.
  bool fill();

  int fd_;
  std::function<void()> before_wait_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool ended_ = false;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_REPLY_READER_H_
