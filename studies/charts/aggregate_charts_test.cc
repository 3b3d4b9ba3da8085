// The charts of a population's aggregate from a study of the town: the
// aggregate's curve runs from the share of trials without a device to 1
// and never falls; every trial's nearest device is at most its aggregate,
// so the nearest device's curve lies at or above the aggregate's at every
// level; E_int stands at the scenario's tolerated field and 1 - P at the
// probability kept to; against density, the mean by Campbell's theorem
// rises as 10 log10 of the density (the power is proportional to it).
#include "studies/charts/aggregate_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"

namespace looprange::studies {
namespace {

AggregateStudy town(const char* trials) {
  const std::vector<InputUse> uses = aggregate_study_uses();
  InputOptions options(uses);
  const std::pair<const InputDescriptor*, const char*> given[] = {
      {&kFrequency, "170k"},    {&kFieldLimit, "42"},
      {&kE1kW, "80"},           {&kServiceLevel, "20"},
      {&kBandwidth, "9k"},      {&kDensity, "30"},
      {&kActivity, "0.2"},      {&kNearestDevice, "10"},
      {&kFarthestDevice, "2k"}, {&kMaxProbability, "0.05"},
      {&kTrials, trials},       {&kQuiet, "yes"}};
  for (const auto& [input, text] : given)
    for (std::size_t i = 0; i < uses.size(); ++i)
      if (uses[i].input == input) options.add(i, text);
  return run_aggregate_study(options);
}

// The share at or below x of a curve: its last point at or left of x.
double share_at(const ChartSeries& cdf, double x) {
  const auto after = std::upper_bound(cdf.x.begin(), cdf.x.end(), x);
  if (after == cdf.x.begin()) return cdf.y.front();
  return cdf.y[static_cast<std::size_t>(after - cdf.x.begin()) - 1];
}

TEST(AggregateCharts, TheDistributionOfTheTown) {
  const AggregateStudy study = town("3000");
  const Chart chart = aggregate_cdf_chart(study);
  ASSERT_EQ(chart.series.size(), 4u);
  const ChartSeries& aggregate = chart.series[0];
  const ChartSeries& nearest = chart.series[1];
  const auto N = static_cast<double>(study.state.stats.trials);
  EXPECT_DOUBLE_EQ(aggregate.y.front(),
                   static_cast<double>(study.state.stats.empty) / N);
  EXPECT_DOUBLE_EQ(aggregate.y.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(aggregate.x.begin(), aggregate.x.end()));
  EXPECT_TRUE(std::is_sorted(aggregate.y.begin(), aggregate.y.end()));
  for (double x = aggregate.x.front(); x <= aggregate.x.back(); x += 0.37)
    EXPECT_GE(share_at(nearest, x), share_at(aggregate, x)) << x;
  const ChartSeries& E_int = chart.series[2];
  EXPECT_EQ(E_int.x, (std::vector<double>{20, 20}));
  EXPECT_EQ(E_int.line, LineStyle::dashed);
  const ChartSeries& kept = chart.series[3];
  EXPECT_DOUBLE_EQ(kept.y.front(), 0.95);
  EXPECT_DOUBLE_EQ(kept.y.back(), 0.95);
}

TEST(AggregateCharts, AgainstDensityTheMeanIsCampbells) {
  const Chart chart = aggregate_density_chart(town("200"));
  const ChartSeries& mean = chart.series[0];
  ASSERT_EQ(mean.x.size(), 13u);
  EXPECT_NEAR(mean.x.front(), 3, 1e-12);
  EXPECT_NEAR(mean.x.back(), 300, 1e-9);
  for (std::size_t i = 1; i < mean.x.size(); ++i)
    EXPECT_NEAR(mean.y[i] - mean.y[0], 10 * std::log10(mean.x[i] / mean.x[0]),
                1e-9);
  EXPECT_TRUE(chart.log_x);
}

}  // namespace
}  // namespace looprange::studies
