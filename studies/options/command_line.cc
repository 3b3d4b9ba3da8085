#include "studies/options/command_line.h"

#include <algorithm>
#include <map>
#include <vector>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

using Problem = std::optional<std::string>;

bool is_help(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// An argument that names an option rather than giving a value: "--x", or
// "-x" with a letter, so that "-5" stays a value.
bool looks_like_option(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  if (arg[1] == '-') return arg.size() > 2;
  return !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// The way a user calls `app`: "looprange-batch", "chart", "chart sweep".
std::string called(const CLI::App& app) {
  std::string name;
  for (const CLI::App* a = &app; a->get_parent() != nullptr;
       a = a->get_parent())
    name = name.empty() ? a->get_name() : a->get_name() + " " + name;
  return name.empty() ? app.get_name() : name;
}

std::vector<const CLI::App*> subcommands_of(const CLI::App& app) {
  return app.get_subcommands([](const CLI::App*) { return true; });
}

// "The subcommands of chart:" and a line for each with its summary.
std::string subcommand_list(const CLI::App& app) {
  const std::vector<const CLI::App*> subcommands = subcommands_of(app);
  std::size_t width = 0;
  for (const CLI::App* sub : subcommands)
    width = std::max(width, sub->get_name().size());
  std::string text(app.get_parent() ? "The subcommands of " + called(app) + ":"
                                    : "The subcommands:");
  for (const CLI::App* sub : subcommands) {
    const std::string& name = sub->get_name();
    text.append("\n  ").append(name);
    text.append(width - name.size() + 2, ' ').append(sub->get_description());
  }
  return text;
}

// Every name an option of `app` answers to, with its dashes.
std::vector<std::string> option_names(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) {
    if (!option->nonpositional()) continue;
    for (const std::string& name : option->get_lnames())
      names.push_back("--" + name);
    for (const std::string& name : option->get_snames())
      names.push_back("-" + name);
  }
  return names;
}

// "; did you mean --frequency?", comparing without the dashes, which a
// slip may drop or double; empty when nothing is near.
std::string suggestion(std::string_view typed,
                       const std::vector<std::string>& names) {
  const auto bare = [](std::string_view name) {
    return name.substr(std::min(name.find_first_not_of('-'), name.size()));
  };
  std::vector<std::string_view> bare_names;
  for (const std::string& name : names) bare_names.push_back(bare(name));
  const auto found = near_miss(bare(typed), bare_names);
  if (!found) return "";
  for (std::size_t i = 0; i < names.size(); ++i)
    if (bare_names[i].data() == found->data())
      return "; did you mean " + names[i] + "?";
  return "";
}

Problem unknown_subcommand(const CLI::App& app, std::string_view typed) {
  std::vector<std::string> names;
  for (const CLI::App* sub : subcommands_of(app))
    names.push_back(sub->get_name());
  // "version" for --version: an option of the program is a near miss too.
  for (const std::string& name : option_names(app))
    if (name.size() > 2) names.push_back(name);
  std::string text = "unknown subcommand " + in_quotes(typed);
  if (app.get_parent()) text += " of " + called(app);
  std::string near = suggestion(typed, names);
  // Suggest a subcommand in quotes, as it was typed.
  if (!near.empty() && near.find("--") == std::string::npos) {
    const std::size_t start = near.find("mean ") + 5;
    near = near.substr(0, start) + "'" +
           near.substr(start, near.size() - start - 1) + "'?";
  }
  return text + near + "\n" + subcommand_list(app);
}

// `before`: the option that came where the subcommand belongs.
Problem missing_subcommand(const CLI::App& app, std::string_view before = "") {
  std::string text = app.get_parent() ? called(app) + " needs a subcommand"
                                      : "a subcommand is required";
  if (!before.empty()) text.append(" before ").append(before);
  return text + "\n" + subcommand_list(app);
}

// A missing value is said with what the option takes: its help line.
Problem missing_value(const CLI::Option& option, const std::string& name) {
  return name + ": no value given (" + option.get_description() + ")";
}

}  // namespace

std::optional<std::string> command_line_problem(
    const CLI::App& program, std::span<const std::string> args) {
  const CLI::App* app = &program;
  std::map<const CLI::Option*, int> times;
  std::size_t positionals_filled = 0;
  std::string last_option_with_value;  // "--frequency 13.56M"

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (is_help(arg) || arg == "--") return std::nullopt;
    if (looks_like_option(arg)) {
      const std::size_t equals = arg.find('=');
      const std::string name = arg.substr(0, equals);
      const CLI::Option* option = app->get_option_no_throw(name);
      if (option == nullptr || !option->nonpositional()) {
        const std::string near = suggestion(name, option_names(*app));
        // Options before the subcommand they belong to.
        if (near.empty() && !subcommands_of(*app).empty())
          return missing_subcommand(*app, name);
        return called(*app) + " has no option " + name + near;
      }
      const bool takes_value = option->get_items_expected_max() > 0;
      const bool repeatable = option->get_items_expected_max() > 1;
      const int count = ++times[option];
      if (count > 1 && !repeatable && takes_value)
        return name + ": given " + std::to_string(count) +
               " times; give it once";
      if (!takes_value) {
        if (equals != std::string::npos)
          return name + ": takes no value (" + in_quotes(arg.substr(equals)) +
                 "); give it alone";
        last_option_with_value.clear();
        continue;
      }
      if (equals != std::string::npos) {
        if (equals + 1 == arg.size()) return missing_value(*option, name);
        last_option_with_value = arg;
        continue;
      }
      if (i + 1 == args.size() || looks_like_option(args[i + 1]))
        return missing_value(*option, name);
      last_option_with_value = name + " " + args[++i];
      continue;
    }

    // A word that is no option's value: a subcommand, or a positional.
    const std::vector<const CLI::App*> subcommands = subcommands_of(*app);
    if (!subcommands.empty()) {
      const CLI::App* chosen = nullptr;
      for (const CLI::App* sub : subcommands)
        if (sub->check_name(arg)) chosen = sub;
      if (chosen == nullptr) return unknown_subcommand(*app, arg);
      app = chosen;
      times.clear();
      positionals_filled = 0;
      last_option_with_value.clear();
      continue;
    }
    std::vector<const CLI::Option*> positionals = app->get_options(
        [](const CLI::Option* o) { return !o->nonpositional(); });
    if (positionals_filled < positionals.size()) {
      ++positionals_filled;
      continue;
    }
    std::string text = "unexpected " + in_quotes(arg);
    if (!last_option_with_value.empty())
      return text + " after " + last_option_with_value + ": " +
             last_option_with_value.substr(
                 0, last_option_with_value.find_first_of(" =")) +
             " takes one value";
    if (!positionals.empty())
      return text + ": " + called(*app) + " takes one " +
             positionals.front()->get_name(true);
    return text + ": a value goes after its option, as in --NAME VALUE";
  }

  if (!subcommands_of(*app).empty()) return missing_subcommand(*app);
  for (const CLI::Option* option : app->get_options()) {
    if (!option->get_required() || times.count(option) > 0) continue;
    if (!option->nonpositional() && positionals_filled > 0) continue;
    return option->get_name(!option->nonpositional()) +
           ": required, but not given";
  }
  return std::nullopt;
}

}  // namespace looprange::studies
