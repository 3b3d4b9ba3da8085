// looprange-batch chart groundwave-path: the ground-wave field of 1 kW
// along a mixed path at one frequency, beside the field over each of its
// grounds alone, with the section boundaries marked.
#include <string>

#include "propagation/convention_texts.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/path_option.h"

namespace looprange::studies {

int run_groundwave_path_chart_command(const InputOptions& options,
                                      TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  const double freq = options.number(kFrequency);
  const double refractivity = options.number(kRefractivity);
  const GroundPath path =
      option_value(kPath, read_ground_path(options.text(kPath)));
  file.write(groundwave_path_chart(freq, refractivity, path),
             "E along a path of " + std::to_string(path.sections.size()) +
                 (path.sections.size() == 1 ? " section" : " sections"),
             out);
  return kExitSuccess;
}

std::string groundwave_path_chart_footer() {
  return wrap(
             "E for 1 kW radiated, in dBuV/m, along the --path at "
             "--frequency by Millington's method (ITU-R P.368), against "
             "distance (logarithmic) from 1 km (from 1 m on a path that ends "
             "within 10 km) to the end of the path or 10 000 km; the field "
             "over each ground of the path alone dashed, the section "
             "boundaries as grey lines. The E axis goes down to -40 dBuV/m.") +
         wrap(std::string(kPathSyntax));
}

}  // namespace looprange::studies
