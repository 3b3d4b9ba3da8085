// The banner shown at start-up and copied to the head of the log file.
#ifndef LOOPRANGE_TEXTIO_BANNER_H_
#define LOOPRANGE_TEXTIO_BANNER_H_

#include <string_view>

namespace looprange {

// Seventeen lines and one more line end, so the next output follows an
// empty line.
std::string_view banner();

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_BANNER_H_
