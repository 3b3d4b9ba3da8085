// looprange-batch chart groundwave-distance: the ground-wave field of 1 kW
// against distance from 1 to 10 000 km at one frequency, one curve per
// standard ground, as the recommendation's figures draw it.
#include <string>

#include "batch/charts/chart_file_options.h"
#include "batch/charts/reference_charts.h"
#include "batch/command.h"
#include "batch/input/input_options.h"
#include "batch/input/input_table.h"
#include "batch/text_helpers.h"
#include "propagation/groundwave.h"

namespace looprange::batch {
namespace {

// Wide enough for the legend, which names each ground with its constants.
constexpr double kDistanceChartWidth_px = 1600;

struct GroundwaveDistanceChartCommand {
  ChartFileOptions file{kDistanceChartWidth_px};
  InputOptions options{{
      {&kFrequency, Need::required},
      {&kRefractivity},
  }};

  void add_options(CLI::App& app) {
    options.add_to(app);
    file.add_to(app);
  }
  std::string footer() const {
    return wrap(
        "E for 1 kW radiated, in dBuV/m, against distance from 1 to 10 000 km "
        "(logarithmic), one curve per standard ground, at --frequency: flat "
        "earth with a curvature correction up to the switch distance, the "
        "residue series beyond. The E axis runs from -40 to 120 dBuV/m unless "
        "the values leave it.");
  }

  int run(TextOutput& out) const {
    file.check_format();
    const double freq = options.number(kFrequency);
    const double refractivity = options.number(kRefractivity);
    file.write(groundwave_distance_chart(freq, refractivity),
               "E against distance, " +
                   std::to_string(standard_grounds().size()) + " grounds",
               out);
    return kExitSuccess;
  }
};

}  // namespace

Command add_groundwave_distance_chart_command(CLI::App& chart) {
  return add_command<GroundwaveDistanceChartCommand>(
      chart, "groundwave-distance",
      "Ground-wave field against distance over each ground");
}

}  // namespace looprange::batch
