// The validation table of ITU-R Study Group 3 for the ground wave of
// ITU-R P.368 (ValidationExampleLFMFSmoothEarth.csv, published with the
// MATLAB/Octave translation of the reference program): one computed field
// a row, for a ground, frequency and distance. The project does not ship
// it; the validation page reads it from the folder its user names.
#ifndef LOOPRANGE_VALIDATION_P368_TABLE_H_
#define LOOPRANGE_VALIDATION_P368_TABLE_H_

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "propagation/groundwave.h"

namespace looprange {

// The table's file name in its folder.
inline constexpr std::string_view kP368TableFileName =
    "ValidationExampleLFMFSmoothEarth.csv";

// A table that cannot be read or holds a row the comparison cannot use; the
// message names the file and line.
class ValidationDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row: the inputs in the ground-wave model's terms and the reference
// field for 1 kW.
struct P368Point {
  long line;  // in the file, the header being line 1
  GroundwaveInputs inputs;
  double distance_m;
  double E_dBuV_m;  // for 1 kW, whatever power the row gives
  GroundwaveMethod method;
};

// The rows of the CSV text `text` (read from `source`, the name messages
// give). Columns are found by name in the header, blanks around a name
// ignored (the table writes "sigma "): f__mhz, d__km, sigma, epsilon, N_s,
// P_tx__watt, E_dBuVm, method, and h_tx__meter, h_rx__meter and pol, which
// must be 0, 0 and 1 (both antennas at ground level, vertical polarisation:
// the tool's ground wave). Throws ValidationDataError for a missing column,
// a field that is not a number, another height or polarisation, a method
// other than 0 or 1, a power of 0 or less, or no rows.
std::vector<P368Point> parse_p368_table(std::string_view text,
                                        std::string_view source);

// The rows of the table in `folder`; ValidationDataError also when the file
// cannot be read.
std::vector<P368Point> read_p368_table(const std::filesystem::path& folder);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_P368_TABLE_H_
