#include "studies/options/command_help.h"

#include <string_view>

namespace looprange::studies {
namespace {

// Where the descriptions of a list start; a longer entry has its
// description on the next line, starting there.
constexpr std::size_t kDescriptionColumn = 30;

// "  --frequency HZ              Frequency, 9k to 30M Hz": one entry of a
// list, its description indented past the entry.
void append_entry(std::string& text, std::string_view entry,
                  std::string_view description) {
  const std::size_t start = text.size();
  text.append("  ").append(entry);
  std::size_t width = text.size() - start;
  if (width >= kDescriptionColumn) {
    text += '\n';
    width = 0;
  }
  text.append(kDescriptionColumn - width, ' ');
  text.append(description).append("\n");
}

// The value of an option as its entry shows it: " HZ", " AXIS ..." for a
// repeatable one, and " REQUIRED" for one the command line requires.
std::string value_part(const InputUse& use) {
  std::string part;
  if (use.input->kind == InputKind::flag) return part;
  part.append(" ").append(value_name(*use.input));
  if (use.input->repeatable) part += " ...";
  if (use.need == Need::required) part += " REQUIRED";
  return part;
}

}  // namespace

std::string help_text(std::span<const Subcommand* const> path) {
  const Subcommand& command = *path.back();
  std::string text(command.summary);
  text.append("\nUsage: ").append(path.front()->name);
  if (path.size() > 1) text.append(" ").append(command_name(path));
  text += " [OPTIONS]";
  for (const InputUse& use : command.options) {
    if (!use.input->positional) continue;
    const std::string name = option_name(*use.input);
    text.append(" ").append(use.need == Need::required ? name
                                                       : "[" + name + "]");
  }
  if (!command.subcommands.empty()) text += " SUBCOMMAND";
  text += "\n";

  bool positionals = false;
  for (const InputUse& use : command.options) {
    if (!use.input->positional) continue;
    if (!positionals) text += "\nPositionals:\n";
    positionals = true;
    append_entry(text, option_name(*use.input) + value_part(use),
                 option_help(command, use));
  }

  text += "\nOptions:\n";
  append_entry(text, "-h,--help", "Print this help message and exit");
  if (path.size() == 1)
    append_entry(text, "--version", "Print the version and exit");
  for (const InputUse& use : command.options)
    if (!use.input->positional)
      append_entry(text, option_name(*use.input) + value_part(use),
                   option_help(command, use));

  if (!command.subcommands.empty()) {
    text += "\nSubcommands:\n";
    for (const Subcommand& sub : command.subcommands)
      append_entry(text, sub.name, sub.summary);
  }

  text += "\n";
  if (command.footer) text += command.footer() + "\n";
  return text;
}

}  // namespace looprange::studies
