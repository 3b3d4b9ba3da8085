#include "textio/text_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace looprange {
namespace {

// A standard output left non-blocking by whoever started the program (a
// pipe to a slow reader) takes a large text in several goes: the channel
// waits for it and loses nothing.
TEST(TextOutput, WaitsForANonBlockingDescriptor) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
  std::string text;
  for (int i = 0; text.size() < (1 << 20); ++i)
    text += "line " + std::to_string(i) + "\n";
  // The reader starts late, so that the writer finds the pipe full.
  std::string received;
  std::thread reader([&received, fd = fds[0]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
      received.append(chunk, static_cast<std::size_t>(n));
  });
  {
    TextOutput out(fds[1], TextOutput::OnError::raise);
    EXPECT_NO_THROW({
      out.write(text);
      out.close();
    });
  }
  reader.join();
  ::close(fds[0]);
  EXPECT_EQ(received.size(), text.size());
  EXPECT_TRUE(received == text);
}

// A write that fails names the channel and the system's reason.
TEST(TextOutput, AFailedWriteSaysWhichChannelAndWhy) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  TextOutput out(fds[1], TextOutput::OnError::raise);
  out.write("text");
  try {
    out.flush();
    ADD_FAILURE() << "no OutputError";
  } catch (const OutputError& e) {
    EXPECT_EQ(e.error, EPIPE);
    EXPECT_EQ(e.channel, &out);
  }
  std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace looprange
