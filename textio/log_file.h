// The log file "LOGFILE" in the current directory.
#ifndef LOOPRANGE_TEXTIO_LOG_FILE_H_
#define LOOPRANGE_TEXTIO_LOG_FILE_H_

namespace looprange {

inline constexpr char kLogFileName[] = "LOGFILE";

// Creates the log file, or empties an existing one, for writing. Returns
// its descriptor, or -1 with errno set when it cannot be created.
int create_log_file();

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_LOG_FILE_H_
