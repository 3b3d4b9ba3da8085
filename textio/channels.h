// The two channels a report line goes to.
#ifndef LOOPRANGE_TEXTIO_CHANNELS_H_
#define LOOPRANGE_TEXTIO_CHANNELS_H_

#include "textio/text_output.h"

namespace looprange {

// `log` is written only while the log file is in use (the record's
// `printfile`); a front end without a screen or a log passes closed channels.
struct Channels {
  TextOutput& screen;
  TextOutput& log;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_CHANNELS_H_
