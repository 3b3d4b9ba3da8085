#include "studies/options/command_line.h"

#include <algorithm>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

bool is_help(std::string_view arg) { return arg == "-h" || arg == "--help"; }

constexpr std::string_view kVersion = "--version";
constexpr std::string_view kEndOfOptions = "--";

// An argument that names an option rather than giving a value: "--x", or
// "-x" with a letter, so that "-5" and "-" stay values.
bool looks_like_option(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  if (arg[1] == '-') return arg.size() > 2;
  return !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

bool is_value(std::string_view arg) {
  return arg != kEndOfOptions && !looks_like_option(arg);
}

// An option as help lists it and as the command line names it, with the
// input it is of; nullptr for the program's own (-h, --help, --version).
struct OptionName {
  std::string name;
  const InputUse* use;
};

// Every name an option of the last command of `path` answers to, its own
// first: "--help", "-h", "--version" (of the program), then each input's
// name and alias.
std::vector<OptionName> option_names(std::span<const Subcommand* const> path) {
  std::vector<OptionName> names{{"--help", nullptr}, {"-h", nullptr}};
  if (path.size() == 1) names.push_back({std::string(kVersion), nullptr});
  for (const InputUse& use : path.back()->options) {
    if (use.input->positional) continue;
    names.push_back({option_name(*use.input), &use});
    if (!use.input->alias.empty())
      names.push_back({"--" + std::string(use.input->alias), &use});
  }
  return names;
}

// "; did you mean --frequency?", comparing without the dashes, which a
// slip may drop or double; an alias is answered with the option's name.
// Empty when nothing is near.
std::string suggestion(std::string_view typed,
                       const std::vector<OptionName>& names) {
  const auto bare = [](std::string_view name) {
    return name.substr(std::min(name.find_first_not_of('-'), name.size()));
  };
  std::vector<std::string_view> bare_names;
  for (const OptionName& name : names) bare_names.push_back(bare(name.name));
  const auto found = near_miss(bare(typed), bare_names);
  if (!found) return "";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (bare_names[i].data() != found->data()) continue;
    const std::string meant =
        names[i].use ? option_name(*names[i].use->input) : names[i].name;
    return "; did you mean " + meant + "?";
  }
  return "";
}

// The way a user calls the last command of `path`: "looprange-batch",
// "chart", "chart sweep".
std::string called(std::span<const Subcommand* const> path) {
  return path.size() == 1 ? std::string(path.front()->name)
                          : command_name(path);
}

// "The subcommands of chart:" and a line for each with its summary.
std::string subcommand_list(std::span<const Subcommand* const> path) {
  const std::span<const Subcommand> subcommands = path.back()->subcommands;
  std::size_t width = 0;
  for (const Subcommand& sub : subcommands)
    width = std::max(width, sub.name.size());
  std::string text(path.size() > 1 ? "The subcommands of " + called(path) + ":"
                                   : "The subcommands:");
  for (const Subcommand& sub : subcommands) {
    text.append("\n  ").append(sub.name);
    text.append(width - sub.name.size() + 2, ' ').append(sub.summary);
  }
  return text;
}

std::string unknown_subcommand(std::span<const Subcommand* const> path,
                               std::string_view typed) {
  std::vector<OptionName> names;
  for (const Subcommand& sub : path.back()->subcommands)
    names.push_back({std::string(sub.name), nullptr});
  // "version" for --version: an option of the program is a near miss too.
  for (OptionName& name : option_names(path))
    if (name.name.size() > 2) names.push_back(std::move(name));
  std::string text = "unknown subcommand " + in_quotes(typed);
  if (path.size() > 1) text += " of " + called(path);
  std::string near = suggestion(typed, names);
  // Suggest a subcommand in quotes, as it was typed.
  if (!near.empty() && near.find("--") == std::string::npos) {
    const std::size_t start = near.find("mean ") + 5;
    near = near.substr(0, start) + "'" +
           near.substr(start, near.size() - start - 1) + "'?";
  }
  return text + near + "\n" + subcommand_list(path);
}

// `before`: the option that came where the subcommand belongs.
std::string missing_subcommand(std::span<const Subcommand* const> path,
                               std::string_view before = "") {
  std::string text = path.size() > 1 ? called(path) + " needs a subcommand"
                                     : "a subcommand is required";
  if (!before.empty()) text.append(" before ").append(before);
  return text + "\n" + subcommand_list(path);
}

// The walk over the arguments, one at a time.
class Reader {
 public:
  Reader(const Subcommand& program, std::span<const std::string> args)
      : args_(args) {
    enter(program);
    // Help is asked for wherever it stands, and answers whatever else the
    // line holds.
    for (const std::string& arg : args) {
      if (arg == kEndOfOptions) break;
      help_asked_ = help_asked_ || is_help(arg);
    }
  }

  Checked<CommandLine> read() {
    for (i_ = 0; i_ < args_.size(); ++i_) {
      const std::string& arg = args_[i_];
      if (!only_positionals_ && arg == kEndOfOptions) {
        only_positionals_ = true;
        last_option_with_value_.clear();
        continue;
      }
      if (!only_positionals_ && is_help(arg)) continue;
      if (!only_positionals_ && path_.size() == 1 && arg == kVersion)
        return asking(CommandLine::Asks::version);
      std::string problem = only_positionals_ || !looks_like_option(arg)
                                ? read_word(arg)
                                : read_option(arg);
      if (!problem.empty()) return refused(std::move(problem));
    }
    if (help_asked_) return asking(CommandLine::Asks::help);
    if (!path_.back()->subcommands.empty())
      return refused(missing_subcommand(path_));
    if (std::string problem = missing_required(); !problem.empty())
      return refused(std::move(problem));
    if (std::string problem = refused_value(); !problem.empty())
      return refused(std::move(problem));
    return asking(CommandLine::Asks::run);
  }

 private:
  void enter(const Subcommand& command) {
    path_.push_back(&command);
    options_ = InputOptions(command.options);
    positionals_filled_ = 0;
    last_option_with_value_.clear();
  }

  Checked<CommandLine> asking(CommandLine::Asks asks) {
    return CommandLine{asks, path_, std::move(options_)};
  }

  Checked<CommandLine> refused(std::string problem) {
    if (help_asked_) return asking(CommandLine::Asks::help);
    return Refusal{std::move(problem)};
  }

  // An option, its value and how often it was given.
  std::string read_option(const std::string& arg) {
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const std::vector<OptionName> names = option_names(path_);
    const auto known =
        std::find_if(names.begin(), names.end(),
                     [&name](const OptionName& o) { return o.name == name; });
    if (known == names.end()) {
      const std::string near = suggestion(name, names);
      // Options before the subcommand they belong to.
      if (near.empty() && !path_.back()->subcommands.empty())
        return missing_subcommand(path_, printable(name));
      return called(path_) + " has no option " + printable(name) + near;
    }
    if (known->use == nullptr)  // -h or --help, or --version with a value
      return name + ": takes no value (" + in_quotes(arg.substr(equals)) +
             "); give it alone";

    const InputUse& use = *known->use;
    const InputDescriptor& input = *use.input;
    const std::size_t index =
        static_cast<std::size_t>(&use - path_.back()->options.data());
    const bool takes_value = input.kind != InputKind::flag;
    if (takes_value && !input.repeatable && options_.times_given(index) > 0)
      return option_name(input) + ": given " +
             std::to_string(options_.times_given(index) + 1) +
             " times; give it once";
    if (!takes_value) {
      if (equals != std::string::npos)
        return name + ": takes no value (" + in_quotes(arg.substr(equals)) +
               "); give it alone";
      options_.add(index, "yes");
      last_option_with_value_.clear();
      return "";
    }
    if (equals != std::string::npos) {
      if (equals + 1 == arg.size()) return missing_value(use, name);
      options_.add(index, arg.substr(equals + 1));
      last_option_with_value_ = printable(arg);
      return "";
    }
    // An empty word names no folder, as after "--NAME=".
    if (i_ + 1 == args_.size() || !is_value(args_[i_ + 1]) ||
        (input.nonempty && args_[i_ + 1].empty()))
      return missing_value(use, name);
    options_.add(index, args_[++i_]);
    last_option_with_value_ = name + " " + printable(args_[i_]);
    return "";
  }

  // A word that is no option's value: a subcommand, or a positional.
  std::string read_word(const std::string& arg) {
    const Subcommand& command = *path_.back();
    if (!command.subcommands.empty() && !only_positionals_) {
      for (const Subcommand& sub : command.subcommands) {
        if (sub.name != arg) continue;
        enter(sub);
        return "";
      }
      return unknown_subcommand(path_, arg);
    }
    std::vector<std::size_t> positionals;
    for (std::size_t i = 0; i < command.options.size(); ++i)
      if (command.options[i].input->positional) positionals.push_back(i);
    if (positionals_filled_ < positionals.size()) {
      options_.add(positionals[positionals_filled_++], arg);
      return "";
    }
    std::string text = "unexpected " + in_quotes(arg);
    if (!last_option_with_value_.empty())
      return text + " after " + last_option_with_value_ + ": " +
             last_option_with_value_.substr(
                 0, last_option_with_value_.find_first_of(" =")) +
             " takes one value";
    if (!positionals.empty())
      return text + ": " + called(path_) + " takes one " +
             option_name(*command.options[positionals.front()].input);
    return text + ": a value goes after its option, as in --NAME VALUE";
  }

  // A missing value is said with what the option takes: its help line.
  std::string missing_value(const InputUse& use, const std::string& name) {
    return name + ": no value given (" + option_help(*path_.back(), use) + ")";
  }

  // The first option the command needs that was not given.
  std::string missing_required() const {
    const std::vector<InputUse>& uses = path_.back()->options;
    for (std::size_t i = 0; i < uses.size(); ++i)
      if (uses[i].need == Need::required && options_.times_given(i) == 0)
        return option_name(*uses[i].input) + ": required, but not given";
    return "";
  }

  // The first value help spells out that is none of its names.
  std::string refused_value() const {
    const std::vector<InputUse>& uses = path_.back()->options;
    for (std::size_t i = 0; i < uses.size(); ++i) {
      const InputDescriptor& input = *uses[i].input;
      if (options_.times_given(i) == 0 || !value_spelt_out(input)) continue;
      const Checked<std::string_view> name =
          read_name(options_.text(input), *input.names);
      if (!name)
        return refusal_message(input, InputNaming::option, name.reason());
    }
    return "";
  }

  std::span<const std::string> args_;
  std::size_t i_ = 0;
  bool help_asked_ = false;
  bool only_positionals_ = false;
  std::vector<const Subcommand*> path_;
  InputOptions options_;
  std::size_t positionals_filled_ = 0;
  // As a message shows it: "--frequency 13.56M".
  std::string last_option_with_value_;
};

}  // namespace

Checked<CommandLine> read_command_line(const Subcommand& program,
                                       std::span<const std::string> args) {
  return Reader(program, args).read();
}

std::string option_help(const Subcommand& command, const InputUse& use) {
  return help_line(
      *use.input, use.default_value(),
      use.need == Need::required_later ? command.required_note : "");
}

std::string command_name(std::span<const Subcommand* const> path) {
  std::vector<std::string_view> names;
  for (std::size_t i = 1; i < path.size(); ++i) names.push_back(path[i]->name);
  return join(names, " ");
}

}  // namespace looprange::studies
