/*
 * Turns the records of a CSV reader into a list of emissions, stopping at the first one it
 * refuses. The header comes first, since it gives the decimal mark and the two column positions
 * that each later row is read with. Row refusals start with the line number.
 */
#include "studies/options/emissions_file.h"

#include <cstring>
#include <string_view>

#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/csv_file.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"

namespace looprange::studies {

Checked<std::vector<Emission>> read_emissions(CsvReader& reader) {
  CsvRecord record;
  const Checked<DecimalMark> header = read_csv_header(reader, record);
  if (!header) return Refusal{header.reason()};
  const DecimalMark mark = *header;
  // Looked up before the loop, whose next() overwrites the header held in `record`.
  const std::optional<std::size_t> frequency =
      header_column(record, "frequency");
  const std::optional<std::size_t> level = header_column(record, "level");
  if (!frequency || !level)
    return Refusal{"the header names no column 'frequency' and 'level'"};
  std::vector<Emission> emissions;
  while (reader.next(record)) {
    const std::string where = "line " + std::to_string(record.line) + ": ";
    if (!record.error.empty()) return Refusal{where + record.error};
    // A row may be shorter than the header: under "frequency,level" the row "125k" yields an empty
    // level, not a read past the fields.
    const auto field = [&](std::size_t i) {
      return i < record.fields.size() ? trim(record.fields[i])
                                      : std::string_view();
    };
    const Checked<double> f =
        read_number(field(*frequency), kFrequency.limits, mark);
    if (!f) return Refusal{where + "frequency: " + f.reason()};
    Emission emission{*f, std::nullopt, std::string(field(*level))};
    if (!emission.level.empty()) {
      // Read as --field-limit reads it, so that a refusal is said here.
      ScenarioInputs probe;
      // Only success or refusal counts here; `probe` is dropped and the level stays text.
      const Checked<> set = set_field(
          probe, *find_scenario_field(kFieldLimit.name), emission.level, mark);
      if (!set) return Refusal{where + "level: " + set.reason()};
    }
    emissions.push_back(std::move(emission));
  }
  // next() also returns false when a read fails, so without this check a list cut short would pass
  // as complete.
  if (reader.read_error() != 0)
    return Refusal{std::string("cannot be read: ") +
                   std::strerror(reader.read_error())};
  if (emissions.empty()) return Refusal{"no emission: only a header"};
  return emissions;
}

std::vector<Emission> read_emissions_file(const std::string& path) {
  return OptionFile(kEmissionsFile, path).read(&read_emissions);
}

}  // namespace looprange::studies
