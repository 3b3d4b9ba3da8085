// libFuzzer target: arbitrary bytes as console input, through the reply
// reader, the number parser, is_yes and both number formats. Properties
// checked beyond "no crash, no sanitizer report":
//   - a reply never exceeds 39 bytes and never holds a line end;
//   - a parsed number is always finite;
//   - formatting it with one decimal reads back within half a unit of the
//     last place, rounded the way the formats round.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "textio/console.h"
#include "textio/number_format.h"
#include "textio/number_parser.h"
#include "textio/reply_reader.h"

using namespace looprange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  // Inputs larger than a pipe holds are cut; the reader's chunking is
  // exercised by the unit tests with large inputs.
  const std::size_t n = size < 60000 ? size : 60000;
  if (write(fds[1], data, n) != static_cast<ssize_t>(n)) abort();
  close(fds[1]);

  ReplyReader reader(fds[0], nullptr);
  std::string reply;
  try {
    for (;;) {
      reader.read_reply(reply);
      if (reply.size() > kReplyMax || reply.find('\n') != std::string::npos)
        abort();
      (void)is_yes(reply);
      const double value = parse_number(reply);
      if (!std::isfinite(value)) abort();
      const std::string fixed = format_fixed(value, 5, 1);
      const std::string exponent = format_exponent(value, 7, 1);
      if (exponent.size() < 8) abort();
      if (std::abs(value) < 1e15) {
        const double back = std::strtod(fixed.c_str(), nullptr);
        if (std::abs(back - value) > 0.05 + 1e-9 * std::abs(value)) abort();
      }
    }
  } catch (const EndOfInput&) {
  }
  close(fds[0]);
  return 0;
}
