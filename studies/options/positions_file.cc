/*
 * Turns a CSV table of devices into their distances from the victim in metres, in the order of the
 * records. The header is read first, since it settles the decimal mark and the columns by which
 * each later record is read. The first bad record ends the reading with a refusal that names its
 * line, so a caller gets a complete list or none.
 */
#include "studies/options/positions_file.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "studies/messages/text_helpers.h"
#include "studies/options/csv_file.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/input_table.h"
#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// A coordinate of the plane: either side of the victim.
constexpr NumberLimits kCoordinateLimits{"m", "kM", -10e6, 10e6};

std::string at_line(long line) { return "line " + std::to_string(line); }

}  // namespace

Checked<std::vector<double>> read_positions(CsvReader& reader) {
  CsvRecord record;
  const Checked<DecimalMark> header = read_csv_header(reader, record);
  if (!header) return Refusal{header.reason()};
  const DecimalMark mark = *header;
  // The columns are found by name, so their order and other columns between them do not matter.
  const std::optional<std::size_t> distance = header_column(record, "distance");
  const std::optional<std::size_t> x = header_column(record, "x");
  const std::optional<std::size_t> y = header_column(record, "y");
  // One of x and y alone is not enough. When all three columns are there, `distance` is used and x
  // and y are not even read.
  if (!distance && !(x && y))
    return Refusal{
        "the header names neither a column 'distance' nor the columns 'x' "
        "and 'y'"};
  std::vector<double> distances;
  while (reader.next(record)) {
    const std::string where = at_line(record.line) + ": ";
    if (!record.error.empty()) return Refusal{where + record.error};
    auto cell = [&](std::size_t i, std::string_view name,
                    const NumberLimits& limits) -> Checked<double> {
      // A record may have fewer fields than the header, so the index is checked before the field
      // is read. Under "x,y" the record "3" has no field 1 and is refused as "y: no value", as is
      // a blank cell.
      if (i >= record.fields.size() || trim(record.fields[i]).empty())
        return Refusal{where + std::string(name) + ": no value"};
      const Checked<double> value = read_number(record.fields[i], limits, mark);
      if (!value)
        return Refusal{where + std::string(name) + ": " + value.reason()};
      return *value;
    };
    double d = 0;
    if (distance) {
      const Checked<double> value =
          cell(*distance, "distance", kPopulationDistanceLimits);
      if (!value) return Refusal{value.reason()};
      d = *value;
    } else {
      const Checked<double> at_x = cell(*x, "x", kCoordinateLimits);
      if (!at_x) return Refusal{at_x.reason()};
      const Checked<double> at_y = cell(*y, "y", kCoordinateLimits);
      if (!at_y) return Refusal{at_y.reason()};
      d = std::hypot(*at_x, *at_y);
      // The coordinates' own limits do not bound the distance: x = y = 10e6 passes both but lies
      // 14.1e6 m away, and 0, 0 is too near. Written as a negation, the test also refuses a NaN,
      // which fails both comparisons.
      if (!(d >= kPopulationDistanceLimits.lowest &&
            d <= kPopulationDistanceLimits.highest))
        return Refusal{where + "the device is " + shortest_text(d) +
                       " m from the victim, outside " +
                       range_text(kPopulationDistanceLimits)};
    }
    distances.push_back(d);
  }
  // The loop also ends when reading fails. This comes before the test for an empty list, so that a
  // failure ahead of the first device is not reported as a file without devices.
  if (reader.read_error() != 0)
    return Refusal{std::string("cannot be read: ") +
                   std::strerror(reader.read_error())};
  if (distances.empty()) return Refusal{"no device: only a header"};
  return distances;
}

std::vector<double> read_positions_file(const std::string& path) {
  return OptionFile(kPositionsFile, path, "a file of positions")
      .read(&read_positions);
}

}  // namespace looprange::studies
