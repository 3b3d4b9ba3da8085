// The devices' positions of a population (aggregate --positions): a CSV
// file (csv_reader.h) whose header names a column `distance`, each device's
// distance from the victim, or the columns `x` and `y`, its place in a
// plane with the victim at 0, 0; in m, with k and M as any distance, and
// the unit m. Other columns are ignored (an id, a comment).
#ifndef LOOPRANGE_STUDIES_OPTIONS_POSITIONS_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_POSITIONS_FILE_H_

#include <string>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/csv_reader.h"

namespace looprange::studies {

// The distances of the devices of `reader`'s records, m, in their order.
// Refused, with the line and the reason: no header, a header without
// `distance` and without both `x` and `y`, a malformed record, a value
// missing or refused, a device nearer the victim than 0.01 m or farther
// than 10 000 km, a file without devices.
Checked<std::vector<double>> read_positions(CsvReader& reader);

// The same for the file at `path`; throws an input_error() naming it, also
// when it cannot be read.
std::vector<double> read_positions_file(const std::string& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_POSITIONS_FILE_H_
