// The --help text of a command, made from its entry in the table of
// subcommands (command_line.h): its summary, how it is called, its
// positional, its options with their value names and help lines, its
// subcommands, and its footer. Bash completion and the manual page read
// these texts, so their layout is kept: lists headed "Positionals:",
// "Options:" and "Subcommands:", an entry a line, the descriptions in one
// column.
#ifndef LOOPRANGE_STUDIES_OPTIONS_COMMAND_HELP_H_
#define LOOPRANGE_STUDIES_OPTIONS_COMMAND_HELP_H_

#include <span>
#include <string>

#include "studies/options/command_line.h"

namespace looprange::studies {

// The help of the last command of `path` (the program, then each
// subcommand named); ends with a newline.
std::string help_text(std::span<const Subcommand* const> path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_COMMAND_HELP_H_
