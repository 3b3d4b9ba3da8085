#include "textio/reply_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace looprange {
namespace {

using namespace std::string_literals;
using Replies = std::vector<std::string>;

const std::string k39(kReplyMax, 'x');

// A temporary file holding `bytes`, positioned at its start.
class FileInput {
 public:
  explicit FileInput(const std::string& bytes) : file_(std::tmpfile()) {
    EXPECT_NE(file_, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file_), bytes.size());
    std::fflush(file_);
    std::rewind(file_);
  }
  ~FileInput() { std::fclose(file_); }
  FileInput(const FileInput&) = delete;
  FileInput& operator=(const FileInput&) = delete;

  int fd() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

// Every reply of `reader` until the end of the input.
Replies read_all(ReplyReader& reader) {
  Replies replies;
  std::string reply = "left over";
  for (;;) {
    try {
      reader.read_reply(reply);
    } catch (const EndOfInput&) {
      return replies;
    }
    replies.push_back(reply);
    if (replies.size() > 100) return replies;  // runaway: fail, don't hang
  }
}

Replies replies_of(const std::string& bytes) {
  FileInput input(bytes);
  ReplyReader reader(input.fd(), nullptr);
  return read_all(reader);
}

// A pipe that receives the next chunk each time the reader is about to
// wait, and is closed after the last one; so every chunk arrives in a read
// of its own. The read end does not block: a read made without first
// announcing the wait finds the pipe empty and ends the input instead of
// hanging the test.
class ChunkedPipe {
 public:
  explicit ChunkedPipe(Replies chunks) : chunks_(std::move(chunks)) {
    EXPECT_EQ(::pipe(fds_), 0);
    ::fcntl(fds_[0], F_SETFL, O_NONBLOCK);
  }
  ~ChunkedPipe() {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  ChunkedPipe(const ChunkedPipe&) = delete;
  ChunkedPipe& operator=(const ChunkedPipe&) = delete;

  int read_fd() const { return fds_[0]; }
  int waits() const { return waits_; }

  void feed() {
    ++waits_;
    if (next_ < chunks_.size()) {
      const std::string& chunk = chunks_[next_++];
      EXPECT_EQ(::write(fds_[1], chunk.data(), chunk.size()),
                static_cast<ssize_t>(chunk.size()));
    } else if (fds_[1] >= 0) {
      ::close(fds_[1]);
      fds_[1] = -1;
    }
  }

 private:
  Replies chunks_;
  std::size_t next_ = 0;
  int fds_[2] = {-1, -1};
  int waits_ = 0;
};

struct Case {
  std::string input;
  Replies expected;
};

TEST(ReplyReader, SplitsTheInputIntoLines) {
  const Case cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"125\n", {"125"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"abc", {"abc"}},  // last line without a line end
      {"a\nbc", {"a", "bc"}},
      {"12 dB\n\ny\n", {"12 dB", "", "y"}},
      {"a\0b\xff\n"s, {"a\0b\xff"s}},
      {"\0\n"s, {"\0"s}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replies_of(c.input), c.expected)
        << "input " << testing::PrintToString(c.input);
}

// Only a "\r" right before the line end is removed.
TEST(ReplyReader, DropsOnlyTheCarriageReturnOfTheLineEnd) {
  const Case cases[] = {
      {"abc\r\n", {"abc"}}, {"\r\n", {""}},         {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\n", {"a\rb"}}, {"\rabc\n", {"\rabc"}}, {"a\r\r\n", {"a\r"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replies_of(c.input), c.expected)
        << "input " << testing::PrintToString(c.input);
}

// A line keeps its first 39 bytes; the rest of that line is dropped and
// never becomes a reply of its own.
TEST(ReplyReader, LongLineKeepsItsFirst39Bytes) {
  const std::string a38(38, 'a');
  const Case cases[] = {
      {k39 + "\n", {k39}},
      {k39 + "\r\n", {k39}},
      {k39 + "y\nnext\n", {k39, "next"}},
      {k39 + "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\nnext\n",
       {k39, "next"}},
      {k39 + "yyyy\r\nnext\r\n", {k39, "next"}},
      {k39 + std::string(100, 'y'), {k39}},  // last line without a line end
      {a38 + "\r\n", {a38}},
      // The "\r" is the 39th byte, not the one before the line end.
      {a38 + "\rb\n", {a38 + "\r"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(replies_of(c.input), c.expected)
        << "input " << testing::PrintToString(c.input);
}

// A 1 MB line takes many 64 KiB reads; what follows it is still read
// correctly.
TEST(ReplyReader, VeryLongLineSpanningManyReads) {
  const std::string long_line(1 << 20, 'x');
  EXPECT_EQ(replies_of(long_line + "\nnext\n"), (Replies{k39, "next"}));
  EXPECT_EQ(replies_of(long_line + "\r\nnext"), (Replies{k39, "next"}));
  EXPECT_EQ(replies_of(long_line), (Replies{k39}));
  EXPECT_EQ(replies_of("a\n" + long_line + "\n\nb\n"),
            (Replies{"a", k39, "", "b"}));
  // The line end right at the end of the first 64 KiB read.
  EXPECT_EQ(replies_of(std::string((1 << 16) - 1, 'x') + "\nnext\n"),
            (Replies{k39, "next"}));
  EXPECT_EQ(replies_of(std::string((1 << 16) - 1, 'x') + "\r\nnext\n"),
            (Replies{k39, "next"}));
}

// The same rules hold whichever way the input is cut into reads.
TEST(ReplyReader, LinesSplitAcrossReads) {
  const std::string a38(38, 'a');
  struct ChunkCase {
    Replies chunks;
    Replies expected;
  };
  const ChunkCase cases[] = {
      {{"ab", "c\nd", "e\n"}, {"abc", "de"}},
      {{"abc\r", "\n"}, {"abc"}},
      {{"abc", "\r\n"}, {"abc"}},
      {{"a", "b"}, {"ab"}},
      {{k39 + "y", "y\nnext\n"}, {k39, "next"}},
      {{k39, "yy", "yy", "\nnext\n"}, {k39, "next"}},
      {{k39 + "yy", "\r\n"}, {k39}},
      {{a38 + "\r", "b\n"}, {a38 + "\r"}},
      // The 39th byte is a "\r", and the rest of the line arrives in the
      // same read as it; the line end comes in a later read.
      {{a38 + "\rb", "\n"}, {a38 + "\r"}},
      {{a38 + "\rbbbb", "bb", "\n"}, {a38 + "\r"}},
  };
  for (const ChunkCase& c : cases) {
    ChunkedPipe pipe(c.chunks);
    ReplyReader reader(pipe.read_fd(), [&pipe] { pipe.feed(); });
    EXPECT_EQ(read_all(reader), c.expected)
        << "chunks " << testing::PrintToString(c.chunks);
  }
}

TEST(ReplyReader, EndOfInputIsThrownRightAwayAndOnEveryLaterCall) {
  FileInput empty("");
  ReplyReader reader(empty.fd(), nullptr);
  std::string reply;
  EXPECT_THROW(reader.read_reply(reply), EndOfInput);
  EXPECT_THROW(reader.read_reply(reply), EndOfInput);

  FileInput one("last");
  ReplyReader after(one.fd(), nullptr);
  after.read_reply(reply);
  EXPECT_EQ(reply, "last");
  for (int i = 0; i < 3; ++i) EXPECT_THROW(after.read_reply(reply), EndOfInput);
}

// The callback runs only when no complete line is buffered: replies that
// arrived in one read are handed out without it.
TEST(ReplyReader, BeforeWaitRunsOnlyWhenNoLineIsBuffered) {
  ChunkedPipe pipe({"a\nb\n", "c\n"});
  ReplyReader reader(pipe.read_fd(), [&pipe] { pipe.feed(); });
  std::string reply;
  EXPECT_EQ(pipe.waits(), 0);
  reader.read_reply(reply);
  EXPECT_EQ(reply, "a");
  EXPECT_EQ(pipe.waits(), 1);
  reader.read_reply(reply);
  EXPECT_EQ(reply, "b");
  EXPECT_EQ(pipe.waits(), 1);
  reader.read_reply(reply);
  EXPECT_EQ(reply, "c");
  EXPECT_EQ(pipe.waits(), 2);
  EXPECT_THROW(reader.read_reply(reply), EndOfInput);
  EXPECT_EQ(pipe.waits(), 3);
}

// A partial line in the buffer is no complete line: the reader waits.
TEST(ReplyReader, BeforeWaitRunsForAPartialLine) {
  ChunkedPipe pipe({"a\nb", "c\n"});
  ReplyReader reader(pipe.read_fd(), [&pipe] { pipe.feed(); });
  std::string reply;
  reader.read_reply(reply);
  EXPECT_EQ(reply, "a");
  EXPECT_EQ(pipe.waits(), 1);
  reader.read_reply(reply);
  EXPECT_EQ(reply, "bc");
  EXPECT_EQ(pipe.waits(), 2);
}

}  // namespace
}  // namespace looprange
