/*
 * Turns comparison points into one chart: a first pass sorts them into curves, then each curve is
 * ordered by distance and converted to kilometres, decibels and megahertz. The curves hold
 * pointers into the caller's span, so no point is copied.
 */
#include "validation/difference_chart.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace looprange {

Chart p368_difference_chart(std::span<const P368Difference> all) {
  Chart chart;
  chart.title = "Ground wave: the tool minus the ITU-R P.368 validation table";
  chart.subtitle = std::to_string(all.size()) +
                   " points, 1 kW, both antennas at ground level, "
                   "a curve for each ground and frequency";
  chart.x_label = "Distance (km)";
  chart.y_label = "Difference (dB)";
  chart.log_x = true;
  chart.curve_quantity = CurveQuantity{"Frequency (MHz)", true};
  // Curves in the order of the table's first point of each.
  std::map<std::tuple<double, double, double, double>, std::size_t> index;
  std::vector<std::vector<const P368Difference*>> curves;
  for (const P368Difference& d : all) {
    const GroundwaveInputs& in = d.reference.inputs;
    // The new curve's number is the count before it is added, so index and curves must grow
    // together: with two curves present a new key gets 2, and emplace_back creates curves[2].
    const auto [it, added] = index.try_emplace(
        {in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity}, curves.size());
    if (added) curves.emplace_back();
    curves[it->second].push_back(&d);
  }
  for (std::vector<const P368Difference*>& points : curves) {
    std::stable_sort(points.begin(), points.end(), [](auto* a, auto* b) {
      return a->reference.distance_m < b->reference.distance_m;
    });
    ChartSeries series;
    // A curve is created only along with its first point, so front() exists.
    series.quantity_value = points.front()->reference.inputs.freq_Hz / 1e6;
    for (const P368Difference* p : points) {
      series.x.push_back(p->reference.distance_m / 1e3);
      series.y.push_back(p->difference_dB());
    }
    chart.series.push_back(std::move(series));
  }
  return chart;
}

}  // namespace looprange
