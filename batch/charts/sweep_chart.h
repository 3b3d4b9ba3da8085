// The chart of a sweep: one number column of the results against the first
// swept input, one curve per value of the second (the chart's curve
// quantity, so that many curves share a colour bar), each point marked with
// the propagation regime that decided it. Points are added as they are
// computed, so only what is drawn is kept.
#ifndef LOOPRANGE_BATCH_CHARTS_SWEEP_CHART_H_
#define LOOPRANGE_BATCH_CHARTS_SWEEP_CHART_H_

#include <string>
#include <vector>

#include "batch/output/result_columns.h"
#include "batch/sweep/sweep_study.h"
#include "chart/chart.h"

namespace looprange::batch {

// What a sweep keeps fixed, in one short line for a chart's subtitle:
// "limit 42 dBµA/m at 10 m, medium-dry-ground, rural noise, BW 9 kHz".
// Short rather than complete in the options' words, so that it fits on one
// line of a chart of report size. Swept inputs are left out, and the
// default measuring distance is shown when the distance is neither given
// nor swept.
std::string fixed_inputs_summary(const SweepPlan& plan);

class SweepChart {
 public:
  // `output` is a number column (is_number_column); the plan must outlive
  // the chart, which refers to it.
  SweepChart(const SweepPlan& plan, const ResultColumn& output);

  // Points that faulted, or where the output does not apply (E_1kW of an
  // airborne receiver), are left out.
  void add(const SweepPoint& point);

  // The chart, titled "<output> against <input>"; throws InputError when
  // no point is left to draw.
  Chart finish() const;

  long points_drawn() const { return drawn_; }
  long points_faulted() const { return faulted_; }
  long curves_drawn() const;

 private:
  struct Curve {
    std::vector<double> x, y;  // x in the chart's unit, y in the column's
    std::vector<Regime> regimes;
  };

  const SweepPlan& plan_;
  const ResultColumn& output_;
  double x_scale_;
  std::vector<Curve> curves_;  // one per point of the second axis
  long drawn_ = 0;
  long faulted_ = 0;
};

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_CHARTS_SWEEP_CHART_H_
