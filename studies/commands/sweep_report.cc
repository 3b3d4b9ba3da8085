#include "studies/commands/sweep_report.h"

#include <vector>

#include "studies/charts/report_charts.h"
#include "studies/commands/rows_report.h"
#include "studies/commands/study_report.h"
#include "studies/messages/errors.h"
#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

// The chart of the answer: both ranges where the curve applies and the
// second axis allows, else the slope model's range; for an inverse sweep
// the largest limit.
SweepChart answer_chart(const SweepPlan& plan) {
  const bool inverse = plan.point(0, 0).separation.has_value();
  if (inverse) return SweepChart(plan, *find_number_column("H_dBuA_max"));
  if (plan.has_curve() && plan.inner_count() <= kMostComparedValues)
    return SweepChart::comparing_curve(plan);
  return SweepChart(plan, *find_number_column("d_interference"));
}

}  // namespace

SweepReport::SweepReport(const InputOptions& options, const SweepPlan& plan,
                         RowOutput& rows)
    : options_(options), plan_(plan) {
  rows.also_into(table_);
  try {
    chart_.emplace(answer_chart(plan));
  } catch (const CommandError& e) {
    chart_refusal_ = e.message;
  }
}

void SweepReport::add(const SweepPoint& point) {
  if (point.inputs && point.inputs->latitude && point.inputs->month)
    months_.insert(static_cast<int>(*point.inputs->month));
  if (chart_) chart_->add(point);
  if (!first_ && point.result) {
    first_inputs_ = *point.inputs;
    first_ = *point.result;
    first_row_ = point.row;
  }
}

void SweepReport::write(const RowOutput& rows) {
  const bool inverse = plan_.point(0, 0).separation.has_value();
  ReportDocument report = begin_report(
      options_, inverse ? "The largest field strength limit over a sweep"
                        : "The interference range over a sweep");
  report.section("Inputs");
  std::vector<const ScenarioField*> varying;
  for (const SweepAxis& axis : plan_.axes) varying.push_back(axis.field);
  std::vector<std::string> axes;
  for (const std::string& axis : options_.texts(kSweepAxis))
    axes.push_back("--sweep " + axis + ": " +
                   std::string(axis.substr(0, axis.find(':'))) +
                   " varies over the rows.");
  report.list(axes);
  const long first_row = first_row_;
  if (first_) {
    report.inputs(
        scenario_report_inputs(options_, *first_inputs_, *first_, varying),
        first_row);
    if (const std::vector<std::string> library = library_rows(*first_);
        !library.empty()) {
      report.subsection("Library");
      report.paragraph("As at row " + std::to_string(first_row) + ":");
      report.list(library);
    }
    report.subsection("Criterion");
    std::vector<ReportPiece> criterion{
        words("As at row " + std::to_string(first_row) +
              " (the figures vary with the swept inputs): ")};
    for (ReportPiece& piece : criterion_words(*first_)) {
      piece.row = first_row;
      criterion.push_back(piece);
    }
    report.paragraph(criterion);
  }
  add_rows_result(report, rows.summary(), table_);

  report.section("Charts");
  if (chart_) {
    add_report_chart(
        report, "The answer of every row against the first swept input.", [&] {
          Chart chart = chart_->finish();
          chart.subtitle = fixed_inputs_summary(plan_);
          return chart;
        });
  } else {
    report.paragraph("No chart: " + chart_refusal_);
  }

  report.section("Data");
  const bool library_used = rows.summary().library_used;
  if (!months_.empty()) {
    report.paragraph(
        "The atmospheric noise comes from the ITU-R P.372 coefficient files "
        "of the months:");
    const std::vector<int> months(months_.begin(), months_.end());
    report.data_files(p372_files_used(options_.text(kP372Data), months));
  } else if (!library_used) {
    report.paragraph("No data file: the model's own formulas and tables.");
  }
  add_library_files(report, library_used);
  add_method(report);
  write_report(options_, report.finish());
}

}  // namespace looprange::studies
