// The two channels a report line goes to.
#ifndef LOOPRANGE_TEXTIO_CHANNELS_H_
#define LOOPRANGE_TEXTIO_CHANNELS_H_

#include "textio/text_output.h"

namespace looprange {

// Every report line goes to both as its text says; a closed channel (no log
// file, or a front end without a screen) takes the writes and keeps nothing.
struct Channels {
  TextOutput& screen;
  TextOutput& log;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_CHANNELS_H_
