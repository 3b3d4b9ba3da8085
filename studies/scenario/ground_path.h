// A path of grounds from the loop outwards, as --path and a scenario file's
// path column give it: the sections of the mixed-path model
// (propagation/mixed_path.h), each with the standard ground it was named
// by, if any, and the path written back as the output shows it.
#ifndef LOOPRANGE_STUDIES_SCENARIO_GROUND_PATH_H_
#define LOOPRANGE_STUDIES_SCENARIO_GROUND_PATH_H_

#include <string>
#include <vector>

#include "propagation/ground.h"
#include "propagation/mixed_path.h"

namespace looprange::studies {

struct GroundPath {
  std::vector<PathSection> sections;  // no path_problem()
  // Each section's standard ground, or nullptr where it was given by its
  // constants.
  std::vector<const Ground*> grounds;
  // path_text() of it, for the output.
  std::string text;

  // Where the path ends, m, the lengths added from the loop outwards as
  // MixedPathCurve adds them; kOpenEnded_m when the last section has no
  // end.
  double end_m() const;
};

// The ground of section k as the output names it: "land-3ms", or its
// constants "0.01/30" (S/m, then epsilon_r).
std::string section_ground_text(const GroundPath& path, std::size_t k);

// The path in the form --path reads, lengths in metres in full precision:
// "land-3ms:12000,sea-average-salinity:40000,land-3ms".
std::string path_text(const GroundPath& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_GROUND_PATH_H_
