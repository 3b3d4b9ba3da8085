// The emissions of a device as a CSV file gives them to `spectrum`: a
// column `frequency` (Hz, with SI prefixes and the unit as an option takes
// them) and a column `level`, the field at the measuring distance as
// --field-limit takes it (dBuA/m, or an E field in dBuV/m), empty where the
// limit of the emission is to be taken instead.
#ifndef LOOPRANGE_STUDIES_OPTIONS_EMISSIONS_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_EMISSIONS_FILE_H_

#include <optional>
#include <string>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/csv_reader.h"

namespace looprange::studies {

struct Emission {
  double f_Hz = 0;
  // n where f is n times the carrier; none for another emission.
  std::optional<long> harmonic;
  // As given (a field limit's text, dBuA/m or dBuV/m); empty: the limit's.
  std::string level;
};

// The emissions of the file's records, without their harmonic numbers;
// refused, naming the line, for a frequency outside 9 kHz to 30 MHz, a
// level --field-limit refuses, a missing column or no emission.
Checked<std::vector<Emission>> read_emissions(CsvReader& reader);

// The same for the file at `path`; throws an input_error() naming the
// option.
std::vector<Emission> read_emissions_file(const std::string& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_EMISSIONS_FILE_H_
