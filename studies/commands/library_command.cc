// looprange-batch library limits, library victims: every row of the
// library's data files, for people in text (the values, the band as the
// text prints it, the status) and for scripts in CSV and JSON (every
// column of the file, source and quote included, under its name there).
#include "studies/commands/library_command.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/library_location.h"
#include "studies/options/limits_file.h"
#include "studies/options/victims_file.h"
#include "studies/report/record_writer.h"
#include "studies/report/value_text.h"
#include "studies/scenario/library_band.h"

namespace looprange::studies {
namespace {

// Lists the rows of the two library data files through a RecordWriter, which takes the columns
// first, then one array of values per row, then closing notes. Each command reads its output
// choice and its file, then builds the strings that only text shows, because the width of a text
// column is measured over all rows before the first is written. Many quantities have two columns,
// one for text and one for CSV and JSON, and the value array fills both. Values meet columns by
// position alone, so the two lists must change together. The footer functions return wrapped
// prose.
constexpr auto kNumber = ColumnKind::number;

// The folder is looked up again on each call, and or_throw stops a failed lookup before a path is
// built from it.
std::string library_file(std::string_view name) {
  return library_folder().or_throw() + "/" + std::string(name);
}

// The test is for presence, not for zero: a stored 0 still becomes the number 0, and only an
// absent figure becomes the empty Value.
Value optional_value(const std::optional<double>& number) {
  return number ? Value(*number) : Value();
}

// An empty string is how a row holds a column left blank, so it is written as no value rather than
// as a text of length zero.
Value text_or_none(const std::string& text) {
  return text.empty() ? Value() : Value(std::string_view(text));
}

// A text column, as wide in text as its widest value.
template <typename Row, typename Text>
Column text_column(std::string_view key, std::string_view label,
                   const std::vector<Row>& rows, const Text& text_of,
                   bool in_text = true) {
  // Widths are counted in bytes by size(): rows of 5, 9 and 7 bytes give a width of 9, and an
  // empty list gives 0.
  int width = 0;
  for (const Row& row : rows)
    width = std::max(width, static_cast<int>(text_of(row).size()));
  // The unit stays empty because the strings shown this way already carry theirs, as in "72
  // dBuA/m".
  Column column{key, label, "", ColumnKind::text, width};
  column.in_text = in_text;
  return column;
}

// Works on its own copy, so a column can be given in braces at the call. Only the text flag is
// cleared; the column stays in CSV and JSON if it was there.
Column data_only(Column column) {
  column.in_text = false;
  return column;
}

// The counterpart of data_only. It leaves the width alone, so it can wrap a text_column that has
// already been measured.
Column text_only(Column column) {
  column.in_data = false;
  return column;
}

// A level as the file gives it ("53.98 dBuV/m"), where text would round it
// to a tenth of a dB; a computed one to the file's two decimals.
std::string level_text(double level, std::string_view unit) {
  return shortest_text(level) + " " + std::string(unit);
}

// The dash marks an absent level only; a level of 0 dB still prints as a number with its unit.
std::string optional_level_text(const std::optional<double>& level,
                                std::string_view unit) {
  return level ? level_text(*level, unit) : std::string("-");
}

// The sentences text writes after a listing, as lines.
std::vector<std::string> note_lines(std::string_view paragraph) {
  std::vector<std::string> lines;
  // The wrapped text needs a name of its own: the loop below looks at pieces of it, and it has to
  // live until the last one is copied.
  const std::string wrapped = wrap(paragraph);
  // Empty pieces are dropped, so a line break at the end of the wrapped text adds no blank line to
  // the notes.
  for (std::string_view line : split(wrapped, '\n'))
    if (!line.empty()) lines.emplace_back(line);
  // The lines own their characters, so they outlive the wrapped text they were cut from.
  return lines;
}

// What text shows of a limit row beside the file's own columns.
struct LimitTexts {
  std::string band;
  std::string limit;  // "72 dBuA/m"
  std::string law;    // "flat", "-9.966 dB/decade above 30 kHz"
};

// The law is chosen in a fixed order: a formula wins over a slope, and a row with neither is flat.
// A formula constant of 2400 gives "2400/f(kHz) uV/m". A row with a slope must also have its
// reference frequency, which is read without a test.
LimitTexts limit_texts(const LimitRow& row) {
  LimitTexts texts;
  texts.band = band_text(row.f_low_Hz, row.f_high_Hz);
  // The unit depends on the row's quantity, H or E field. That is why the numeric level column
  // names no unit and the quantity has a column beside it.
  texts.limit = level_text(row.level, limit_unit(row.quantity));
  if (row.inverse_frequency_uV_m_kHz)
    texts.law = shortest_text(*row.inverse_frequency_uV_m_kHz) + "/f(kHz) uV/m";
  else if (row.slope_dB_per_decade)
    texts.law = shortest_text(*row.slope_dB_per_decade) + " dB/decade above " +
                frequency_text(*row.reference_frequency_Hz);
  else
    texts.law = "flat";
  return texts;
}

// The values of a victim row as text shows them.
struct VictimTexts {
  // The victims command fills these members by position, so their order is part of that code. All
  // but the band hold "-" where there is no level.
  std::string band;
  std::string wanted;
  std::string ratio;
  std::string service_level;
  std::string E_int;
};

}  // namespace

// The two paragraphs are wrapped separately, so the second is not run into the first. The
// variable's name comes from its constant, which keeps the help in step with the lookup.
std::string library_footer() {
  return wrap(
             "The library: limit masks (the field-strength limits of CEPT, "
             "national and FCC texts, a row per band) and victim services "
             "(bands, channel rasters, receiver bandwidths and protection "
             "criteria), each row with its document, clause, the source's "
             "own words (quote) and its status: VERIFIED (read in the "
             "primary text), SECONDARY (read only in a third party's text) "
             "or UNVERIFIED. A value no source gives is left empty.") +
         wrap(std::string("The data files are read at run time from the "
                          "folder in $") +
              kLibraryDataVariable +
              ", else from share/looprange/library of the installation.");
}

int run_library_limits_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice choice = read_output_choice(options);
  // The file is read whole before a writer exists, so a failed read ends the command with no
  // half-written listing.
  const std::vector<LimitRow> rows =
      read_limits_file(library_file(kLimitsFileName)).or_throw();
  std::vector<LimitTexts> texts;
  // One entry per row in the same order: texts[i] belongs to rows[i] in the loop below.
  for (const LimitRow& row : rows) texts.push_back(limit_texts(row));

  // Turns a pointer to a string member into the accessor text_column wants. The inner lambda is
  // generic, so it serves both LimitRow and LimitTexts, and it returns a reference to avoid a copy
  // per row.
  const auto of_text = [](auto member) {
    return
        [member](const auto& row) -> const std::string& { return row.*member; };
  };
  // A column added here needs a value at the same place in the array below, even if only one
  // format shows it. The status width of 10 is the length of "UNVERIFIED".
  const std::vector<Column> columns{
      text_column("id", "Row", rows, of_text(&LimitRow::id)),
      text_column("mask", "Mask", rows, of_text(&LimitRow::mask)),
      data_only({"region", "Region"}),
      data_only({"document", "Document"}),
      data_only({"clause", "Clause"}),
      text_only(text_column("band", "Band", texts, of_text(&LimitTexts::band))),
      data_only({"f_low_Hz", "Lowest frequency", "Hz", kNumber}),
      data_only({"f_high_Hz", "Highest frequency", "Hz", kNumber}),
      data_only({"quantity", "Quantity"}),
      text_only(
          text_column("limit", "Limit", texts, of_text(&LimitTexts::limit))),
      data_only({"level", "Level", "", kNumber}),
      text_only({"distance", "Measuring distance", "m", kNumber}),
      data_only({"measuring_distance_m", "Measuring distance", "m", kNumber}),
      text_only(text_column("law", "Over the band", texts,
                            of_text(&LimitTexts::law))),
      data_only({"slope_dB_per_decade", "Slope", "dB/decade", kNumber}),
      data_only({"reference_frequency_Hz", "Slope from", "Hz", kNumber}),
      data_only({"formula", "Formula"}),
      text_only({"per", "In any band of", "Hz", kNumber}),
      data_only({"bandwidth_Hz", "In any band of", "Hz", kNumber}),
      data_only({"detector", "Detector"}),
      data_only({"applies_to", "Applies to"}),
      {"currency", "Currency", "", ColumnKind::text, 10},
      {"status", "Status", "", ColumnKind::text, 10},
      data_only({"source", "Source"}),
      data_only({"quote", "Quote"}),
      data_only({"notes", "Notes"}),
  };
  const std::unique_ptr<RecordWriter> writer =
      make_record_writer(out, choice, RecordCount::rows);
  writer->begin(columns);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LimitRow& row = rows[i];
    // The distance and the bandwidth each stand twice, once for the text column with the short key
    // and once for the data column with the file's key. The views point into rows and texts,
    // neither of which changes during the loop.
    const Value values[]{
        std::string_view(row.id),
        std::string_view(row.mask),
        std::string_view(row.region),
        std::string_view(row.document),
        std::string_view(row.clause),
        std::string_view(texts[i].band),
        row.f_low_Hz,
        row.f_high_Hz,
        name_of(kLimitQuantities, row.quantity),
        std::string_view(texts[i].limit),
        row.level,
        row.measuring_distance_m,
        row.measuring_distance_m,
        std::string_view(texts[i].law),
        optional_value(row.slope_dB_per_decade),
        optional_value(row.reference_frequency_Hz),
        text_or_none(row.formula),
        optional_value(row.bandwidth_Hz),
        optional_value(row.bandwidth_Hz),
        text_or_none(row.detector),
        std::string_view(row.applies_to),
        name_of(kCurrencies, row.currency),
        name_of(kSourceStatuses, row.status),
        std::string_view(row.source),
        std::string_view(row.quote),
        text_or_none(row.notes),
    };
    writer->row(values);
  }
  writer->end(note_lines(
      "Each level holds at its measuring distance: H fields in dBuA/m (CEPT "
      "and national texts), E fields in dBuV/m (FCC). A row with a bandwidth "
      "(per) limits the field in any band of that width, a -total row beside "
      "it the total field of wider systems. CSV and JSON carry each row's "
      "region, document, clause, formula, detector, the devices it applies "
      "to, its source and the source's own words (quote)."));
  return kExitSuccess;
}

// The three shapes are the three branches of limit_texts; at 100 kHz the formula 2400/f(kHz) gives
// 24 uV/m. The rules on overlapping and meeting bands are for the reader: the listing prints each
// row as it stands and applies none of them.
std::string library_limits_footer() {
  return wrap(
      "One row per band segment of a mask; the rows of a mask share its "
      "name. A level is flat over its band, falls by a slope in dB/decade "
      "above its reference frequency, or follows the text's formula "
      "(2400/f(kHz) uV/m). Inside a mask a narrower band overrides the wider "
      "one it lies in, and where bands meet the lower limit applies. "
      "Measuring distances are the texts' own (10 m CEPT, 30 or 300 m FCC); "
      "no limit is moved to another distance. docs/library.md says where "
      "each mask comes from and the choices made where a text leaves one.");
}

int run_library_victims_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice choice = read_output_choice(options);
  const std::vector<VictimRow> rows =
      read_victims_file(library_file(kVictimsFileName)).or_throw();
  std::vector<VictimTexts> texts;
  // Kept apart from the texts because CSV and JSON get the tolerated field unrounded, while text
  // gets two decimals.
  std::vector<Value> tolerated;
  for (const VictimRow& row : rows) {
    // A row whose field cannot be worked out is still listed: the failure is not thrown, as a
    // failed file read is, but becomes an empty value here and "-" in the text.
    const Checked<double> E_int = tolerated_field_dBuV_m(row);
    tolerated.push_back(E_int ? Value(*E_int) : Value());
    // Only E_int is rounded, as it is computed; the other levels are printed as read. For example
    // 53.976 becomes 5397.6, rounds to 5398 and prints as 53.98.
    texts.push_back({
        band_text(row.f_low_Hz, row.f_high_Hz),
        optional_level_text(row.wanted_field_dBuV_m, "dBuV/m"),
        optional_level_text(row.protection_ratio_dB, "dB"),
        optional_level_text(row.service_level_dBuV_m, "dBuV/m"),
        optional_level_text(E_int
                                ? std::optional(std::round(*E_int * 100) / 100)
                                : std::nullopt,
                            "dBuV/m"),
    });
  }

  const auto of_text = [](auto member) {
    return
        [member](const auto& row) -> const std::string& { return row.*member; };
  };
  // Text shows the levels as the file gives them under short keys, CSV and
  // JSON as numbers under the file's.
  const auto level_columns = [&](std::string_view text_key,
                                 std::string_view key, std::string_view label,
                                 std::string_view unit,
                                 std::string VictimTexts::*member) {
    // The text column comes first and the data column second; the bindings below take them apart
    // in that order.
    return std::pair{
        text_only(text_column(text_key, label, texts, of_text(member))),
        data_only({key, label, unit, kNumber})};
  };
  const auto [wanted_text, wanted] =
      level_columns("wanted", "wanted_field_dBuV_per_m", "Wanted field",
                    "dBuV/m", &VictimTexts::wanted);
  const auto [ratio_text, ratio] =
      level_columns("ratio", "protection_ratio_dB", "Protection ratio", "dB",
                    &VictimTexts::ratio);
  const auto [service_text, service] =
      level_columns("service_level", "service_level_dBuV_per_m",
                    "Service level", "dBuV/m", &VictimTexts::service_level);
  // Both columns may share the key E_int, since no format shows the two together.
  const auto [E_int_text, E_int] =
      level_columns("E_int", "E_int", "Tolerated interference field", "dBuV/m",
                    &VictimTexts::E_int);
  // The binding named service is the service level, while the column with the key "service"
  // further down is the row's service name. The criterion width of 19 is the length of
  // "wanted_field_and_pr".
  const std::vector<Column> columns{
      text_column("id", "Victim", rows, of_text(&VictimRow::id)),
      text_only(
          text_column("band", "Band", texts, of_text(&VictimTexts::band))),
      data_only({"f_low_Hz", "Lowest frequency", "Hz", kNumber}),
      data_only({"f_high_Hz", "Highest frequency", "Hz", kNumber}),
      text_only({"raster", "Channel raster", "Hz", kNumber}),
      data_only({"channel_raster_Hz", "Channel raster", "Hz", kNumber}),
      data_only({"raster_status", "Status of the raster"}),
      text_only({"bandwidth", "Receiver bandwidth", "Hz", kNumber}),
      data_only({"receiver_bandwidth_Hz", "Receiver bandwidth", "Hz", kNumber}),
      {"criterion", "Criterion", "", ColumnKind::text, 19},
      wanted_text,
      wanted,
      ratio_text,
      ratio,
      data_only({"i_over_n_dB", "I/N", "dB", kNumber}),
      service_text,
      service,
      E_int_text,
      E_int,
      {"status", "Status", "", ColumnKind::text, 10},
      text_column("service", "Service", rows, of_text(&VictimRow::service)),
      data_only({"source", "Source"}),
      data_only({"quote", "Quote"}),
      data_only({"notes", "Notes"}),
  };
  const std::unique_ptr<RecordWriter> writer =
      make_record_writer(out, choice, RecordCount::rows);
  writer->begin(columns);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const VictimRow& row = rows[i];
    // Follows the columns above one for one: each level gives its string first and then its
    // number, and I/N, which text leaves out, has a number only.
    const Value values[]{
        std::string_view(row.id),
        std::string_view(texts[i].band),
        row.f_low_Hz,
        row.f_high_Hz,
        optional_value(row.channel_raster_Hz),
        optional_value(row.channel_raster_Hz),
        text_or_none(row.raster_status),
        optional_value(row.receiver_bandwidth_Hz),
        optional_value(row.receiver_bandwidth_Hz),
        name_of(kVictimCriteria, row.criterion),
        std::string_view(texts[i].wanted),
        optional_value(row.wanted_field_dBuV_m),
        std::string_view(texts[i].ratio),
        optional_value(row.protection_ratio_dB),
        optional_value(row.i_over_n_dB),
        std::string_view(texts[i].service_level),
        optional_value(row.service_level_dBuV_m),
        std::string_view(texts[i].E_int),
        tolerated[i],
        name_of(kSourceStatuses, row.status),
        std::string_view(row.service),
        std::string_view(row.source),
        std::string_view(row.quote),
        text_or_none(row.notes),
    };
    writer->row(values);
  }
  writer->end(note_lines(
      "E_int is the tolerated interference field of the criterion: the "
      "service level, or the wanted field less the protection ratio (or the "
      "S/N); '-' where the source gives no value it needs, which must then "
      "be given. Channel centres are the multiples of the raster inside the "
      "band. CSV and JSON carry each row's source, quote and notes."));
  return kExitSuccess;
}

// The criteria are spelled out in this prose, while the listing takes their names from
// kVictimCriteria, so a renamed criterion has to be changed here as well.
std::string library_victims_footer() {
  return wrap(
      "One row per victim service and criterion. E_int follows from the "
      "criterion: service_level and threshold_pfd give it as the service "
      "level (a pfd threshold converted to a field in the receiver "
      "bandwidth), wanted_field_and_pr as the wanted field less the "
      "protection ratio, required_snr as the wanted field less the S/N at "
      "the edge of coverage. Where the source gives no receiver bandwidth "
      "or ratio, none is given here.");
}

}  // namespace looprange::studies
