#include "studies/charts/noise_charts.h"

#include <cmath>
#include <vector>

#include "propagation/place_noise.h"
#include "studies/charts/chart_units.h"

namespace looprange::studies {
namespace {

constexpr double kLowest_Hz = 10e3;
constexpr double kHighest_Hz = 30e6;
constexpr int kPointsPerDecade = 50;
constexpr double kMapGrid_deg = 2.0;
constexpr double kMapStep_dB = 5.0;

std::vector<double> chart_frequencies_Hz() {
  const double decades = std::log10(kHighest_Hz / kLowest_Hz);
  const int steps = static_cast<int>(std::ceil(decades * kPointsPerDecade));
  std::vector<double> f;
  for (int i = 0; i <= steps; ++i)
    f.push_back(kLowest_Hz * std::pow(10.0, decades * i / steps));
  f.back() = kHighest_Hz;
  return f;
}

ChartSeries series(std::string label, std::size_t colour) {
  ChartSeries s;
  s.label = std::move(label);
  s.colour = colour;
  return s;
}

}  // namespace

Chart place_noise_chart(const AtmosphericNoiseAtPlace& atmospheric,
                        const NoisePlaceTime& place,
                        const NoiseEnvironment& man_made, bool galactic) {
  Chart chart;
  chart.title = "Radio noise at " + place_time_text(place);
  chart.subtitle =
      "medians; dashed: deciles of atmospheric noise; man-made fits "
      "extrapolated below 0.3 MHz";
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Noise figure Fa (dB above kT0b)";
  chart.log_x = true;

  // Palette slots: atmospheric first, the environments next, black (slot 6)
  // for the sum.
  const auto environments = noise_environments();
  std::vector<ChartSeries> curves;
  curves.push_back(series("atmospheric", 0));
  curves.push_back(series("atmospheric deciles", 0));
  curves.push_back(series("", 0));
  for (std::size_t e = 0; e < environments.size(); ++e)
    if (environments[e].name != "galactic" || galactic)
      curves.push_back(series(std::string(environments[e].name), e + 1));
  curves.push_back(series("sum, " + std::string(man_made.name), 6));
  curves[1].line = curves[2].line = LineStyle::dashed;

  for (double f_Hz : chart_frequencies_Hz()) {
    const PlaceNoise p = place_noise(atmospheric, man_made, galactic, f_Hz);
    const double values[] = {p.FaA, p.FaA + p.DuA, p.FaA - p.DlA};
    std::size_t c = 0;
    for (double v : values) curves[c++].y.push_back(v);
    for (const NoiseEnvironment& env : environments)
      if (env.name != "galactic" || galactic)
        curves[c++].y.push_back(noise_figure_Fam(env, f_Hz));
    curves[c].y.push_back(p.FamT);
    for (ChartSeries& s : curves) s.x.push_back(f_Hz / 1e6);
  }
  chart.series = std::move(curves);
  return chart;
}

WorldMap atmospheric_noise_map(const P372Coefficients& coefficients,
                               const NoisePlaceTime& place, double freq_Hz) {
  WorldMap map;
  map.title = "Atmospheric noise at " + value_with_unit(freq_Hz, "Hz") + ", " +
              std::string(month_name(place.month)) + ", " +
              block_text(place.block) + " local time";
  map.subtitle = "median noise figure Fa, dB above kT0b (ITU-R P.372)";
  map.value_label = "Fa (dB)";
  map.columns = static_cast<int>(360.0 / kMapGrid_deg) + 1;
  map.rows = static_cast<int>(180.0 / kMapGrid_deg) + 1;
  map.contour_step = kMapStep_dB;
  for (int i = 0; i < map.columns; ++i)
    for (int j = 0; j < map.rows; ++j) {
      const NoisePlaceTime at{-90.0 + kMapGrid_deg * j,
                              -180.0 + kMapGrid_deg * i, place.month,
                              place.block};
      map.values.push_back(
          AtmosphericNoiseAtPlace(coefficients, at).at(freq_Hz).Fa);
    }
  return map;
}

}  // namespace looprange::studies
