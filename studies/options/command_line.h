// The command line of looprange-batch, read in one walk from left to right
// against the table of subcommands: each subcommand takes the entries of
// the input table it lists, and what the user typed for each is kept for
// the command to read with the entry's rules (input_options.h). A line the
// walk refuses is said in the tool's own words: the subcommand or option at
// fault, what was wrong and what is accepted, with the name meant for a
// slip ("range has no option --frequncy; did you mean --frequency?").
//
// The grammar:
//   looprange-batch [--version] SUBCOMMAND... [OPTION | POSITIONAL]... [--
//   POSITIONAL...] OPTION is --NAME VALUE or --NAME=VALUE; a flag is --NAME
//   alone. An argument that looks like an option ("--x", "-x" with a letter) is
//   never a value after a blank; "-5" and "-" are. An option is given once,
//   unless it is repeatable; a flag may be repeated. After "--" every argument
//   is a positional. -h or --help anywhere asks for the help of the subcommand
//   named, whatever else the line holds; --version, an option of the
//   program, for its version.
#ifndef LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_
#define LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/input_options.h"
#include "studies/options/input_rules.h"
#include "textio/text_output.h"

namespace looprange::studies {

// One entry of a table of subcommands: what the command line knows of it,
// and the function that runs it.
struct Subcommand {
  std::string_view name;
  // One line for lists of subcommands and the top of its help; the
  // program's is its whole description.
  std::string_view summary;
  // The inputs it takes as options (or its positional), in the order of
  // its help; help says `required_note` of those needed after parsing.
  std::vector<InputUse> options{};
  std::string_view required_note = "required";
  // The text that ends its help, or nullptr for none.
  std::string (*footer)() = nullptr;
  // Runs it on the options given and returns the exit status; nullptr for
  // a command that only holds subcommands.
  int (*run)(const InputOptions& options, TextOutput& out) = nullptr;
  std::span<const Subcommand> subcommands{};
};

// What a command line asks for.
struct CommandLine {
  enum class Asks { run, help, version };
  Asks asks = Asks::run;
  // The program, then each subcommand named: {program, chart, sweep}.
  std::vector<const Subcommand*> path;
  // The options given to the last of them.
  InputOptions options;
};

// Reads `args`, the arguments after the program's name, for `program`. A
// refusal is the first problem met; it may span several lines (a list of
// the subcommands) and ends without a newline. A value the help spells
// out (--format text|csv|json) is checked here too; any other is the
// command's to read.
Checked<CommandLine> read_command_line(const Subcommand& program,
                                       std::span<const std::string> args);

// The help line of one of the command's options, as help shows it:
// "Frequency, 9k to 30M Hz; required".
std::string option_help(const Subcommand& command, const InputUse& use);

// "chart sweep": the subcommands of a path, for messages.
std::string command_name(std::span<const Subcommand* const> path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_COMMAND_LINE_H_
