// looprange-batch chart groundwave-distance: the ground-wave field of 1 kW
// against distance from 1 to 10 000 km at one frequency, one curve per
// standard ground, as the recommendation's figures draw it.
#include <string>

#include "propagation/groundwave.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {

int run_groundwave_distance_chart_command(const InputOptions& options,
                                          TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  const double freq = options.number(kFrequency);
  const double refractivity = options.number(kRefractivity);
  file.write(groundwave_distance_chart(freq, refractivity),
             "E against distance, " +
                 std::to_string(standard_grounds().size()) + " grounds",
             out);
  return kExitSuccess;
}

std::string groundwave_distance_chart_footer() {
  return wrap(
      "E for 1 kW radiated, in dBuV/m, against distance from 1 to 10 000 km "
      "(logarithmic), one curve per standard ground, at --frequency: flat "
      "earth with a curvature correction up to the switch distance, the "
      "residue series beyond. The E axis runs from -40 to 120 dBuV/m unless "
      "the values leave it.");
}

}  // namespace looprange::studies
