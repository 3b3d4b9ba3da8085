// The file a chart is written to. PLplot writes through a stdio stream that
// it closes itself, ignoring every error; the stream given here checks each
// write, the sync and the close, and it leads to a temporary file beside the
// target that replaces the target only once the whole chart is on the disk.
// A chart that fails half-way, or PLplot or a signal ending the process
// while it is drawn, so leaves the target as it was, and no temporary file.
#ifndef LOOPRANGE_CHART_CHART_FILE_H_
#define LOOPRANGE_CHART_CHART_FILE_H_

#include <sys/types.h>
#include <cstdio>
#include <optional>
#include <string>

#include "chart/temporary_paths.h"

namespace looprange {

class ChartFile {
 public:
  // Opens the way to `path`, following its symbolic links: a temporary file
  // in the target's folder, or the target itself when it is a device or a
  // pipe (which cannot be replaced, only written). Throws a write ChartError
  // ("cannot write PATH: <the system's reason>") when the folder is missing
  // or not writable, or the target is a directory or a read-only file.
  explicit ChartFile(const std::string& path);
  // Closes the stream if nobody did and removes the temporary file, unless
  // commit() put it in place.
  ~ChartFile();
  ChartFile(const ChartFile&) = delete;
  ChartFile& operator=(const ChartFile&) = delete;

  // The stream to write the chart to. Whoever writes may close it (PLplot
  // does when its stream ends); finish_writing() closes it otherwise.
  std::FILE* stream() const { return stream_; }

  // Closes the stream if still open; throws a write ChartError with the first
  // failure of a write or the close.
  void finish_writing();

  // The temporary file, for edits between finish_writing() and commit();
  // empty when the target (a device, a pipe) is written directly.
  const std::string& temporary_path() const { return temporary_; }

  // Finishes writing, syncs the temporary file to the disk and renames it
  // over the target; throws a write ChartError when any of it fails.
  void commit();

 private:
  static ssize_t write_to_file(void* self, const char* data, size_t size);
  static int close_file(void* self);
  void note_failure(int error);

  std::string path_;       // as given, for messages
  std::string target_;     // symbolic links followed
  std::string temporary_;  // empty when writing to the target itself
  std::optional<TemporaryPath> temporary_guard_;
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  bool stream_closed_ = false;
  int error_ = 0;  // errno of the first failure
};

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_FILE_H_
