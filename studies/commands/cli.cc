#include "studies/commands/cli.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <new>
#include <vector>

#include "chart/plplot_process.h"
#include "chart/temporary_paths.h"
#include "model/real.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/noise_charts.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/commands/field_command.h"
#include "studies/commands/library_command.h"
#include "studies/commands/study_report.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/command_help.h"
#include "studies/options/command_line.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/query/groundwave_query.h"
#include "studies/query/noise_query.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/study/aggregate_study.h"
#include "studies/study/sweep_study.h"
#include "textio/error_output.h"

namespace looprange::studies {
namespace {

constexpr std::string_view kProgram = "looprange-batch";
constexpr std::string_view kVersion = "looprange-batch " LOOPRANGE_VERSION;

std::string description() {
  return wrap(
             "looprange-batch: how far an inductive loop system interferes "
             "with radio receivers, for scripted studies.") +
         wrap(
             "Frequencies are in Hz and distances in m; numbers take SI "
             "prefixes where one would type them (125k, 13.56M) and may end "
             "in the option's own unit (13.56MHz, 3 km, 60dBuA/m). Output is "
             "text (aligned, with units), CSV or JSON (numbers in full "
             "precision; keys are the calculation record's field names).") +
         wrap(
             "Exit status: 0 done, 1 the output could not be written, 2 an "
             "input was refused (the message names it), 3 the memory ran "
             "out.");
}

constexpr InputUse kP372Option[]{{&kP372Data}};
constexpr InputUse kLimitAnswerOptions[]{{&kLimitAnswer}, {&kCoilWinding}};
constexpr InputUse kSpectrumOptions[]{
    {&kHarmonics}, {&kEmissionsFile}, {&kSpectrumVictim}};
constexpr InputUse kQuietOption[]{{&kQuiet}};

}  // namespace

std::vector<InputUse> spectrum_command_options() {
  return options_of(
      {spectrum_uses(), kSpectrumOptions, kP372Option, kRowOutputOptions});
}

namespace {

// The subcommands of `chart`, in the order of its help.
std::span<const Subcommand> chart_commands() {
  static const std::vector<Subcommand> commands{
      {
          .name = "groundwave",
          .summary = "Ground-wave field at 1 km over each ground",
          .options = chart_file_options(kGroundsChartWidth_px),
          .footer = groundwave_chart_footer,
          .run = run_groundwave_chart_command,
      },
      {
          .name = "spectrum",
          .summary = "Range (or margin) per emission and victim of spectrum",
          .options = options_of({spectrum_uses(), kSpectrumOptions, kP372Option,
                                 chart_file_options()}),
          .footer = spectrum_chart_footer,
          .run = run_spectrum_chart_command,
      },
      {
          .name = "groundwave-distance",
          .summary = "Ground-wave field against distance over each ground",
          .options = options_of({
              std::initializer_list<InputUse>{{&kFrequency, Need::required},
                                              {&kRefractivity}},
              chart_file_options(kGroundsChartWidth_px),
          }),
          .footer = groundwave_distance_chart_footer,
          .run = run_groundwave_distance_chart_command,
      },
      {
          .name = "groundwave-path",
          .summary = "Ground-wave field along a mixed path of grounds",
          .options = options_of({
              std::initializer_list<InputUse>{{&kPath, Need::required},
                                              {&kFrequency, Need::required},
                                              {&kRefractivity}},
              chart_file_options(kGroundsChartWidth_px),
          }),
          .footer = groundwave_path_chart_footer,
          .run = run_groundwave_path_chart_command,
      },
      {
          .name = "noise",
          .summary = "Noise against frequency: each environment, or a place",
          .options = options_of({
              chart_file_options(),
              std::initializer_list<InputUse>{{&kLatitude},
                                              {&kLongitude},
                                              {&kMonth},
                                              {&kLocalHour},
                                              {&kEnvironment},
                                              {&kNoGalactic},
                                              {&kP372Data}},
          }),
          .footer = noise_chart_footer,
          .run = run_noise_chart_command,
      },
      {
          .name = "noise-map",
          .summary = "World map of atmospheric noise for a season and hour",
          .options = options_of({
              chart_file_options(kNoiseMapWidth_px),
              std::initializer_list<InputUse>{
                  {&kMonth, Need::required},
                  {&kLocalHour, Need::required},
                  {&kFrequency, Need::optional, 1e6},
                  {&kP372Data}},
          }),
          .footer = noise_map_footer,
          .run = run_noise_map_command,
      },
      {
          .name = "aggregate-cdf",
          .summary = "A population's aggregate: its distribution",
          .options = options_of({chart_file_options(), range_uses(),
                                 kAggregateInputs, kP372Option}),
          .footer = aggregate_cdf_chart_footer,
          .run = run_aggregate_cdf_chart_command,
      },
      {
          .name = "aggregate-density",
          .summary = "A population's aggregate against its density",
          .options = options_of({chart_file_options(), range_uses(),
                                 kAggregateInputs, kP372Option}),
          .footer = aggregate_density_chart_footer,
          .run = run_aggregate_density_chart_command,
      },
      {
          .name = "sweep",
          .summary = "One result of a sweep against its input",
          .options = options_of({
              chart_file_options(),
              std::initializer_list<InputUse>{
                  {&kOutputValue}, {&kCompareCurve}, {&kQuiet}},
              sweep_options(),
          }),
          .required_note = "required unless swept",
          .footer = sweep_chart_footer,
          .run = run_sweep_chart_command,
      },
  };
  return commands;
}

// The subcommands of `library`, in the order of its help.
std::span<const Subcommand> library_commands() {
  static const std::vector<Subcommand> commands{
      {
          .name = "limits",
          .summary = "The limit masks, a row per band, with their sources",
          .options = options_of({kRowOutputOptions}),
          .footer = library_limits_footer,
          .run = run_library_limits_command,
      },
      {
          .name = "victims",
          .summary = "The victim services and their criteria, with sources",
          .options = options_of({kRowOutputOptions}),
          .footer = library_victims_footer,
          .run = run_library_victims_command,
      },
  };
  return commands;
}

// The subcommands of the program, in the order of its help.
std::span<const Subcommand> program_commands() {
  static const std::vector<Subcommand> commands{
      {
          .name = "range",
          .summary = "One scenario: its range and every derived value",
          .options = options_of(
              {range_uses(), kP372Option, kOutputOptions, kReportOptions}),
          .footer = [] { return scenario_help(); },
          .run = run_range_command,
      },
      {
          .name = "limit",
          .summary = "One scenario: the largest limit for a separation",
          .options = options_of({limit_uses(), kLimitAnswerOptions, kP372Option,
                                 kOutputOptions, kReportOptions}),
          .footer = limit_footer,
          .run = run_limit_command,
      },
      {
          .name = "spectrum",
          .summary = "A device's carrier and harmonics against the victims",
          .options = options_of({spectrum_uses(), kSpectrumOptions, kP372Option,
                                 kRowOutputOptions, kReportOptions}),
          .footer = spectrum_footer,
          .run = run_spectrum_command,
      },
      {
          .name = "aggregate",
          .summary = "A population of devices: their aggregate at the victim",
          .options = options_of({range_uses(), kAggregateInputs, kP372Option,
                                 kOutputOptions, kReportOptions}),
          .footer = aggregate_footer,
          .run = run_aggregate_command,
      },
      {
          .name = "field",
          .summary = "The loop's field at distances, by each model",
          .options = options_of({field_uses(), kRowOutputOptions}),
          .footer = field_footer,
          .run = run_field_command,
      },
      {
          .name = "batch",
          .summary = "One scenario per row of a CSV file",
          .options = options_of({
              std::initializer_list<InputUse>{
                  {&kScenarioFile, Need::required}, {&kP372Data}, {&kQuiet}},
              kRowOutputOptions,
              kReportOptions,
          }),
          .footer = batch_footer,
          .run = run_batch_command,
      },
      {
          .name = "sweep",
          .summary = "One or two inputs over a range, the rest fixed",
          .options = options_of({sweep_options(), kQuietOption,
                                 kRowOutputOptions, kReportOptions}),
          .required_note = "required unless swept",
          .footer = sweep_footer,
          .run = run_sweep_command,
      },
      {
          .name = "groundwave",
          .summary = "The ground-wave field of 1 kW over a smooth earth",
          .options = options_of({
              kGroundwaveFrequency,
              kGroundwaveGround,
              std::initializer_list<InputUse>{{&kGroundwaveDistance},
                                              {&kGroundwaveDistances}},
              kGroundwaveRefractivity,
              kGroundwavePowerUse,
              kGroundwaveHeights,
              kQuietOption,
              kOutputOptions,
          }),
          .footer = groundwave_footer,
          .run = run_groundwave_command,
      },
      {
          .name = "noise",
          .summary = "Noise field of an environment, or at a place",
          .options = options_of({
              kNoiseSource,
              kNoiseBandwidth,
              kNoisePlace,
              kNoiseDecileChoice,
              kNoiseFiles,
              kOutputOptions,
          }),
          .footer = noise_footer,
          .run = run_noise_command,
      },
      {
          .name = "chart",
          .summary = "Charts of the models and of sweeps, as SVG or PNG",
          .footer = chart_footer,
          .subcommands = chart_commands(),
      },
      {
          .name = "library",
          .summary = "The limit masks and victim services the tool ships",
          .footer = library_footer,
          .subcommands = library_commands(),
      },
  };
  return commands;
}

const Subcommand& program() {
  static const std::string about = description();
  static const Subcommand program{
      .name = kProgram,
      .summary = about,
      .subcommands = program_commands(),
  };
  return program;
}

// Reads the command line and runs what it asks for. Every failure becomes
// a message on the error output and an exit status here: the CommandError
// a command stops with (a refused command line or input, 2, a command line
// with a hint to the help; an output file that cannot be written, 1), and
// what can stop any command from outside the tool: a fault of the model's
// checked arithmetic (2), standard output that cannot be written (1), the
// memory running out (3).
int run_command(std::span<const std::string> args, TextOutput& out) {
  std::string running = std::string(kProgram);
  int status = kExitSuccess;
  try {
    Checked<CommandLine> line = read_command_line(program(), args);
    if (!line)
      throw input_error(line.reason() +
                        "\nRun 'looprange-batch --help' or "
                        "'looprange-batch COMMAND --help' for "
                        "the options.");
    switch (line->asks) {
      case CommandLine::Asks::help:
        out.write(help_text(line->path));
        break;
      case CommandLine::Asks::version:
        out.write(std::string(kVersion) + "\n");
        break;
      case CommandLine::Asks::run:
        running = command_name(line->path);
        status = line->path.back()->run(line->options, out);
        break;
    }
    out.flush();
    return status;
  } catch (const CommandError& e) {
    report_error(e.message);
    status = exit_status(e.kind);
  } catch (const P372DataError& e) {
    report_error(p372_message(e));
    status = kExitBadInput;
  } catch (const ArithmeticFault& f) {
    report_error(fault_message(f.fault));
    status = kExitBadInput;
  } catch (const OutputError& e) {
    report_error(std::string("cannot write the output: ") +
                 std::strerror(e.error));
    return kExitOutputFailure;
  } catch (const std::bad_alloc&) {
    // What was written before stands; the rest is not computed.
    report_error("out of memory while running " + running +
                 "; results written before this stand");
    return kExitOutOfMemory;
  }
  // What was written before the stop stands; its message is said already.
  try {
    out.flush();
  } catch (const OutputError&) {
    return kExitOutputFailure;
  }
  return status;
}

}  // namespace

int run_cli(int argc, char** argv) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  TextOutput out(STDOUT_FILENO, TextOutput::OnError::raise);
  // Rows already written come before a message about the next one.
  int flush_error = 0;
  set_before_error_output([&out, &flush_error] {
    try {
      out.flush();
    } catch (const OutputError& e) {
      flush_error = e.error;
    }
  });
  // PLplot may end the process from inside a chart: its message is said as
  // any other failure of the output, after the rows already written.
  on_plplot_exit(
      [](std::string_view message) {
        report_error("PLplot stopped: " + std::string(message) +
                     "; no chart was written");
      },
      kExitOutputFailure);
  keep_command_line(args);
  int status = run_command(args, out);
  set_before_error_output(nullptr);
  if (flush_error != 0 && status != kExitOutputFailure) {
    report_error(std::string("cannot write the output: ") +
                 std::strerror(flush_error));
    status = kExitOutputFailure;
  }
  return status;
}

void set_up_signals() {
  std::signal(SIGXFSZ, SIG_IGN);
  remove_temporary_paths_on_signals();
}

}  // namespace looprange::studies
