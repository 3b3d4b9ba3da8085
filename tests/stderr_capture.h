// Test support: captures what the program writes to the error output
// (file descriptor 2) while an object of this class lives.
#ifndef LOOPRANGE_TESTS_STDERR_CAPTURE_H_
#define LOOPRANGE_TESTS_STDERR_CAPTURE_H_

#include <unistd.h>

#include <cstdio>
#include <string>

namespace looprange {

class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(::dup(2)) {
    if (file_ != nullptr) ::dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    restore();
    if (file_ != nullptr) std::fclose(file_);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything captured so far.
  std::string text() const { return read_from(0); }

  // What was captured since the last call.
  std::string take() {
    std::string out = read_from(taken_);
    taken_ += out.size();
    return out;
  }

  // Gives file descriptor 2 back; the captured text stays readable.
  void restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }

 private:
  std::string read_from(std::size_t offset) const {
    std::string out;
    if (file_ == nullptr) return out;
    char chunk[256];
    ssize_t n;
    while ((n = ::pread(fileno(file_), chunk, sizeof chunk,
                        static_cast<off_t>(offset + out.size()))) > 0)
      out.append(chunk, static_cast<std::size_t>(n));
    return out;
  }

  std::FILE* file_;
  int saved_;
  std::size_t taken_ = 0;
};

}  // namespace looprange

#endif  // LOOPRANGE_TESTS_STDERR_CAPTURE_H_
