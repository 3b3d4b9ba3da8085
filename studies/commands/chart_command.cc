// looprange-batch chart: the reference charts of the ground-wave model, and
// those of the noise (noise_chart_command.cc) and of any sweep
// (sweep_chart_command.cc), written as SVG or PNG.
#include <optional>
#include <vector>

#include "propagation/groundwave.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

struct ReferenceChart {
  const char* name;
  const char* summary;  // for the list of subcommands
  Chart (*build)();
  std::string what;  // for the line saying what was written
  const char* footer;
  std::optional<double> width_px = std::nullopt;  // the usual one
};

struct ReferenceChartCommand {
  explicit ReferenceChartCommand(const ReferenceChart& reference)
      : file(reference.width_px), chart(reference) {}

  ChartFileOptions file;
  ReferenceChart chart;

  void add_options(CLI::App& app) { file.add_to(app); }
  std::string footer() const { return wrap(chart.footer); }

  int run(TextOutput& out) const {
    file.check_format();
    file.write(chart.build(), chart.what, out);
    return kExitSuccess;
  }
};

// Wider than the others: the legend names each ground with its constants.
constexpr double kGroundwaveChartWidth_px = 1600;

std::vector<ReferenceChart> reference_charts() {
  return {
      {"groundwave", "Ground-wave field at 1 km over each ground",
       groundwave_reference_chart,
       "E against frequency, " + std::to_string(standard_grounds().size()) +
           " grounds",
       "E at 1 km for 1 kW radiated, in dBuV/m, against frequency from 10 "
       "kHz to 30 MHz, one curve per standard ground.",
       kGroundwaveChartWidth_px},
  };
}

}  // namespace

Command add_chart_command(CLI::App& program) {
  CLI::App* app = program.add_subcommand(
      "chart", "Charts of the models and of sweeps, as SVG or PNG");
  app->require_subcommand(1);
  app->footer(
      wrap("Each writes one chart to --output; its extension, .svg or .png, "
           "picks the format. On success one line says what was written. "
           "--output - writes the chart itself to standard output, and "
           "nothing else there; --format svg or png then gives the format."));
  std::vector<Command> kinds;
  for (const ReferenceChart& chart : reference_charts())
    kinds.push_back(add_command<ReferenceChartCommand>(*app, chart.name,
                                                       chart.summary, chart));
  kinds.push_back(add_groundwave_distance_chart_command(*app));
  kinds.push_back(add_noise_chart_command(*app));
  kinds.push_back(add_noise_map_command(*app));
  kinds.push_back(add_sweep_chart_command(*app));
  return {app, [kinds](TextOutput& out) {
            for (const Command& kind : kinds)
              if (kind.app->parsed()) return kind.run(out);
            return kExitBadInput;  // unreachable: CLI11 requires one
          }};
}

}  // namespace looprange::studies
