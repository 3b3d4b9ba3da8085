/*
 * Builds two charts from solved scenarios and turns a chart into SVG text for a report. The field
 * chart evaluates the slope model on a finished result, while the limit chart runs the scenario
 * again for each point and so needs the caller's curve cache and noise source. Both work in metres
 * and divide by the axis scale only when they plot, so that curve, marks and level line share one
 * unit. The report step takes a function instead of a chart, so that a refusal while computing and
 * one while drawing are handled in the same place.
 */
#include "studies/charts/report_charts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "propagation/aggregate/slope_field.h"
#include "studies/charts/chart_on_standard_output.h"
#include "studies/messages/errors.h"
#include "studies/options/resolve_scenario.h"
#include "studies/report/engineering_text.h"
#include "studies/report/provenance.h"

namespace looprange::studies {
namespace {

// Intervals, not points: the loop over them includes both ends and gives 401 points.
constexpr int kPoints = 400;
constexpr int kReportChartWidth_px = 1500;
constexpr int kReportChartHeight_px = 800;
// Distances the field chart may span, m.
constexpr double kNearest_m = 0.01;
constexpr double kFarthest_m = 1e7;
// Beyond this distance a chart's axis is in km.
constexpr double kKilometreAxisFrom_m = 10e3;

// A vertical mark at x from y_low to y_high.
ChartSeries mark(std::string label, double x, double y_low, double y_high,
                 std::size_t colour) {
  ChartSeries s;
  s.label = std::move(label);
  s.x = {x, x};
  s.y = {y_low, y_high};
  s.line = LineStyle::dashed;
  s.colour = colour;
  return s;
}

// A horizontal line at y; like mark(), it expects coordinates already divided by the axis scale.
ChartSeries level(std::string label, double x_low, double x_high, double y,
                  std::size_t colour) {
  ChartSeries s;
  s.label = std::move(label);
  s.x = {x_low, x_high};
  s.y = {y, y};
  s.line = LineStyle::dashed;
  s.colour = colour;
  return s;
}

}  // namespace

Chart field_distance_chart(const ScenarioResult& result,
                           std::optional<double> separation_m) {
  const Calculation& rec = result.rec;
  const double range_m = rec.d_interference.value();
  const double E_int = rec.E_int.value();
  // The measuring distance and the range are always in the list, so the minimum and maximum below
  // never read an empty vector.
  std::vector<double> marks{rec.r.value(), range_m};
  if (separation_m) marks.push_back(*separation_m);
  if (result.curve && result.curve->d_curve)
    marks.push_back(*result.curve->d_curve);
  // Marks at 10 m and 300 m give an axis from 3.33 m to 3000 m.
  const double low_m =
      std::max(kNearest_m, *std::min_element(marks.begin(), marks.end()) / 3);
  const double high_m =
      std::min(kFarthest_m, *std::max_element(marks.begin(), marks.end()) * 10);
  // The unit follows the axis end, not the farthest mark: a mark at 2 km puts the end at 20 km and
  // selects km, while an end of exactly 10 km stays in metres.
  const double scale = high_m > kKilometreAxisFrom_m ? 1e3 : 1.0;

  const SlopeSource source = slope_source(rec);
  ChartSeries field;
  field.label = "Loop's field, slope model";
  for (int i = 0; i <= kPoints; ++i) {
    // Equal ratios between neighbours space the points evenly on the logarithmic axis.
    const double d_m = low_m * std::pow(high_m / low_m, double(i) / kPoints);
    field.x.push_back(d_m / scale);
    field.y.push_back(slope_field_dBuV_m(source, d_m));
  }
  const auto [lowest, highest] =
      std::minmax_element(field.y.begin(), field.y.end());
  // The 10 dB margin keeps the level line of E_int inside the plot even where the curve never
  // comes near it.
  const double y_low = std::min(*lowest, E_int - 10);
  const double y_high = std::max(*highest, E_int + 10);

  Chart chart;
  chart.title = "Loop's field against distance";
  chart.x_label = scale > 1 ? "Distance (km)" : "Distance (m)";
  chart.y_label = "Field strength (dBµV/m)";
  chart.log_x = true;
  chart.x_span = std::pair{low_m / scale, high_m / scale};
  chart.series.push_back(std::move(field));
  chart.series.push_back(
      level("Tolerated field E_int " + engineering_string(E_int, "dBuV/m"),
            low_m / scale, high_m / scale, E_int, 1));
  // Colours are fixed for each line, so the separation keeps its colour when there is no d_curve.
  chart.series.push_back(mark(
      "Interference range d_interference " + engineering_string(range_m, "m"),
      range_m / scale, y_low, y_high, 2));
  if (result.curve && result.curve->d_curve)
    chart.series.push_back(
        mark("Range on the ground-wave curve d_curve " +
                 engineering_string(*result.curve->d_curve, "m"),
             *result.curve->d_curve / scale, y_low, y_high, 3));
  if (separation_m)
    chart.series.push_back(
        mark("Separation " + engineering_string(*separation_m, "m"),
             *separation_m / scale, y_low, y_high, 4));
  return chart;
}

Chart range_limit_chart(const ScenarioInputs& in, const ScenarioResult& answer,
                        CurveCache& curves, PlaceNoiseSource* places) {
  const double H_max = answer.limit ? answer.limit->H_dBuA_max : 0.0;
  const double separation_m = in.separation.value_or(0.0);
  ScenarioInputs forward = in;
  // Each point asks for the range at a given limit, so the separation leaves the copy and returns
  // only as the level line.
  forward.separation.reset();
  // The limits are the chart's own: of a limit mask only the measuring
  // distance it set stays.
  if (!forward.limit.empty()) {
    forward.limit = {};
    forward.distance = answer.rec.r.value();
  }
  ChartSeries range;
  range.label = "Interference range d_interference";
  constexpr int kLimits = 81;
  constexpr double kSpan_dB = 20;
  for (int i = 0; i < kLimits; ++i) {
    // Steps of 0.5 dB: with H_max at 42 the limits run from 22 (i = 0) through 42 itself (i = 40)
    // to 62 (i = 80).
    const double H = H_max - kSpan_dB + 2 * kSpan_dB * i / (kLimits - 1);
    forward.field_limit = H;
    // A limit that cannot be resolved throws and ends the whole chart; no point is skipped.
    const ScenarioResult r =
        run_scenario(resolve_checked(forward, InputNaming::option).or_throw(),
                     curves, places);
    range.x.push_back(H);
    range.y.push_back(r.rec.d_interference.value());
  }
  const auto [lowest, highest] =
      std::minmax_element(range.y.begin(), range.y.end());
  // Copied in metres before the loop below rescales range.y, which the two iterators point into;
  // hence the division by scale at the mark.
  const double y_low = std::min(*lowest, separation_m);
  const double y_high = std::max(*highest, separation_m);
  const double scale = y_high > kKilometreAxisFrom_m ? 1e3 : 1.0;
  for (double& y : range.y) y /= scale;

  Chart chart;
  chart.title = "Interference range against the field strength limit";
  chart.x_label = "Field strength limit (dBµA/m)";
  chart.y_label =
      scale > 1 ? "Interference range (km)" : "Interference range (m)";
  chart.log_y = true;
  chart.series.push_back(std::move(range));
  chart.series.push_back(
      level("Separation " + engineering_string(separation_m, "m"),
            H_max - kSpan_dB, H_max + kSpan_dB, separation_m / scale, 1));
  chart.series.push_back(
      mark("Largest limit H_dBuA_max " + engineering_string(H_max, "dBuA/m"),
           H_max, y_low / scale, y_high / scale, 2));
  return chart;
}

std::string chart_svg(Chart chart) {
  // The chart is a copy, so the caller's own keeps its footer.
  chart.footer = provenance_line();
  return drawn_chart_bytes("svg", [&chart](const std::string& path) {
    render_chart(chart, path, kReportChartWidth_px, kReportChartHeight_px,
                 "svg");
  });
}

void add_report_chart(ReportDocument& report, std::string_view caption,
                      const std::function<Chart()>& make) {
  try {
    // The SVG is complete before the report is touched, so a failure leaves no half-added chart.
    report.chart(caption, chart_svg(make()));
  } catch (const CommandError& e) {
    report.paragraph("No chart: " + e.message);
  } catch (const ChartError& e) {
    // Thrown from inside a handler, this error is not caught by the CommandError handler beside it
    // and reaches the caller.
    if (e.kind == ChartError::Kind::write) throw output_error(e.message);
    report.paragraph("No chart: " + e.message);
  }
}

}  // namespace looprange::studies
