// What is wrong with a command line the parser refused, in the tool's own
// words: the subcommand or option at fault, what was wrong and what is
// accepted, with the nearest name for a slip ("unknown option --frequncy;
// did you mean --frequency?").
#ifndef LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_
#define LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_

#include <CLI/CLI.hpp>
#include <optional>
#include <span>
#include <string>

namespace looprange::studies {

// The first problem of `args` (the arguments after the program's name) for
// `program` with all its subcommands added, read from left to right as the
// parser reads them; nothing when it finds none, which leaves the parser's
// own message to say it (a value its check refused). May span several
// lines (a list of the subcommands); ends without a newline.
std::optional<std::string> command_line_problem(
    const CLI::App& program, std::span<const std::string> args);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_
