/*
 * Draws an aggregate study as two charts: the distribution of the field over its trials, and the
 * field's mean, median and 95th percentile against device density. The first only reads the
 * statistics the study already holds. The second works through a ladder of densities around the
 * study's own, running new trials at each one except the middle, where it takes the study's
 * statistics. Both mark the tolerated field E_int with a dashed line and describe the population
 * in the subtitle.
 */
#include "studies/charts/aggregate_charts.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "propagation/aggregate/campbell.h"
#include "propagation/aggregate/level_histogram.h"
#include "propagation/aggregate/trial_stats.h"
#include "studies/charts/chart_units.h"
#include "studies/messages/errors.h"
#include "studies/options/input_table.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

namespace {

// Active devices a trial may hold on average at the chart's highest density.
constexpr double kMostMeanDevices = 1e7;

// The population and the propagation, for the subtitle.
std::string population_text(const AggregateStudy& study) {
  // The population is either an annulus with a density or a list of distances, and the text
  // follows whichever the study has.
  const Devices& devices = study.devices;
  std::string text =
      value_with_unit(study.result.rec.freq.value(), "Hz") + ", ";
  if (devices.annulus) {
    text += shortest_text(devices.annulus->density_per_km2) + " per km² from " +
            value_with_unit(devices.r_min_m, "m") + " to " +
            value_with_unit(devices.r_max_m, "m");
  } else {
    text += std::to_string(devices.listed_m.size()) + " devices listed";
  }
  text += ", activity " + shortest_text(study.activity) + ", each by the " +
          (study.on_curve ? "ground-wave curve" : "slope model");
  return text;
}

// The chart's step in level: a tenth of a dB, far finer than a chart
// shows, and a few hundred points where the histogram has thousands.
constexpr std::int64_t kBinsAPoint = 100;  // of kLevelBin_dB

// The share of trials at or below each level of `levels`, `below` trials
// under every level: at the top of each step of the chart that holds one.
ChartSeries cdf_series(std::string label, const LevelHistogram& levels,
                       std::uint64_t below, std::uint64_t trials) {
  ChartSeries series;
  series.label = std::move(label);
  // Starts from the trials that lie under every level, so the curve tops out at 1 only if these
  // and the histogram's counts add up to trials.
  std::uint64_t at_or_below = below;
  const auto N = static_cast<double>(trials);
  // Turns a step number into the level at its bottom edge; the top edge is the level of step + 1.
  auto level_of = [](std::int64_t step) {
    return static_cast<double>(step * kBinsAPoint) * kLevelBin_dB;
  };
  levels.for_each_bin([&](std::int64_t bin, std::uint64_t count) {
    // Rounds down for negative bins too, where plain division would round towards zero: bin 250
    // gives step 2, bin -1 gives -1, and bin -101 gives -2.
    const std::int64_t step =
        (bin >= 0 ? bin : bin - (kBinsAPoint - 1)) / kBinsAPoint;
    // The curve opens at the bottom of the first step held, at the share already below it: with 20
    // of 100 trials below, it starts at 0.2.
    if (series.x.empty()) {
      series.x.push_back(level_of(step));
      series.y.push_back(static_cast<double>(at_or_below) / N);
    }
    at_or_below += count;
    // Bins of one step share the point at its top: bins 210 and 250 both update the point at bin
    // 300. This needs the bins in rising order. The levels compare exactly because both come from
    // the same integer through level_of(), and the size test keeps the opening point from being
    // overwritten.
    if (series.x.size() > 1 && series.x.back() == level_of(step + 1)) {
      series.y.back() = static_cast<double>(at_or_below) / N;
    } else {
      series.x.push_back(level_of(step + 1));
      series.y.push_back(static_cast<double>(at_or_below) / N);
    }
  });
  return series;
}

ChartSeries dashed_line(std::string label, double x0, double y0, double x1,
                        double y1) {
  ChartSeries line;
  line.label = std::move(label);
  line.x = {x0, x1};
  line.y = {y0, y1};
  line.line = LineStyle::dashed;
  return line;
}

}  // namespace

Chart aggregate_cdf_chart(const AggregateStudy& study) {
  const TrialStats& stats = study.state.stats;
  const double E_int = study.result.rec.E_int.value();
  Chart chart;
  chart.title = "Aggregate field at the victim over " +
                std::to_string(stats.trials) + " trials";
  chart.subtitle = population_text(study);
  chart.x_label = "Field strength E (dBµV/m)";
  chart.y_label = "Share of trials at or below E";
  // Both curves start from stats.empty, so they open at the same share of trials.
  chart.series.push_back(cdf_series("Aggregate of the active devices",
                                    stats.levels, stats.empty, stats.trials));
  chart.series.push_back(cdf_series("Nearest active device alone",
                                    stats.nearest_levels, stats.empty,
                                    stats.trials));
  // Only the label is rounded, to a tenth: 34.27 reads 34.3 while the line stands at the exact
  // value.
  chart.series.push_back(dashed_line(
      "E_int, tolerated: " + shortest_text(std::round(E_int * 10) / 10) +
          " dBµV/m",
      E_int, 0, E_int, 1));
  if (const auto P = study.devices.max_probability) {
    // The horizontal line has to span both curves and the E_int line, so the range starts at E_int
    // and widens over their points; it stays valid if a curve has none. For P = 0.05 the line lies
    // at 0.95.
    double lo = E_int, hi = E_int;
    for (const ChartSeries& s : chart.series)
      for (double x : s.x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    chart.series.push_back(dashed_line(
        "1 − P, P = " + shortest_text(*P) + " the probability kept to", lo,
        1 - *P, hi, 1 - *P));
  }
  return chart;
}

// Gives thirteen densities in rising order, six to a decade, from a tenth of the given one to ten
// times it: 5 gives 0.5 to 50. The middle entry has exponent 0 and is the given density itself,
// which aggregate_density_chart() relies on.
std::vector<double> aggregate_chart_densities(double density_per_km2) {
  std::vector<double> densities;
  for (int i = -6; i <= 6; ++i)
    densities.push_back(density_per_km2 * std::pow(10.0, i / 6.0));
  return densities;
}

Chart aggregate_density_chart(const AggregateStudy& study) {
  // Read without a test: the study must have an annulus, not a list of devices.
  const PoissonAnnulus& annulus = *study.devices.annulus;
  const std::vector<double> densities =
      aggregate_chart_densities(annulus.density_per_km2);
  // The last density is the highest, so this one test, made before any trials run, covers the
  // whole ladder. A mean of exactly 1e7 still passes.
  const double highest_mean =
      mean_active_devices(annulus, study.activity, densities.back());
  if (highest_mean > kMostMeanDevices)
    throw input_error(option_name(kDensity) + ": " +
                      shortest_text(annulus.density_per_km2) +
                      " per km2 gives the chart's highest density, ten times "
                      "it, more than 1e7 active devices a trial on average");
  Chart chart;
  chart.title = "Aggregate field at the victim against the density of devices";
  chart.subtitle = population_text(study) + ", " +
                   std::to_string(study.plan.trials) + " trials a density";
  chart.x_label = "Devices per km²";
  chart.y_label = "Field strength E (dBµV/m)";
  chart.log_x = true;
  ChartSeries mean, p95, median;
  mean.label = "Mean, Campbell's theorem";
  p95.label = "95th percentile";
  median.label = "Median";
  // The table is looked up by squared distance, while the integration passes plain distance.
  auto power = [&](double d) { return study.table.power_at_r2(d * d); };
  for (std::size_t i = 0; i < densities.size(); ++i) {
    const double rho = densities[i];
    // The mean is computed directly rather than from trials. Only active devices count, so the
    // density is scaled: 50 per km² at activity 0.1 enters as 5.
    const PowerMoments campbell =
        campbell_annulus(power, rho * study.activity, annulus.r_min_m,
                         annulus.r_max_m, study.table.points_m());
    // A mean of zero has no logarithm, so its point is left out and this series may be shorter
    // than the others.
    if (campbell.mean > 0) {
      mean.x.push_back(rho);
      mean.y.push_back(10 * std::log10(campbell.mean));
    }
    TrialStats at_rho;
    // Index 6 of the thirteen is the study's own density, whose trials are already done.
    if (i == densities.size() / 2) {
      at_rho = study.state.stats;
    } else {
      // Every density runs with the study's seed, trial count and threshold, so what changes from
      // one to the next is the population.
      TrialPlan plan;
      plan.seed = study.plan.seed;
      plan.trials = study.plan.trials;
      plan.threshold_dBuV_m = study.plan.threshold_dBuV_m;
      at_rho = run_trials(study.table, population_at(study, rho), plan);
    }
    const MonteCarloSummary mc = summarise(at_rho);
    // Each level is tested by itself: where 60% of the trials have no device, the median is
    // dropped but the 95th percentile can still be drawn.
    for (auto [series, level] : {std::pair{&median, mc.median.level_dBuV_m},
                                 std::pair{&p95, mc.p95.level_dBuV_m}}) {
      if (std::isinf(level)) continue;  // among the trials without a device
      series->x.push_back(rho);
      series->y.push_back(level);
    }
  }
  chart.series = {mean, p95, median};
  const double E_int = study.result.rec.E_int.value();
  // Runs level from the lowest to the highest density, which are the first and last entries.
  chart.series.push_back(dashed_line(
      "E_int, tolerated: " + shortest_text(std::round(E_int * 10) / 10) +
          " dBµV/m",
      densities.front(), E_int, densities.back(), E_int));
  return chart;
}

}  // namespace looprange::studies
