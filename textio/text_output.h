// A buffered byte channel to a file descriptor: the screen or the log file.
#ifndef LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_
#define LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_

#include <string>
#include <string_view>

namespace looprange {

// Thrown by a channel that must not lose data (the log) when writing fails;
// `error` is the errno value.
struct OutputError {
  int error;
};

class TextOutput {
 public:
  // What a failed write means: the screen carries on like printf does; the
  // log throws OutputError, since silently losing results is not an option.
  enum class OnError { ignore, raise };

  // A closed channel: writes go nowhere.
  TextOutput() = default;
  TextOutput(int fd, OnError on_error) : fd_(fd), on_error_(on_error) {}
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  // Flushes what is buffered, ignoring errors: call close() to learn them.
  ~TextOutput();

  bool is_open() const { return fd_ >= 0; }
  // Opens a closed channel on `fd`, which it then owns.
  void open(int fd, OnError on_error) {
    fd_ = fd;
    on_error_ = on_error;
  }

  // Appends text; whole chunks of the buffer reach the descriptor as it fills.
  void write(std::string_view text);
  // The buffer that write() appends to, for formatting in place; call
  // commit() after appending to it.
  std::string& buffer() { return buffer_; }
  void commit();

  void flush();
  // Flushes and closes the descriptor; the channel is closed afterwards even
  // when this throws.
  void close();
  // Closes without writing what is buffered: after a failure.
  void abandon();

 private:
  void fail(int error);

  int fd_ = -1;
  OnError on_error_ = OnError::ignore;
  std::string buffer_;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_
