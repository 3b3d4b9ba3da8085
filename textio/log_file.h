// The log file "LOGFILE" in the current directory.
#ifndef LOOPRANGE_TEXTIO_LOG_FILE_H_
#define LOOPRANGE_TEXTIO_LOG_FILE_H_

#include <string>

namespace looprange {

inline constexpr char kLogFileName[] = "LOGFILE";

// Why the log file could not be created: the system's reason, or "not a
// regular file".
struct LogCreateError {
  std::string reason;
};

// Creates the log file, or empties an existing one, for writing, and
// returns its descriptor. Opening never blocks. A symbolic link named
// LOGFILE is followed only to a file that exists, and only where the
// kernel's protected-symlinks rule would follow it: the link is the
// program's own (its owner is the effective user), or the directory is not
// both sticky and world-writable, or the link's owner owns the directory;
// a link planted in /tmp by another user is refused ("Permission denied").
// A regular file is emptied and a character device (/dev/null) written as
// it is; anything else, such as a FIFO or a socket, is refused ("not a
// regular file"). Throws LogCreateError with the reason.
int create_log_file();

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_LOG_FILE_H_
