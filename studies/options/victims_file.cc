/*
 * Reads a table of victims, from text or from a file, into checked rows. Both entry points load a
 * LibraryTable with the same columns and hand it to victim_rows_of_table(), which builds the rows
 * one by one through victim_row(). A field that breaks a rule is reported through LibraryRecord,
 * and the LibraryFieldError caught around the loop becomes a Refusal, so the caller gets either
 * all the rows or none.
 */
#include "studies/options/victims_file.h"

#include <cmath>
#include <map>

#include "studies/options/library_table.h"
#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// 47 CFR 73.182(q) and (r): the permissible interfering signal and the
// wanted field less the ratio, each rounded to two decimals.
constexpr double kServiceLevelAgreement_dB = 0.02 + 1e-9;

// Each criterion makes one of the otherwise optional levels compulsory. The row's levels and
// criterion must be filled in before the call.
void check_criterion(const LibraryRecord& fields, const VictimRow& row) {
  switch (row.criterion) {
    case VictimCriterion::service_level:
    case VictimCriterion::threshold_pfd:
      if (!row.service_level_dBuV_m)
        fields.refuse("service_level_dBuV_per_m",
                      "empty, where the criterion needs it");
      break;
    case VictimCriterion::wanted_field_and_pr:
      if (!row.wanted_field_dBuV_m)
        fields.refuse("wanted_field_dBuV_per_m",
                      "empty, where the criterion needs it");
      break;
    case VictimCriterion::required_snr:
      if (!row.protection_ratio_dB)
        fields.refuse("protection_ratio_dB",
                      "empty, where the criterion (the S/N) needs it");
      break;
  }
  // The comparison needs all three values; a row that lacks one of them is not compared.
  if (row.service_level_dBuV_m && row.wanted_field_dBuV_m &&
      row.protection_ratio_dB) {
    const double from_ratio =
        *row.wanted_field_dBuV_m - *row.protection_ratio_dB;
    // With a wanted field of 54 and a ratio of 20 the level should be 34: 34.02 still passes and
    // 34.03 is refused. The extra 1e-9 keeps a difference of 0.02 from failing through binary
    // rounding.
    if (std::abs(*row.service_level_dBuV_m - from_ratio) >
        kServiceLevelAgreement_dB)
      fields.refuse("service_level_dBuV_per_m",
                    shortest_text(*row.service_level_dBuV_m) +
                        " is not the wanted field less the protection "
                        "ratio, " +
                        shortest_text(std::round(from_ratio * 100) / 100));
  }
}

VictimRow victim_row(const LibraryRecord& fields) {
  VictimRow row;
  row.id = fields.required_text("id");
  row.service = fields.required_text("service");
  row.f_low_Hz = fields.number("f_low_Hz");
  row.f_high_Hz = fields.number("f_high_Hz");
  if (row.f_low_Hz <= 0) fields.refuse("f_low_Hz", "not above 0 Hz");
  // Equal ends are accepted, so a band may be a single frequency.
  if (row.f_high_Hz < row.f_low_Hz)
    fields.refuse("f_high_Hz", "below f_low_Hz");
  row.channel_raster_Hz = fields.optional_number("channel_raster_Hz");
  if (row.channel_raster_Hz && *row.channel_raster_Hz <= 0)
    fields.refuse("channel_raster_Hz", "not above 0 Hz");
  row.raster_status = fields.text("raster_status");
  if (row.channel_raster_Hz && row.raster_status.empty())
    fields.refuse("raster_status", "empty, where a raster is given");
  // Channels are taken as whole multiples of the raster. With a raster of 9000 Hz, a band of 10000
  // to 17000 Hz gives floor 1 and ceil 2, so no multiple fits; up to 18000 Hz both are 2 and one
  // does. The test above for a raster of zero or less has to come first, because of the division.
  if (row.channel_raster_Hz &&
      std::floor(row.f_high_Hz / *row.channel_raster_Hz) <
          std::ceil(row.f_low_Hz / *row.channel_raster_Hz))
    fields.refuse("channel_raster_Hz", "no channel of it lies in the band");
  row.receiver_bandwidth_Hz = fields.optional_number("receiver_bandwidth_Hz");
  if (row.receiver_bandwidth_Hz && *row.receiver_bandwidth_Hz <= 0)
    fields.refuse("receiver_bandwidth_Hz", "not above 0 Hz");
  row.criterion = fields.named("criterion", kVictimCriteria);
  row.wanted_field_dBuV_m = fields.optional_number("wanted_field_dBuV_per_m");
  row.protection_ratio_dB = fields.optional_number("protection_ratio_dB");
  row.i_over_n_dB = fields.optional_number("i_over_n_dB");
  row.service_level_dBuV_m = fields.optional_number("service_level_dBuV_per_m");
  // Must follow the reading of the criterion and the levels, which it compares.
  check_criterion(fields, row);
  row.status = fields.named("status", kSourceStatuses);
  row.source = fields.required_text("source");
  row.quote = fields.required_text("quote");
  row.notes = fields.text("notes");
  return row;
}

Checked<std::vector<VictimRow>> victim_rows_of_table(
    const LibraryTable& table) {
  std::vector<VictimRow> rows;
  // The line where each id was first seen, kept for the message about a duplicate.
  std::map<std::string, long> lines;
  try {
    for (const CsvRecord& record : table.records) {
      const LibraryRecord fields(table, record);
      rows.push_back(victim_row(fields));
      const auto [at, added] = lines.emplace(rows.back().id, record.line);
      if (!added)
        fields.refuse("id", rows.back().id + " is the id of line " +
                                std::to_string(at->second) + " too");
    }
  } catch (const LibraryFieldError& e) {
    return Refusal{e.message};
  }
  // A table with no records is refused, so a successful result holds at least one row.
  if (rows.empty()) return Refusal{table.name + ": no rows"};
  return rows;
}

}  // namespace

Checked<std::vector<VictimRow>> victim_rows_of_text(std::string_view text,
                                                    std::string name) {
  const Checked<LibraryTable> table =
      library_table_of_text(text, std::move(name), kVictimColumns);
  if (!table) return Refusal{table.reason()};
  return victim_rows_of_table(*table);
}

Checked<std::vector<VictimRow>> read_victims_file(const std::string& path) {
  const Checked<LibraryTable> table = read_library_table(path, kVictimColumns);
  if (!table) return Refusal{table.reason()};
  return victim_rows_of_table(*table);
}

}  // namespace looprange::studies
