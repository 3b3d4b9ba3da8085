#include "textio/log_file.h"

#include <fcntl.h>

namespace looprange {

int create_log_file() {
  return ::open(kLogFileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

}  // namespace looprange
