#include "studies/options/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// A program shaped like looprange-batch: a subcommand with options, a
// flag, a repeatable option and a positional, and one with subcommands.
const std::string kAirborneHelp = "Airborne";

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : program("test", "prog") {
    program.require_subcommand(1);
    program.set_version_flag("--version", "1");
    CLI::App* range = program.add_subcommand("range", "One scenario");
    range->add_option("--frequency", text, "Frequency, 9k to 30M Hz");
    range->add_option("--distance", text, "Distance");
    range->add_option("--sweep", many, "Axis");
    range->add_flag(std::string("--airborne"), kAirborneHelp);
    CLI::App* batch = program.add_subcommand("batch", "One per row");
    batch->add_option("FILE", text, "File")->required();
    CLI::App* chart = program.add_subcommand("chart", "Charts");
    chart->require_subcommand(1);
    chart->add_subcommand("noise", "Noise chart")
        ->add_option("--output", text, "Chart file")
        ->required();
  }

  std::string problem(std::vector<std::string> args) const {
    return command_line_problem(program, args).value_or("(none)");
  }

  CLI::App program;
  std::string text;
  std::vector<std::string> many;
};

TEST_F(CommandLineTest, NamesTheArgumentAtFaultAndWhatIsAccepted) {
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
      {{"rnage"},
       "unknown subcommand 'rnage'; did you mean 'range'?" + top_list},
      {{"version"},
       "unknown subcommand 'version'; did you mean --version?" + top_list},
      {{"plot"}, "unknown subcommand 'plot'" + top_list},
      {{"--frequency", "1M"},
       "a subcommand is required before --frequency" + top_list},
      {{"--verison"}, "prog has no option --verison; did you mean --version?"},
      {{"chart"}, "chart needs a subcommand" + chart_list},
      {{"chart", "--output", "x.svg"},
       "chart needs a subcommand before --output" + chart_list},
      {{"chart", "nosie", "--output", "x.svg"},
       "unknown subcommand 'nosie' of chart; did you mean 'noise'?" +
           chart_list},
      {{"chart", "noise"}, "--output: required, but not given"},
      {{"range", "--frequncy", "1M"},
       "range has no option --frequncy; did you mean --frequency?"},
      {{"range", "--frequncy=1M"},
       "range has no option --frequncy; did you mean --frequency?"},
      {{"range", "-frequency", "1M"},
       "range has no option -frequency; did you mean --frequency?"},
      {{"range", "--range", "5"}, "range has no option --range"},
      {{"range", "--frequency", "1M", "--frequency", "2M"},
       "--frequency: given 2 times; give it once"},
      {{"range", "--frequency"},
       "--frequency: no value given (Frequency, 9k to 30M Hz)"},
      {{"range", "--frequency", "--distance", "3"},
       "--frequency: no value given (Frequency, 9k to 30M Hz)"},
      {{"range", "--frequency="},
       "--frequency: no value given (Frequency, 9k to 30M Hz)"},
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
      {{"batch"}, "FILE: required, but not given"},
      {{"batch", "a.csv", "b.csv"}, "unexpected 'b.csv': batch takes one FILE"},
      // Not a problem of the command line: left to the parser.
      {{"range", "--sweep", "a", "--sweep", "b", "--distance", "-5"}, "(none)"},
      {{"range", "--help", "--frequncy"}, "(none)"},
  };
  for (const auto& c : cases) {
    std::string args;
    for (const std::string& arg : c.args) args += arg + " ";
    EXPECT_EQ(problem(c.args), c.expected) << args;
  }
}

}  // namespace
}  // namespace looprange::studies
