#include "textio/log_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace looprange {
namespace {

namespace fs = std::filesystem;

// What LOGFILE is before the program opens it, in the folder the program
// runs in. "victim" is a file outside that folder holding "precious".
enum class Planted {
  nothing,
  old_log,        // a regular file holding "old"
  own_link,       // a link to the victim, owned by us
  others_link,    // a link to the victim, owned by nobody
  dangling_link,  // a link to a file that does not exist
  fifo,
  fifo_with_reader,
  socket,
  link_to_dev_null,
  folder,
};

struct LogCase {
  const char* name;
  Planted planted;
  mode_t folder_mode;
  bool folder_owned_by_nobody;
  // nullptr: opened, and what is written lands in `written_to` ("LOGFILE",
  // "victim" or "/dev/null"); otherwise the reason it is refused.
  const char* refusal;
  const char* written_to;
};

void PrintTo(const LogCase& c, std::ostream* out) { *out << c.name; }

constexpr mode_t kShared = 01777;    // like /tmp
constexpr mode_t kPrivate = 0755;    // like a home folder
constexpr mode_t kOpenToAll = 0777;  // world-writable but not sticky

const LogCase kCases[] = {
    {"NewFile", Planted::nothing, kPrivate, false, nullptr, "LOGFILE"},
    {"OldLogEmptied", Planted::old_log, kShared, false, nullptr, "LOGFILE"},
    {"OwnLinkInSharedFolder", Planted::own_link, kShared, false, nullptr,
     "victim"},
    {"OthersLinkInSharedFolder", Planted::others_link, kShared, false,
     "Permission denied", nullptr},
    {"OthersLinkInSharedFolderTheyOwn", Planted::others_link, kShared, true,
     nullptr, "victim"},
    {"OthersLinkInPrivateFolder", Planted::others_link, kPrivate, false,
     nullptr, "victim"},
    {"OthersLinkInFolderNotSticky", Planted::others_link, kOpenToAll, false,
     nullptr, "victim"},
    {"DanglingLink", Planted::dangling_link, kPrivate, false,
     "No such file or directory", nullptr},
    {"Fifo", Planted::fifo, kPrivate, false, "not a regular file", nullptr},
    {"FifoWithReader", Planted::fifo_with_reader, kPrivate, false,
     "not a regular file", nullptr},
    {"Socket", Planted::socket, kPrivate, false, "not a regular file", nullptr},
    {"LinkToDevNull", Planted::link_to_dev_null, kShared, false, nullptr,
     "/dev/null"},
    {"Folder", Planted::folder, kPrivate, false, "Is a directory", nullptr},
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class LogFileTest : public ::testing::TestWithParam<LogCase> {
 protected:
  void SetUp() override {
    // Opening a FIFO used to wait forever: a hang is a failure.
    ::alarm(10);
    root_ = fs::temp_directory_path() /
            ("log_file_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
    write_file(root_ / "victim", "precious");
    saved_cwd_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(saved_cwd_);
    if (reader_ >= 0) ::close(reader_);
    if (socket_ >= 0) ::close(socket_);
    fs::remove_all(root_);
    ::alarm(0);
  }

  // Prepares the folder and LOGFILE in it; false when that needs a
  // privilege the tests lack.
  bool plant(const LogCase& c) {
    const fs::path folder = root_ / "run";
    const fs::path log = folder / "LOGFILE";
    const passwd* nobody = ::getpwnam("nobody");
    if ((c.planted == Planted::others_link || c.folder_owned_by_nobody) &&
        !nobody)
      return false;
    switch (c.planted) {
      case Planted::nothing:
        break;
      case Planted::old_log:
        write_file(log, "old");
        break;
      case Planted::own_link:
        fs::create_symlink(root_ / "victim", log);
        break;
      case Planted::others_link:
        fs::create_symlink(root_ / "victim", log);
        if (::lchown(log.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
          return false;
        break;
      case Planted::dangling_link:
        fs::create_symlink(root_ / "missing", log);
        break;
      case Planted::fifo:
        if (::mkfifo(log.c_str(), 0666) != 0) return false;
        break;
      case Planted::fifo_with_reader:
        if (::mkfifo(log.c_str(), 0666) != 0) return false;
        reader_ = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
        if (reader_ < 0) return false;
        break;
      case Planted::socket: {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = log.string();
        if (socket_ < 0 || name.size() >= sizeof address.sun_path) return false;
        name.copy(address.sun_path, name.size());
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address),
                   sizeof address) != 0)
          return false;
        break;
      }
      case Planted::link_to_dev_null:
        fs::create_symlink("/dev/null", log);
        break;
      case Planted::folder:
        fs::create_directory(log);
        break;
    }
    if (::chmod(folder.c_str(), c.folder_mode) != 0) return false;
    if (c.folder_owned_by_nobody &&
        ::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
      return false;
    fs::current_path(folder);
    return true;
  }

  fs::path root_;
  fs::path saved_cwd_;
  int reader_ = -1;
  int socket_ = -1;
};

TEST_P(LogFileTest, OpensOnlyWhatIsSafe) {
  const LogCase& c = GetParam();
  if (!plant(c)) GTEST_SKIP() << "needs root (to plant another user's link)";

  std::string refusal;
  int fd = -1;
  try {
    fd = create_log_file();
  } catch (const LogCreateError& e) {
    refusal = e.reason;
  }
  if (c.refusal) {
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_FALSE(fs::exists(root_ / "missing"));
  } else {
    ASSERT_GE(fd, 0) << refusal;
    const std::string written_to = c.written_to;
    // Emptied before anything is written; a device is written as it is.
    if (written_to == "LOGFILE") {
      EXPECT_EQ(read_file(root_ / "run" / "LOGFILE"), "");
    }
    if (written_to == "victim") {
      EXPECT_EQ(read_file(root_ / "victim"), "");
    }
    EXPECT_EQ(::write(fd, "log", 3), 3);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    ::close(fd);
    if (written_to == "LOGFILE") {
      EXPECT_EQ(read_file(root_ / "run" / "LOGFILE"), "log");
    }
    if (written_to == "/dev/null") {
      struct stat device;
      ASSERT_EQ(::stat("/dev/null", &device), 0);
      EXPECT_TRUE(S_ISCHR(device.st_mode));
    }
  }
  const bool victim_written =
      c.written_to && std::string(c.written_to) == "victim";
  EXPECT_EQ(read_file(root_ / "victim"), victim_written ? "log" : "precious");
}

INSTANTIATE_TEST_SUITE_P(Planted, LogFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace looprange
