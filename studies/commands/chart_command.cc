// looprange-batch chart: the reference chart of the ground-wave model over
// frequency here; those over distance (groundwave_distance_chart_command.cc),
// of the noise (noise_chart_command.cc) and of any sweep
// (sweep_chart_command.cc) beside it, each written as SVG or PNG.
#include <string>

#include "propagation/groundwave.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {

std::string chart_footer() {
  return wrap(
      "Each writes one chart to --output; its extension, .svg or .png, picks "
      "the format. On success one line says what was written. --output - "
      "writes the chart itself to standard output, and nothing else there; "
      "--format svg or png then gives the format.");
}

int run_groundwave_chart_command(const InputOptions& options, TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  file.write(groundwave_reference_chart(),
             "E against frequency, " +
                 std::to_string(standard_grounds().size()) + " grounds",
             out);
  return kExitSuccess;
}

std::string groundwave_chart_footer() {
  return wrap(
      "E_1kW for 1 kW radiated, in dBuV/m, against frequency from 10 kHz "
      "to 30 MHz, one curve per standard ground: the value at 1 km of the "
      "40 dB/decade line tangent to the ground-wave curve from above, which "
      "the calculator's E_1kW prompt asks for; dashed, the field at 1 km.");
}

}  // namespace looprange::studies
