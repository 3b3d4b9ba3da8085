#include "studies/charts/chart_on_standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "chart/temporary_paths.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

namespace fs = std::filesystem;

// A folder only this run can write to, so that nobody can slip another
// file in place of the chart between drawing and copying it; removed with
// whatever is in it, also when PLplot or a signal ends the process.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string parent = tmpdir && *tmpdir ? tmpdir : "/tmp";
    std::string name = parent + "/looprange-chart-XXXXXX";
    const SignalsHeld held;
    if (::mkdtemp(name.data()) == nullptr)
      throw output_error("cannot make a temporary folder for the chart in " +
                         printable(parent) + ": " + std::strerror(errno));
    path_ = name;
    guard_.emplace(path_, TemporaryPath::Kind::folder);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::optional<TemporaryPath> guard_;
};

// Hands the file at `path` to `take` in chunks, so that a large chart on
// its way to the output is never held whole.
void read_chunks(const std::string& path,
                 const std::function<void(std::string_view)>& take) {
  const auto unreadable = [&path](int error) {
    return output_error("cannot read the chart back from " + printable(path) +
                        ": " + std::strerror(error));
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw unreadable(errno);
  std::vector<char> chunk(1 << 16);
  try {
    for (;;) {
      const ssize_t n = ::read(fd, chunk.data(), chunk.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw unreadable(errno);
      if (n == 0) break;
      take({chunk.data(), static_cast<std::size_t>(n)});
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

}  // namespace

void write_chart_to_output(
    std::string_view format,
    const std::function<void(const std::string& path)>& draw, TextOutput& out) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/chart." + std::string(format);
  // Once drawn, the chart is removed by a signal before its folder.
  const TemporaryPath chart(path, TemporaryPath::Kind::file);
  draw(path);
  read_chunks(path, [&out](std::string_view chunk) { out.write(chunk); });
}

std::string drawn_chart_bytes(
    std::string_view format,
    const std::function<void(const std::string& path)>& draw) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/chart." + std::string(format);
  const TemporaryPath chart(path, TemporaryPath::Kind::file);
  draw(path);
  std::string bytes;
  read_chunks(path, [&bytes](std::string_view chunk) { bytes += chunk; });
  return bytes;
}

}  // namespace looprange::studies
