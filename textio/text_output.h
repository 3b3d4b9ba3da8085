// A buffered byte channel to a file descriptor: the screen or the log file.
#ifndef LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_
#define LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_

#include <string>
#include <string_view>

namespace looprange {

class TextOutput;

// Thrown by a channel that must not lose data when writing fails; `error`
// is the errno value, `channel` the channel that failed.
struct OutputError {
  int error;
  const TextOutput* channel = nullptr;
};

class TextOutput {
 public:
  // What a failed write means: carry on as printf does, or throw
  // OutputError, where silently losing results is not an option (the
  // screen and the log of the calculator, the studies tool's output).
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

  // Writes what is buffered. A descriptor that is not ready (a
  // non-blocking one whose pipe is full) is waited for.
  void flush();
  // Flushes and closes the descriptor; the channel is closed afterwards even
  // when this throws.
  void close();
  // Closes without writing what is buffered: after a failure.
  void abandon();

 private:
  // Waits for a non-blocking descriptor to take more; false when polling
  // fails (errno says why).
  bool wait_until_writable();
  void fail(int error);

  int fd_ = -1;
  OnError on_error_ = OnError::ignore;
  std::string buffer_;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_TEXT_OUTPUT_H_
