#include "studies/charts/noise_charts.h"

#include <gtest/gtest.h>

#include <string>

#include "propagation/place_noise.h"

namespace looprange::studies {
namespace {

// Coefficients whose atmospheric noise is the same everywhere: Fa 50 dB at
// every frequency, deciles 9 and 5 dB (see
// propagation/atmospheric_noise_test.cc).
P372Coefficients flat_coefficients() {
  P372Coefficients co;
  co.fakp.assign(29 * 16 * 6, 0.0);
  co.fakabp.assign(2 * 6, 0.0);
  co.dud.assign(5 * 12 * 5, 0.0);
  co.fam.assign(14 * 12, 0.0);
  for (int b = 0; b < 6; ++b) {
    co.fakabp[2 * b] = 50.0;
    for (int c : {b, b + 6}) {
      co.fam[6 + 14 * c] = 1.0;
      co.dud[4 + 5 * c] = 9.0;
      co.dud[4 + 5 * (c + 12)] = 5.0;
    }
  }
  return co;
}

TEST(PlaceNoiseChart, EachSourceTheDecileBandAndTheSum) {
  const P372Coefficients co = flat_coefficients();
  const NoisePlaceTime place = noise_place_time(50.0, 8.0, 1, 22);
  const AtmosphericNoiseAtPlace atmospheric(co, place);
  const NoiseEnvironment& rural = *find_noise_environment("rural");

  const Chart chart = place_noise_chart(atmospheric, place, rural, true);
  EXPECT_EQ(chart.title,
            "Radio noise at 50°N 8°E, January, 20-24 h local time");
  EXPECT_TRUE(chart.log_x);
  std::vector<std::string> labels;
  for (const ChartSeries& s : chart.series) labels.push_back(s.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{
                "atmospheric", "atmospheric deciles", "", "city", "residential",
                "rural", "quiet-rural", "galactic", "sum, rural"}));
  // The band's edges are dashed in the median's colour.
  for (int edge : {1, 2}) {
    EXPECT_EQ(chart.series[edge].line, LineStyle::dashed);
    EXPECT_EQ(chart.series[edge].colour, chart.series[0].colour);
  }
  const ChartSeries& median = chart.series[0];
  EXPECT_DOUBLE_EQ(median.x.front(), 0.01);
  EXPECT_DOUBLE_EQ(median.x.back(), 30.0);
  for (std::size_t i = 0; i < median.x.size(); i += 37) {
    const double f_Hz = median.x[i] * 1e6;
    SCOPED_TRACE(f_Hz);
    EXPECT_NEAR(median.y[i], 50.0, 1e-9);
    EXPECT_NEAR(chart.series[1].y[i], 59.0, 1e-9);
    EXPECT_NEAR(chart.series[2].y[i], 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(chart.series[5].y[i], noise_figure_Fam(rural, f_Hz));
    EXPECT_DOUBLE_EQ(chart.series[8].y[i],
                     place_noise(atmospheric, rural, true, f_Hz).FamT);
  }

  const Chart without = place_noise_chart(atmospheric, place, rural, false);
  ASSERT_EQ(without.series.size(), 8u);
  EXPECT_EQ(without.series[7].label, "sum, rural");
  EXPECT_DOUBLE_EQ(without.series[7].y[0],
                   place_noise(atmospheric, rural, false, 10e3).FamT);
}

TEST(AtmosphericNoiseMap, TwoDegreeGridOfTheMonthAndBlock) {
  const P372Coefficients co = flat_coefficients();
  const WorldMap map =
      atmospheric_noise_map(co, noise_place_time(0.0, 0.0, 4, 9), 150e3);
  EXPECT_EQ(map.title,
            "Atmospheric noise at 150 kHz, April, 08-12 h local time");
  EXPECT_EQ(map.columns, 181);
  EXPECT_EQ(map.rows, 91);
  ASSERT_EQ(map.values.size(), 181u * 91u);
  for (double v : map.values) ASSERT_NEAR(v, 50.0, 1e-9);
}

}  // namespace
}  // namespace looprange::studies
