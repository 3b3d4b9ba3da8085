// The path of --path and of a scenario file's path column: its sections
// from the loop outwards, separated by commas, each a ground and a length,
//   GROUND:LENGTH,GROUND:LENGTH,...,GROUND[:LENGTH]
// GROUND a standard ground's name or its constants SIGMA/EPSILON (S/m with
// SI prefixes, then epsilon_r: "10m/15", "10mS/m/15"), LENGTH in metres
// with the prefixes k and M ("12k", "40 km"). Only the last section may
// leave out its length: it then goes on without end.
#ifndef LOOPRANGE_STUDIES_OPTIONS_PATH_OPTION_H_
#define LOOPRANGE_STUDIES_OPTIONS_PATH_OPTION_H_

#include <string_view>

#include "studies/messages/checked.h"
#include "studies/scenario/ground_path.h"

namespace looprange::studies {

// The longest section, as the longest distance of the ground-wave model.
inline constexpr double kLongestSection_m = 10e6;

// The path `text` gives, or why it is refused, naming the section: "the
// path is empty", "section 2, 'sea:0': the length must be more than 0 m",
// "section 1: 'sea' is not a standard ground; did you mean
// 'sea-low-salinity'?", more than kMostPathSections sections.
Checked<GroundPath> read_ground_path(std::string_view text);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_PATH_OPTION_H_
