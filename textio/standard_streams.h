// The three standard descriptors, made safe to rely on before a program
// opens anything else.
#ifndef LOOPRANGE_TEXTIO_STANDARD_STREAMS_H_
#define LOOPRANGE_TEXTIO_STANDARD_STREAMS_H_

namespace looprange {

// Opens /dev/null on each of descriptors 0, 1 and 2 that was closed when
// the program started, so that the next file opened (LOGFILE, a chart)
// cannot take one of their numbers and receive the screen or the error
// output. Call first thing in main. Where /dev/null cannot be opened the
// descriptor stays closed.
void open_standard_streams();

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_STANDARD_STREAMS_H_
