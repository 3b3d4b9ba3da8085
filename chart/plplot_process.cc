#include "chart/plplot_process.h"

#include <fcntl.h>
#include <plplot/plplot.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/temporary_paths.h"

namespace looprange {
namespace {

// PLplot's list of its drivers is about 120 bytes a driver, 1.1 KB for the
// nine of a full Debian install; a folder that takes 4 KiB (a page of
// tmpfs) takes the list.
constexpr std::size_t kDriverListRoom = 4096;

void (*exit_report)(std::string_view) = nullptr;
int exit_status = 1;

// PLplot's exit handler: it does not return.
int end_for_plplot(const char* message) {
  remove_temporary_paths();
  const std::string_view text = message ? message : "";
  if (exit_report) {
    exit_report(text);
  } else {
    std::string line(text);
    line += '\n';
    [[maybe_unused]] const ssize_t n = ::write(2, line.data(), line.size());
  }
  std::exit(exit_status);
}

// The folder PLplot tries first, named as PLplot names it: $TMPDIR as it is
// (set but empty: the root), else /tmp. Where it cannot even make its file
// PLplot tries other folders, so only a folder that takes a file but not
// the list is refused.
void require_room_for_driver_list() {
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string folder = tmpdir ? tmpdir : "/tmp";
  std::string name = folder + "/looprange-room-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return;
  ::unlink(name.c_str());
  const std::vector<char> zeros(kDriverListRoom);
  std::size_t done = 0;
  int error = 0;
  while (done < zeros.size()) {
    const ssize_t n = ::write(fd, zeros.data() + done, zeros.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (error != 0)
    throw chart_write_error(
        "PLplot cannot list its drivers in the temporary folder " +
        (folder.empty() ? std::string("/") : folder) + ": " +
        std::strerror(error) +
        " (free some space there, or set TMPDIR to another "
        "folder)");
}

}  // namespace

void prepare_plplot() {
  static bool prepared = false;
  if (prepared) return;
  plsexit(end_for_plplot);
  require_room_for_driver_list();
  prepared = true;
}

void on_plplot_exit(void (*report)(std::string_view message), int status) {
  exit_report = report;
  exit_status = status;
}

}  // namespace looprange
