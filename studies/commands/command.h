// What the subcommands of looprange-batch share: how one is registered and
// run, and its --format option. Exit statuses and errors: errors.h.
//
// A subcommand is one file: a Runner that adds its options and runs it, and
// a function that adds it to the program with add_command() and returns
// the Command. cli.cc lists those functions.
#ifndef LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_
#define LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "studies/messages/checked.h"
#include "studies/messages/errors.h"
#include "studies/report/result_output.h"
#include "textio/text_output.h"

namespace looprange::studies {

struct Command {
  CLI::App* app;  // the parsed subcommand, owned by the program's CLI::App
  // Runs it after parsing and returns the exit status; writes its results
  // to `out` and reports refused rows on the error output itself.
  std::function<int(TextOutput& out)> run;
};

// Adds --format text|csv|json (default text), which sets `output.format`
// (the parser refuses another name), --columns and --units; and --all to a
// command that writes `rows` of results (a text table of a study).
void add_output_options(CLI::App& command, OutputChoice& output,
                        bool rows = false);

// Adds the subcommand `name` to `parent`, run by a Runner made from
// `args`: runner.add_options(app) adds its options, then the output options
// when it has an OutputChoice `output` (with --all when its
// Runner::kWritesRows is true); runner.footer() ends its help, and
// runner.run(out) runs it.
template <typename Runner, typename... Args>
Command add_command(CLI::App& parent, const std::string& name,
                    const std::string& summary, Args&&... args) {
  auto runner = std::make_shared<Runner>(std::forward<Args>(args)...);
  CLI::App* app = parent.add_subcommand(name, summary);
  runner->add_options(*app);
  if constexpr (requires { runner->output = OutputChoice{}; }) {
    constexpr bool rows = requires { requires Runner::kWritesRows; };
    add_output_options(*app, runner->output, rows);
  }
  app->footer(runner->footer());
  return {app, [runner](TextOutput& out) { return runner->run(out); }};
}

Command add_range_command(CLI::App& program);
Command add_batch_command(CLI::App& program);
Command add_sweep_command(CLI::App& program);
Command add_groundwave_command(CLI::App& program);
Command add_noise_command(CLI::App& program);
Command add_chart_command(CLI::App& program);

// Under `chart`, which lists them: the ground-wave field against distance,
// the noise against frequency, the world map of atmospheric noise and the
// chart of a sweep.
Command add_groundwave_distance_chart_command(CLI::App& chart);
Command add_noise_chart_command(CLI::App& chart);
Command add_noise_map_command(CLI::App& chart);
Command add_sweep_chart_command(CLI::App& chart);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_
