/*
 * Puts the outcome of a many-row study into a report: a summary paragraph, the table of rows and
 * the notes, in that order. The paragraph is built from pieces, plain words alternating with
 * figures that carry their column key, unit and row. Optional parts of the summary decide which
 * clauses appear, and each clause brings its own leading space or punctuation, so leaving one out
 * still gives a well-formed sentence.
 */
#include "studies/commands/rows_report.h"

#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// Appends nothing when the extreme is absent. Otherwise it adds three pieces: the lead-in words,
// the figure and the row. A longest range of 1200 m in row 7 reads " to 1200 m (row 7)", subject
// to how the report formats numbers.
void add_extreme(std::vector<ReportPiece>& p, std::string_view what,
                 const std::optional<RowOutput::Extreme>& extreme,
                 std::string_view key, std::string_view unit) {
  if (!extreme) return;
  p.push_back(words(std::string(what)));
  ReportPiece number =
      figure(std::string(key), extreme->value, std::string(unit));
  // The row is stored on the figure as well as in the words, which ties the number to the row it
  // came from.
  number.row = extreme->row;
  p.push_back(number);
  p.push_back(words(" (row " + std::to_string(extreme->row) + ")"));
}

}  // namespace

void add_rows_result(ReportDocument& report, const RowOutput::Summary& summary,
                     const ReportDocument& table) {
  report.section("Result");
  std::vector<ReportPiece> p;
  // Only a count of exactly one is singular, so an empty study says "0 rows computed".
  p.push_back(words(std::to_string(summary.results) + " row" +
                    (summary.results == 1 ? "" : "s") + " computed"));
  if (summary.errors > 0)
    p.push_back(words(", " + std::to_string(summary.errors) +
                      " without a result (their errors in the table)"));
  p.push_back(words("."));
  if (summary.shortest) {
    add_extreme(p, " The interference range runs from ", summary.shortest,
                "d_interference", "m");
    add_extreme(p, " to ", summary.longest, "d_interference", "m");
    p.push_back(words(" by the slope model"));
    if (summary.shortest_curve) {
      add_extreme(p, ", from ", summary.shortest_curve, "d_curve", "m");
      add_extreme(p, " to ", summary.longest_curve, "d_curve", "m");
      p.push_back(words(" on the ground-wave curve"));
    }
    p.push_back(words("."));
  }
  // Each row's H_dBuA_max is the largest limit that suits that row, so the lowest of them suits
  // them all: with 40, 35 and 42 dBuA/m the answer is 35.
  if (summary.lowest_limit) {
    add_extreme(p,
                " The limit that keeps every row within its separation is "
                "the lowest of the rows' H_dBuA_max, ",
                summary.lowest_limit, "H_dBuA_max", "dBuA/m");
    add_extreme(p, "; on the ground-wave curve ", summary.lowest_limit_curve,
                "H_dBuA_max_curve", "dBuA/m");
    p.push_back(words("."));
  }
  report.paragraph(p);
  // Rows with errors count towards the total, since they stand in the table too. With 300 results,
  // 2 errors and 100 rows in the report, the sentence says the first 100 of the 302 rows.
  const long total = summary.results + summary.errors;
  if (total > summary.in_report)
    report.paragraph("The table shows the first " +
                     std::to_string(summary.in_report) + " of the " +
                     std::to_string(total) +
                     " rows; the command's own output holds them all.");
  report.insert(table.part());

  report.subsection("Notes");
  if (summary.notes.empty()) {
    report.paragraph(
        "None: no row leans on anything the model cannot support.");
    return;
  }
  std::vector<std::string> items;
  for (const auto& [note, rows] : summary.notes) {
    // Copied because the line breaks in the note's text are turned into spaces, making each note
    // one flowing list item.
    std::string sentence(note_text(note));
    for (char& c : sentence)
      if (c == '\n') c = ' ';
    items.push_back(std::string(note_code(note)) + " (" + std::to_string(rows) +
                    " row" + (rows == 1 ? "" : "s") + "): " + sentence);
  }
  report.list(items);
}

}  // namespace looprange::studies
