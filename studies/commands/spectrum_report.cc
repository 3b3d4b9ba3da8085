/*
 * Writes the report of a spectrum run from an already computed table, without running any scenario
 * again. write_spectrum_report finds the first row that has a result, and the inputs section uses
 * it as the example for values that differ from row to row. The result section then names the
 * worst row, prints the table and gathers the notes; the chart, data files and method follow.
 * Figures carry the 1-based number of the row they come from, so the table passed in must be in
 * the order the report is to show. A row number of 0 means that no row has a result.
 */
#include "studies/commands/spectrum_report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "studies/charts/report_charts.h"
#include "studies/commands/study_report.h"
#include "studies/messages/errors.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/file_sha256.h"
#include "studies/scenario/notes.h"
#include "studies/study/row_output.h"

namespace looprange::studies {
namespace {

// Returns an empty string when the row has no victim cell or the cell holds no name; add_result
// then words it as the options' own criterion.
std::string victim_at(const SpectrumTable& table,
                      const SpectrumTable::Line& line) {
  const std::size_t i = table.column_index("victim");
  const auto* id = i < line.values.size()
                       ? std::get_if<std::string_view>(&line.values[i])
                       : nullptr;
  return id ? std::string(*id) : std::string();
}

// "the carrier", "harmonic 3", "an emission of the file".
std::string emission_words(const Emission& e) {
  // An emission without a harmonic number is one read from the emissions file.
  if (!e.harmonic) return "an emission of the file";
  if (*e.harmonic == 1) return "the carrier";
  return "harmonic " + std::to_string(*e.harmonic);
}

// `first_row` is 1-based, or 0 when no row was computed. In that case the section ends after the
// list of emissions, as there is no result to take inputs, library rows or a criterion from.
void add_inputs(ReportDocument& report, const InputOptions& options,
                const SpectrumTable& table, long first_row) {
  report.section("Inputs");
  std::vector<ReportPiece> p{words("The carrier at ")};
  ReportPiece carrier = figure("freq", options.number(kFrequency), "Hz");
  carrier.row = first_row;
  p.push_back(carrier);
  // Rounded the same way as in spectrum_table, so the text names the highest harmonic that was
  // really requested.
  const long harmonics = std::lround(options.number(kHarmonics));
  p.push_back(words(harmonics > 1 ? ", its harmonics up to harmonic " +
                                        std::to_string(harmonics)
                                  : std::string(", no harmonic")));
  if (options.given(kEmissionsFile))
    p.push_back(words(" and the emissions of the file " +
                      std::string(options.text(kEmissionsFile))));
  p.push_back(
      words(options.given(kSpectrumVictim)
                ? ", against the victims given (--victim)."
                : ", against every victim of the library whose band holds the "
                  "emission."));
  report.paragraph(p);

  // The emissions, each at the first of its rows.
  std::vector<std::string> emissions;
  std::vector<ReportPiece> list{words("The emissions: ")};
  // Emissions are told apart by address, because all rows of one emission share its pointer. One
  // emission against three victims fills three rows but is listed once, at the first of them.
  std::set<const Emission*> seen;
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    const Emission* e = table.lines[i].emission;
    if (!e || !seen.insert(e).second) continue;
    // The current emission is already in the set, so a size above 1 means another was listed
    // before it.
    if (seen.size() > 1) list.push_back(words("; "));
    ReportPiece f = figure("freq", e->f_Hz, "Hz");
    f.row = static_cast<long>(i) + 1;
    list.push_back(f);
    list.push_back(words(" (" + emission_words(*e) +
                         (e->level.empty() ? std::string(", the limit's level")
                                           : ", level " + e->level) +
                         ")"));
  }
  list.push_back(words("."));
  report.paragraph(list);

  const SpectrumTable::Line* first =
      first_row > 0 ? &table.lines[static_cast<std::size_t>(first_row - 1)]
                    : nullptr;
  if (!first) return;
  // The fields that differ between rows, handed over separately because the inputs shown are those
  // of a single row.
  static const ScenarioField* const kVarying[]{find_scenario_field("frequency"),
                                               find_scenario_field("victim")};
  report.paragraph("The inputs as at row " + std::to_string(first_row) +
                   "; the frequency, and what a limit mask or a victim "
                   "gives, vary with the emission and the victim:");
  report.inputs(
      scenario_report_inputs(options, *first->inputs, *first->result, kVarying),
      first_row);

  // Different rows often take the same library rows; each is kept once, in the order first met.
  std::vector<std::string> library;
  for (const SpectrumTable::Line& line : table.lines)
    if (line.result)
      for (std::string& row : library_rows(*line.result))
        if (std::find(library.begin(), library.end(), row) == library.end())
          library.push_back(std::move(row));
  if (!library.empty()) {
    report.subsection("Library");
    report.paragraph("The rows of the library the rows' presets took:");
    report.list(library);
  }

  report.subsection("Criterion");
  std::vector<ReportPiece> criterion{
      words("Each row's criterion is its victim's (or the options' own); as "
            "at row " +
            std::to_string(first_row) + ": ")};
  // Ties each figure of the criterion to the example row it was read from.
  for (ReportPiece& piece : criterion_words(*first->result)) {
    piece.row = first_row;
    criterion.push_back(piece);
  }
  report.paragraph(criterion);
}

// Worst: the longest range, or with a separation the least margin.
std::optional<std::size_t> worst_line(const SpectrumTable& table, bool margin) {
  // The column must match the kind of run: a small margin is bad, but a long range is bad, so the
  // comparison below flips with it.
  const std::size_t y =
      table.column_index(margin ? "margin_dB" : "d_interference");
  std::optional<std::size_t> worst;
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    const double* v = table.lines[i].number_at(y);
    // Failed rows, and computed rows without this value, cannot be the worst. If no row has a
    // value the result is empty.
    if (!v) continue;
    if (!worst) {
      worst = i;
      continue;
    }
    // Never null, since `worst` is set only to lines whose value was found.
    const double w = *table.lines[*worst].number_at(y);
    // Strict comparison keeps the earliest row on a tie: margins of 4, -2 and -2 give index 1,
    // which is reported as row 2.
    if (margin ? *v < w : *v > w) worst = i;
  }
  return worst;
}

// The summary and the notes cover the whole table, while the printed rows stop at kMostReportRows.
// The worst row can therefore have a number beyond the last one printed.
void add_result(ReportDocument& report, const InputOptions& options,
                const SpectrumTable& table) {
  report.section("Result");
  const bool margin = options.given(kSeparation);
  const long total = static_cast<long>(table.lines.size());
  const long results = total - table.faults;
  std::vector<ReportPiece> p{words(std::to_string(results) + " row" +
                                   (results == 1 ? "" : "s") + " computed")};
  if (table.faults > 0)
    p.push_back(words(", " + std::to_string(table.faults) +
                      " without a result (their errors in the table)"));
  p.push_back(words("."));
  // With no value to compare, the sentence about the worst row is left out.
  if (const std::optional<std::size_t> worst = worst_line(table, margin)) {
    const SpectrumTable::Line& line = table.lines[*worst];
    const long row = static_cast<long>(*worst) + 1;
    const std::string victim = victim_at(table, line);
    p.push_back(words(" The worst is row " + std::to_string(row) + ", " +
                      emission_words(*line.emission) + " at "));
    ReportPiece f = figure("freq", line.emission->f_Hz, "Hz");
    f.row = row;
    p.push_back(f);
    p.push_back(words(victim.empty() ? std::string(" under the options' "
                                                   "criterion")
                                     : " against " + victim));
    const std::string key = margin ? "margin_dB" : "d_interference";
    p.push_back(words(margin ? ": its margin over the mask is "
                             : ": its interference range is "));
    // Reads the same column that worst_line searched, so the cell is known to hold a number.
    ReportPiece value = figure(key, *line.number_at(table.column_index(key)),
                               margin ? "dB" : "m");
    value.row = row;
    p.push_back(value);
    p.push_back(words("."));
  }
  report.paragraph(p);
  if (total > RowOutput::kMostReportRows)
    report.paragraph("The table shows the first " +
                     std::to_string(RowOutput::kMostReportRows) + " of the " +
                     std::to_string(total) +
                     " rows; the command's own output holds them all.");

  // `shown` and `keys` describe the printed columns, and `at` holds each one's index in the full
  // table.
  std::vector<Column> shown;
  std::vector<std::string> keys;
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    // The report shows the same columns as default text output. Errors need no column because
    // error_row prints them.
    if (!column.in_text || column.role == ColumnRole::error) continue;
    at.push_back(i);
    shown.push_back(column);
    // Only numeric columns pass on their key; the others get an empty one to keep the lists
    // aligned.
    keys.emplace_back(column.kind == ColumnKind::number ||
                              column.kind == ColumnKind::count
                          ? std::string(column.key)
                          : std::string());
  }
  Column row_column{.key = "row",
                    .label = "Row",
                    .kind = ColumnKind::count,
                    .role = ColumnRole::row};
  // The row number goes in front of `shown` and `keys` but not of `at`, so at[k] belongs to
  // printed column k + 1. If at[0] is 0, the table's first column is printed second.
  shown.insert(shown.begin(), row_column);
  keys.insert(keys.begin(), std::string("row"));
  report.begin_rows(shown, keys);
  // One buffer serves all rows; each computed row overwrites every cell, so nothing carries over
  // from the row before.
  std::vector<Value> values(shown.size());
  for (long r = 1; r <= std::min<long>(total, RowOutput::kMostReportRows);
       ++r) {
    const SpectrumTable::Line& line =
        table.lines[static_cast<std::size_t>(r - 1)];
    // A failed row still uses up its number, which keeps printed numbers in step with the row
    // references elsewhere in the report.
    if (!line.error.empty()) {
      report.error_row(r, line.error);
      continue;
    }
    values[0] = r;
    for (std::size_t k = 0; k < at.size(); ++k)
      values[k + 1] = line.values[at[k]];
    report.row(r, values);
  }
  report.end_rows();

  report.subsection("Notes");
  // A vector rather than a map, so notes are listed in the order they first occur, each with its
  // count. Rows past the printed limit are counted too.
  std::vector<std::pair<Note, long>> notes;
  for (const SpectrumTable::Line& line : table.lines) {
    if (!line.result) continue;
    for (const Note note : line.result->notes.notes()) {
      auto it = std::find_if(notes.begin(), notes.end(),
                             [&](const auto& n) { return n.first == note; });
      if (it == notes.end())
        notes.emplace_back(note, 1);
      else
        ++it->second;
    }
  }
  std::vector<std::string> items;
  for (const auto& [note, rows] : notes) {
    // note_text may contain line breaks, which become spaces so that each note is a single list
    // item.
    std::string sentence(note_text(note));
    std::replace(sentence.begin(), sentence.end(), '\n', ' ');
    items.push_back(std::string(note_code(note)) + " (" + std::to_string(rows) +
                    " row" + (rows == 1 ? "" : "s") + "): " + sentence);
  }
  // Taken by value because the table is const and the text is edited.
  for (std::string note : table.notes) {
    std::replace(note.begin(), note.end(), '\n', ' ');
    items.push_back(std::move(note));
  }
  if (items.empty())
    report.paragraph(
        "None: no row leans on anything the model cannot support.");
  else
    report.list(items);
}

}  // namespace

// The sections are appended in reading order, and the file is written only by the last call, once
// the document is finished.
void write_spectrum_report(const InputOptions& options,
                           const SpectrumTable& table) {
  const bool margin = options.given(kSeparation);
  ReportDocument report = begin_report(
      options, margin ? "The margin of a device's spectrum over its limits"
                      : "The interference ranges of a device's spectrum");
  // Stops at the first computed row and stores its 1-based number; if all rows failed it stays 0.
  long first_row = 0;
  for (std::size_t i = 0; i < table.lines.size() && first_row == 0; ++i)
    if (table.lines[i].result) first_row = static_cast<long>(i) + 1;
  add_inputs(report, options, table, first_row);
  add_result(report, options, table);

  report.section("Charts");
  // The chart is built inside add_report_chart through this callable, because spectrum_chart
  // throws an input_error when no row has a value to plot.
  add_report_chart(report,
                   margin ? "The margin over the mask of every emission, a "
                            "curve per victim."
                          : "The interference range of every emission, a "
                            "curve per victim.",
                   [&] { return spectrum_chart(options, table); });

  report.section("Data");
  std::vector<ReportDataFile> files;
  if (options.given(kEmissionsFile)) {
    const std::string file(options.text(kEmissionsFile));
    // A file that cannot be hashed at this point is still listed, with a placeholder in place of
    // its checksum.
    files.push_back(
        {.name = file, .sha256 = file_sha256(file).value_or("(unreadable)")});
  }
  // A row counts only if its inputs hold both a latitude and a month, whether or not it was
  // computed. The set drops repeats and sorts: months 7, 1, 7 become 1, 7.
  std::set<int> months;
  for (const SpectrumTable::Line& line : table.lines)
    if (line.inputs && line.inputs->latitude && line.inputs->month)
      months.insert(static_cast<int>(*line.inputs->month));
  const std::vector<int> month_list(months.begin(), months.end());
  for (ReportDataFile& f : p372_files_used(options.text(kP372Data), month_list))
    files.push_back(std::move(f));
  // One computed row with presets from the library is enough to count the library as used.
  const bool library_used = std::any_of(
      table.lines.begin(), table.lines.end(), [](const SpectrumTable::Line& l) {
        return l.result && l.result->presets.from_library();
      });
  // The sentence about having no data file appears only when no file was listed and the library
  // was not used either.
  if (!files.empty())
    report.data_files(files);
  else if (!library_used)
    report.paragraph("No data file: the model's own formulas and tables.");
  add_library_files(report, library_used);
  add_method(report);
  write_report(options, report.finish());
}

}  // namespace looprange::studies
