#include "textio/console.h"

#include "textio/number_parser.h"

namespace looprange {

bool is_yes(std::string_view answer) { return answer == "y" || answer == "Y"; }

Console::Console(int input_fd, TextOutput& screen)
    : screen_(screen), replies_(input_fd, [&screen] { screen.flush(); }) {}

std::optional<double> Console::ask_number(Format<double> prompt, double shown,
                                          std::string& buffer) {
  print(screen_, prompt, shown);
  read_reply(buffer);
  if (buffer.empty()) return std::nullopt;
  return parse_number(buffer);
}

bool Console::ask_choice(Format<std::string_view> prompt, std::string& answer,
                         std::string& buffer) {
  print(screen_, prompt, std::string_view(answer));
  read_reply(buffer);
  if (!buffer.empty()) answer = buffer;
  return is_yes(answer);
}

}  // namespace looprange
