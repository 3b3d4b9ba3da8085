// The console dialogue: prompts on the screen, replies from standard input,
// and the reply rules every question shares.
#ifndef LOOPRANGE_TEXTIO_CONSOLE_H_
#define LOOPRANGE_TEXTIO_CONSOLE_H_

#include <optional>
#include <string>
#include <string_view>

#include "textio/print.h"
#include "textio/reply_reader.h"
#include "textio/text_output.h"

namespace looprange {

// True exactly when the whole answer is "y" or "Y"; "yes", " y" and the
// empty answer are no.
bool is_yes(std::string_view answer);

class Console {
 public:
  // Prompts go to `screen`, which is flushed whenever the console is about
  // to wait for a reply on `input_fd`.
  Console(int input_fd, TextOutput& screen);

  TextOutput& screen() { return screen_; }

  // Reads one reply into `buffer` (see ReplyReader::read_reply).
  // Throws EndOfInput at the end of the input.
  void read_reply(std::string& buffer) { replies_.read_reply(buffer); }

  // Shows the prompt with `shown` as its number, reads a reply into
  // `buffer` and returns its numeric value, or nothing for an empty reply
  // (the caller keeps its value then).
  std::optional<double> ask_number(Format<double> prompt, double shown,
                                   std::string& buffer);

  // Shows the prompt with the stored `answer` as its text, reads a reply
  // into `buffer`, stores it in `answer` unless it is empty, and returns
  // is_yes(answer): an empty reply repeats the previous decision.
  bool ask_choice(Format<std::string_view> prompt, std::string& answer,
                  std::string& buffer);

 private:
  TextOutput& screen_;
  ReplyReader replies_;
};

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_CONSOLE_H_
