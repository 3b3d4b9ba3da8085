#include "studies/options/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "studies/options/command_help.h"

namespace looprange::studies {
namespace {

// A program shaped like looprange-batch: a subcommand with options, a flag,
// a repeatable option, an option with an alias and a value help spells
// out; one with a positional and a folder; and one with subcommands.
constexpr NumberLimits kHz{"Hz", "kM", 9e3, 30e6};
std::vector<std::string_view> format_names() { return {"text", "csv"}; }
constexpr NameList kFormats{"format", format_names};

constexpr InputDescriptor kFrequency{.name = "frequency",
                                     .label = "Frequency",
                                     .kind = InputKind::number,
                                     .limits = kHz};
constexpr InputDescriptor kDistance{.name = "distance",
                                    .label = "Distance",
                                    .kind = InputKind::number,
                                    .limits = {"m", "k", 0.01, 10e3}};
constexpr InputDescriptor kSweep{.name = "sweep",
                                 .label = "Axis",
                                 .kind = InputKind::text,
                                 .value_name = "AXIS",
                                 .repeatable = true};
constexpr InputDescriptor kAirborne{
    .name = "airborne", .label = "Airborne", .kind = InputKind::flag};
constexpr InputDescriptor kFormat{.name = "format",
                                  .label = "Output format",
                                  .kind = InputKind::name,
                                  .names = &kFormats,
                                  .default_name = "text"};
constexpr InputDescriptor kEnvironment{.name = "noise-environment",
                                       .label = "Environment",
                                       .kind = InputKind::text,
                                       .value_name = "NAME",
                                       .alias = "environment"};
constexpr InputDescriptor kFile{.name = "FILE",
                                .label = "File",
                                .kind = InputKind::text,
                                .value_name = "TEXT",
                                .positional = true};
constexpr InputDescriptor kFolder{.name = "data",
                                  .label = "Folder",
                                  .kind = InputKind::text,
                                  .value_name = "DIR",
                                  .nonempty = true};
constexpr InputDescriptor kOutput{.name = "output",
                                  .label = "Chart file",
                                  .kind = InputKind::text,
                                  .value_name = "FILE"};

int run_nothing(const InputOptions&, TextOutput&) { return 0; }
std::string range_footer() { return "Footer of range.\n"; }

const Subcommand kChartCommands[]{
    {.name = "noise",
     .summary = "Noise chart",
     .options = {{&kOutput, Need::required}},
     .run = run_nothing},
};
const Subcommand kCommands[]{
    {.name = "range",
     .summary = "One scenario",
     .options = {{&kFrequency, Need::required_later},
                 {&kDistance, Need::optional, 10.0},
                 {&kSweep},
                 {&kAirborne},
                 {&kEnvironment},
                 {&kFormat}},
     .footer = range_footer,
     .run = run_nothing},
    {.name = "batch",
     .summary = "One per row",
     .options = {{&kFile, Need::required}, {&kAirborne}, {&kFolder}},
     .run = run_nothing},
    {.name = "chart", .summary = "Charts", .subcommands = kChartCommands},
};
const Subcommand kProgram{
    .name = "prog", .summary = "The program.\n", .subcommands = kCommands};

Checked<CommandLine> read(const std::vector<std::string>& args) {
  return read_command_line(kProgram, args);
}

std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += arg + " ";
  return text;
}

TEST(CommandLine, NamesTheArgumentAtFaultAndWhatIsAccepted) {
  const std::string top_list =
      "\nThe subcommands:\n  range  One scenario\n  batch  One per row\n"
      "  chart  Charts";
  const std::string chart_list =
      "\nThe subcommands of chart:\n  noise  Noise chart";
  const struct {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{}, "a subcommand is required" + top_list},
      {{"--"}, "a subcommand is required" + top_list},
      {{"rnage"},
       "unknown subcommand 'rnage'; did you mean 'range'?" + top_list},
      {{"version"},
       "unknown subcommand 'version'; did you mean --version?" + top_list},
      {{"plot"}, "unknown subcommand 'plot'" + top_list},
      {{"--frequency", "1M"},
       "a subcommand is required before --frequency" + top_list},
      {{"--verison"}, "prog has no option --verison; did you mean --version?"},
      {{"--version=1"}, "--version: takes no value ('=1'); give it alone"},
      {{"chart"}, "chart needs a subcommand" + chart_list},
      {{"chart", "--output", "x.svg"},
       "chart needs a subcommand before --output" + chart_list},
      {{"chart", "nosie", "--output", "x.svg"},
       "unknown subcommand 'nosie' of chart; did you mean 'noise'?" +
           chart_list},
      {{"chart", "noise"}, "--output: required, but not given"},
      {{"chart", "noise", "--version"}, "chart noise has no option --version"},
      {{"range", "--frequncy", "1M"},
       "range has no option --frequncy; did you mean --frequency?"},
      {{"range", "--frequncy=1M"},
       "range has no option --frequncy; did you mean --frequency?"},
      {{"range", "-frequency", "1M"},
       "range has no option -frequency; did you mean --frequency?"},
      {{"range", "--Frequency", "1M"},
       "range has no option --Frequency; did you mean --frequency?"},
      {{"range", "--freq", "1M"},
       "range has no option --freq; did you mean --frequency?"},
      // A slip for an alias is answered with the option's name.
      {{"range", "--enviroment", "rural"},
       "range has no option --enviroment; did you mean --noise-environment?"},
      {{"range", "--range", "5"}, "range has no option --range"},
      {{"range", "-x"}, "range has no option -x; did you mean -h?"},
      {{"range", "--frequency", "1M", "--frequency", "2M"},
       "--frequency: given 2 times; give it once"},
      {{"range", "--environment", "a", "--noise-environment", "b"},
       "--noise-environment: given 2 times; give it once"},
      {{"range", "--frequency"},
       "--frequency: no value given (Frequency, 9k to 30M Hz; required)"},
      {{"range", "--frequency", "--distance", "3"},
       "--frequency: no value given (Frequency, 9k to 30M Hz; required)"},
      {{"range", "--frequency="},
       "--frequency: no value given (Frequency, 9k to 30M Hz; required)"},
      // An empty word names no folder.
      {{"batch", "--data", "", "f.csv"}, "--data: no value given (Folder)"},
      {{"range", "--distance", "--"},
       "--distance: no value given (Distance, 0.01 to 10k m; default 10)"},
      {{"range", "--frequency", "13.56M", "1M"},
       "unexpected '1M' after --frequency 13.56M: --frequency takes one "
       "value"},
      {{"range", "--frequency=13.56M", "1M"},
       "unexpected '1M' after --frequency=13.56M: --frequency takes one "
       "value"},
      {{"range", "1M"},
       "unexpected '1M': a value goes after its option, as in --NAME VALUE"},
      {{"range", "--airborne", "yes"},
       "unexpected 'yes': a value goes after its option, as in --NAME "
       "VALUE"},
      {{"range", "--airborne=no"},
       "--airborne: takes no value ('=no'); give it alone"},
      {{"range", "--", "--frequency"},
       "unexpected '--frequency': a value goes after its option, as in "
       "--NAME VALUE"},
      {{"range", "--format", "xml"}, "--format: 'xml' is not text or csv"},
      {{"batch"}, "FILE: required, but not given"},
      {{"batch", "a.csv", "b.csv"}, "unexpected 'b.csv': batch takes one FILE"},
  };
  for (const auto& c : cases) {
    const Checked<CommandLine> line = read(c.args);
    EXPECT_EQ(line.reason(), c.expected) << joined(c.args);
  }
}

// What a command line that is read gives each option: the texts as typed,
// for the command named.
TEST(CommandLine, KeepsWhatWasTypedForEachOption) {
  const struct {
    std::vector<std::string> args;
    const InputDescriptor* input;
    std::vector<std::string> texts;  // none: not given
  } cases[] = {
      {{"range", "--frequency", "13.56M"}, &kFrequency, {"13.56M"}},
      {{"range", "--frequency=13.56M"}, &kFrequency, {"13.56M"}},
      // A value may start with a minus sign or be empty; "=" takes any.
      {{"range", "--distance", "-5"}, &kDistance, {"-5"}},
      {{"range", "--distance", "-.5"}, &kDistance, {"-.5"}},
      {{"range", "--distance", "-"}, &kDistance, {"-"}},
      {{"range", "--distance", ""}, &kDistance, {""}},
      {{"range", "--distance=--x"}, &kDistance, {"--x"}},
      {{"range", "--distance=a=b"}, &kDistance, {"a=b"}},
      {{"range", "--sweep", "a", "--sweep", "b"}, &kSweep, {"a", "b"}},
      {{"range", "--airborne", "--airborne"}, &kAirborne, {"yes", "yes"}},
      {{"range"}, &kAirborne, {}},
      {{"range", "--environment", "rural"}, &kEnvironment, {"rural"}},
      {{"range", "--noise-environment=rural"}, &kEnvironment, {"rural"}},
      {{"range", "--format", "csv"}, &kFormat, {"csv"}},
      {{"batch", "a.csv", "--airborne"}, &kFile, {"a.csv"}},
      {{"batch", "--airborne", "-"}, &kFile, {"-"}},
      {{"batch", "--", "-x.csv"}, &kFile, {"-x.csv"}},
      {{"batch", "--", "--help"}, &kFile, {"--help"}},
      {{"chart", "noise", "--output", "-"}, &kOutput, {"-"}},
  };
  for (const auto& c : cases) {
    const Checked<CommandLine> line = read(c.args);
    ASSERT_TRUE(line.ok()) << joined(c.args) << line.reason();
    EXPECT_EQ(line->asks, CommandLine::Asks::run) << joined(c.args);
    const auto texts = line->options.texts(*c.input);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end()), c.texts)
        << joined(c.args);
  }
}

// Help answers whatever else the line holds, for the subcommand named
// anywhere in it; --version, of the program, answers at once.
TEST(CommandLine, HelpAndVersionAnswerWhateverElseTheLineHolds) {
  const struct {
    std::vector<std::string> args;
    CommandLine::Asks asks;
    std::string command;  // the command's name, for help
  } cases[] = {
      {{"--help"}, CommandLine::Asks::help, ""},
      {{"-h"}, CommandLine::Asks::help, ""},
      {{"--help", "range"}, CommandLine::Asks::help, "range"},
      {{"range", "--help", "--frequncy"}, CommandLine::Asks::help, "range"},
      {{"range", "--frequncy", "--help"}, CommandLine::Asks::help, "range"},
      {{"range", "--frequency", "--help"}, CommandLine::Asks::help, "range"},
      {{"range", "--version", "-h"}, CommandLine::Asks::help, "range"},
      {{"chart", "-h", "noise"}, CommandLine::Asks::help, "chart noise"},
      {{"chart", "-h"}, CommandLine::Asks::help, "chart"},
      {{"chart", "noise", "-h"}, CommandLine::Asks::help, "chart noise"},
      {{"--version"}, CommandLine::Asks::version, ""},
      {{"--version", "range", "--x"}, CommandLine::Asks::version, ""},
      {{"--help", "--version"}, CommandLine::Asks::version, ""},
  };
  for (const auto& c : cases) {
    const Checked<CommandLine> line = read(c.args);
    ASSERT_TRUE(line.ok()) << joined(c.args) << line.reason();
    EXPECT_EQ(line->asks, c.asks) << joined(c.args);
    EXPECT_EQ(command_name(line->path), c.command) << joined(c.args);
  }
}

TEST(CommandHelp, ListsTheOptionsWithTheirValuesAndHelpLines) {
  const Subcommand* range[] = {&kProgram, &kCommands[0]};
  EXPECT_EQ(help_text(range),
            "One scenario\n"
            "Usage: prog range [OPTIONS]\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n"
            "  --frequency HZ              Frequency, 9k to 30M Hz; required\n"
            "  --distance M                Distance, 0.01 to 10k m; default "
            "10\n"
            "  --sweep AXIS ...            Axis\n"
            "  --airborne                  Airborne\n"
            "  --noise-environment NAME    Environment\n"
            "  --format text|csv           Output format; default text\n"
            "\n"
            "Footer of range.\n"
            "\n");
  const Subcommand* batch[] = {&kProgram, &kCommands[1]};
  EXPECT_EQ(help_text(batch),
            "One per row\n"
            "Usage: prog batch [OPTIONS] FILE\n"
            "\n"
            "Positionals:\n"
            "  FILE TEXT REQUIRED          File\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n"
            "  --airborne                  Airborne\n"
            "  --data DIR                  Folder\n"
            "\n");
  const Subcommand* chart_noise[] = {&kProgram, &kCommands[2],
                                     &kChartCommands[0]};
  EXPECT_EQ(help_text(chart_noise),
            "Noise chart\n"
            "Usage: prog chart noise [OPTIONS]\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n"
            "  --output FILE REQUIRED      Chart file\n"
            "\n");
  // An entry too long for the column has its description on a line of its
  // own, in the column.
  const Subcommand long_entry{
      .name = "long",
      .summary = "Long",
      .options = {{&kEnvironment, Need::required}, {&kOutput}}};
  const Subcommand* long_path[] = {&kProgram, &long_entry};
  EXPECT_EQ(help_text(long_path),
            "Long\n"
            "Usage: prog long [OPTIONS]\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n"
            "  --noise-environment NAME REQUIRED\n"
            "                              Environment\n"
            "  --output FILE               Chart file\n"
            "\n");
  const Subcommand* program[] = {&kProgram};
  EXPECT_EQ(help_text(program),
            "The program.\n"
            "\n"
            "Usage: prog [OPTIONS] SUBCOMMAND\n"
            "\n"
            "Options:\n"
            "  -h,--help                   Print this help message and exit\n"
            "  --version                   Print the version and exit\n"
            "\n"
            "Subcommands:\n"
            "  range                       One scenario\n"
            "  batch                       One per row\n"
            "  chart                       Charts\n"
            "\n");
}

}  // namespace
}  // namespace looprange::studies
