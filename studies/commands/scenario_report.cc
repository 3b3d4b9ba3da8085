/*
 * Writes the report of a single scenario, either one loop's range or limit, or the aggregate field
 * of many loops. Both public functions lead to write_one, and a null curve cache is what marks the
 * aggregate, which gets no answer sentence and no charts. A result that holds a limit switches the
 * title, the answer and the charts to the inverse question. The sections are added in reading
 * order, and the document is finished and written only at the end.
 */
#include "studies/commands/scenario_report.h"

#include <functional>
#include <string>
#include <vector>

#include "studies/charts/report_charts.h"
#include "studies/commands/study_report.h"
#include "studies/options/input_table.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {
namespace {

// Every note of the result in words, its code first.
std::vector<std::string> note_sentences(const NoteList& notes) {
  std::vector<std::string> sentences;
  // The order of the note list is kept. Line breaks inside a note become spaces so that each note
  // is a single list item.
  for (const Note note : notes.notes()) {
    std::string sentence(note_text(note));
    for (char& c : sentence)
      if (c == '\n') c = ' ';
    sentences.push_back(std::string(note_code(note)) + ": " + sentence);
  }
  return sentences;
}

// The answer in a sentence, with its figures.
std::vector<ReportPiece> answer(const ScenarioResult& r) {
  std::vector<ReportPiece> p;
  // For the inverse question the limit comes first, and the range that follows is the one at that
  // limit, so both cases share the range clause below.
  if (r.limit) {
    p.push_back(
        words("The largest field strength limit at the measuring "
              "distance is "));
    p.push_back(figure("H_dBuA_max", r.limit->H_dBuA_max, "dBuA/m"));
    // The words "by the slope model" are added to the limit only when a curve value stands beside
    // it and the two have to be told apart.
    if (r.limit->H_dBuA_max_curve) {
      p.push_back(words(" by the slope model, "));
      p.push_back(
          figure("H_dBuA_max_curve", *r.limit->H_dBuA_max_curve, "dBuA/m"));
      p.push_back(words(" on the ground-wave curve"));
    }
    p.push_back(words(". At that limit the interference range is "));
  } else {
    p.push_back(words("The interference range is "));
  }
  p.push_back(figure("d_interference", r.rec.d_interference.value(), "m"));
  p.push_back(words(" by the slope model (" +
                    std::string(regime_words(r.regime, r.rec.groundwave)) +
                    ")"));
  // Two tests are needed: the curve may be absent altogether, or present without a range on it.
  if (r.curve && r.curve->d_curve) {
    p.push_back(words(", "));
    p.push_back(figure("d_curve", *r.curve->d_curve, "m"));
    p.push_back(words(" on the ground-wave curve"));
  }
  p.push_back(words("."));
  return p;
}

}  // namespace

namespace {

// `curves` is null for an aggregate: its answer is not one loop's.
void write_one(const InputOptions& options, const ScenarioInputs& in,
               const ScenarioResult& result, const Record& record,
               CurveCache* curves, PlaceNoiseSource& places) {
  // The inverse case is told from the result itself, not from the name of the command that ran.
  const bool inverse = result.limit.has_value();
  const bool charts = curves != nullptr;
  // The aggregate is tested first, so its title wins even if the result should hold a limit.
  ReportDocument report = begin_report(
      options, !charts   ? "The aggregate field of a population of loops"
               : inverse ? "The largest field strength limit for a separation"
                         : "The interference range of a loop");
  report.section("Inputs");
  report.inputs(scenario_report_inputs(options, in, result));
  // The subsection appears only when the scenario took something from the library, which avoids an
  // empty heading.
  if (const std::vector<std::string> rows = library_rows(result);
      !rows.empty()) {
    report.subsection("Library");
    report.list(rows);
  }
  report.subsection("Criterion");
  report.paragraph(criterion_words(result));

  report.section("Result");
  if (charts) report.paragraph(answer(result));
  std::vector<Column> columns;
  std::vector<Value> values;
  // Columns and values are parallel lists, matched by index. Only columns marked in_text go into
  // the report, and both lists must be filled together to stay matched.
  for (std::size_t i = 0; i < record.columns.size(); ++i)
    if (record.columns[i].in_text) {
      columns.push_back(record.columns[i]);
      values.push_back(record.values[i]);
    }
  report.result(columns, values);

  report.subsection("Notes");
  const std::vector<std::string> notes = note_sentences(result.notes);
  if (notes.empty())
    report.paragraph(
        "None: the result leans on nothing the model cannot "
        "support.");
  else
    report.list(notes);

  if (charts) {
    report.section("Charts");
    // The chart is passed as a function that draws it, capturing local variables by reference;
    // they live until write_one returns.
    add_report_chart(
        report,
        "The loop's field against distance by the slope model, the "
        "tolerated field and the range where they meet.",
        [&] {
          // The separation is handed over only for the inverse question; a plain range has none to
          // mark.
          return field_distance_chart(
              result,
              inverse ? std::optional(result.limit->separation) : std::nullopt);
        });
    // The cache is dereferenced here only because this branch lies inside `charts`, which is true
    // just when the pointer is not null. This chart needs the inputs, curves and noise source as
    // well as the result, since it shows the range at other limits too.
    if (inverse)
      add_report_chart(
          report,
          "The interference range against the field strength limit: "
          "the largest limit whose range stays within the separation.",
          [&] { return range_limit_chart(in, result, *curves, &places); });
  }

  report.section("Data");
  const bool library_used = result.presets.from_library();
  // Atmospheric noise depends on a place and a month, so the coefficient file is listed only when
  // both were given.
  if (in.latitude && in.month) {
    const int month = static_cast<int>(*in.month);
    report.paragraph(
        "The atmospheric noise comes from the ITU-R P.372 coefficient file "
        "of the month:");
    // The single month is passed as a span of length one over the local variable.
    report.data_files(
        p372_files_used(options.text(kP372Data), std::span(&month, 1)));
  } else if (!library_used) {
    // Said only when neither a P.372 file nor the library was used; with the library alone, the
    // files are left to add_library_files below.
    report.paragraph("No data file: the model's own formulas and tables.");
  }
  add_library_files(report, library_used);
  add_method(report);
  write_report(options, report.finish());
}

}  // namespace

// Takes the cache by reference, so a single loop's report always has its answer and charts.
void write_scenario_report(const InputOptions& options,
                           const ScenarioInputs& in,
                           const ScenarioResult& result, const Record& record,
                           CurveCache& curves, PlaceNoiseSource& places) {
  write_one(options, in, result, record, &curves, places);
}

// Passes null for the cache, which makes write_one leave out the answer and charts that would
// describe one loop.
void write_aggregate_report(const InputOptions& options,
                            const ScenarioInputs& in,
                            const ScenarioResult& result, const Record& record,
                            PlaceNoiseSource& places) {
  write_one(options, in, result, record, nullptr, places);
}

}  // namespace looprange::studies
