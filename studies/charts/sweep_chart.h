// The chart of a sweep: one number column of the results against the first
// swept input, one curve per value of the second (the chart's curve
// quantity, so that many curves share a colour bar), each point marked with
// the propagation regime that decided it; or the two interference ranges,
// the slope model's and the field curve's, side by side. Points are
// added as they are computed, so only what is drawn is kept.
#ifndef LOOPRANGE_STUDIES_CHARTS_SWEEP_CHART_H_
#define LOOPRANGE_STUDIES_CHARTS_SWEEP_CHART_H_

#include <string>
#include <vector>

#include "chart/chart.h"
#include "studies/scenario/result_columns.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {

// What a sweep keeps fixed, in one line for a chart's subtitle: each input
// given by its option name and value in the order of the options, a flag
// by its name ("field-limit 42 dBµA/m, distance 10 m, ground
// medium-dry-ground, noise-environment rural, bandwidth 9 kHz"). Swept
// inputs are left out; an input with a default shows it when it is neither
// given nor swept.
std::string fixed_inputs_summary(const SweepPlan& plan);

// With --compare-curve, two curves for each value of the second input: at
// most this many values, so that every curve keeps its legend entry.
inline constexpr long kMostComparedValues = 4;

class SweepChart {
 public:
  // `output` is a number column (is_number_column); the plan must outlive
  // the chart, which refers to it. Throws an input_error(), before anything is
  // computed, when the chart would have more than kMostChartCurves curves
  // or kMostChartPoints points.
  SweepChart(const SweepPlan& plan, const ResultColumn& output);

  // d_interference, solid and marked with the regimes, and d_curve, dashed,
  // for each value of the second input. Throws an input_error() when the plan
  // has no field curve (airborne, or E1kW given or swept) or more
  // than kMostComparedValues values on its second axis.
  static SweepChart comparing_curve(const SweepPlan& plan);

  // Points that faulted, or where an output does not apply (E_1kW of an
  // airborne receiver, d_curve beyond 10 000 km), are left out.
  void add(const SweepPoint& point);

  // The chart, titled "<output> against <input>"; throws an input_error() when
  // no point is left to draw.
  Chart finish() const;

  // Points of the first output (d_interference when comparing).
  long points_drawn() const { return drawn_.front(); }
  // Points of d_curve when comparing, else 0.
  long curve_points_drawn() const { return drawn_.size() > 1 ? drawn_[1] : 0; }
  long points_faulted() const { return faulted_; }
  long curves_drawn() const;

 private:
  SweepChart(const SweepPlan& plan, std::vector<const ResultColumn*> outputs);

  struct Curve {
    std::vector<double> x, y;     // x in the chart's unit, y in the column's
    std::vector<Regime> regimes;  // the first output's only
  };

  bool comparing() const { return outputs_.size() > 1; }
  ChartSeries series_of(std::size_t j, std::size_t k, double y_scale,
                        double inner_scale) const;

  const SweepPlan& plan_;
  std::vector<const ResultColumn*> outputs_;
  double x_scale_;
  // Output k at point j of the second axis: curves_[j * outputs + k].
  std::vector<Curve> curves_;
  std::vector<long> drawn_;  // points of each output
  long faulted_ = 0;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_SWEEP_CHART_H_
