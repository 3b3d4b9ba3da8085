#include "studies/charts/reference_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"
#include "propagation/noise.h"
#include "propagation/tangent_intercept.h"
#include "studies/charts/sweep_chart.h"
#include "studies/messages/errors.h"
#include "studies/options/resolve_scenario.h"
#include "studies/query/groundwave_query.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies {
namespace {

constexpr int kPointsPerDecade = 50;

// The path's field in black, the boundaries in grey (palette slots).
constexpr std::size_t kPathColour = 6;
constexpr std::size_t kBoundaryColour = 10;
// A path that ends within this is drawn from 1 m.
constexpr double kPathChartShortest_m = 10e3;
constexpr double kGroundwaveNearest_m = 1.0;

// Values from lo to hi, both included, evenly spaced on a log scale.
std::vector<double> log_spaced(double lo, double hi) {
  const double decades = std::log10(hi / lo);
  const int steps =
      std::max(1, static_cast<int>(std::ceil(decades * kPointsPerDecade)));
  std::vector<double> values;
  for (int i = 0; i <= steps; ++i)
    values.push_back(lo * std::pow(10.0, decades * i / steps));
  values.back() = hi;  // exact, whatever the rounding of pow
  return values;
}

std::vector<double> in_MHz(std::vector<double> f_Hz) {
  for (double& f : f_Hz) f /= 1e6;
  return f_Hz;
}

// "10 mS/m" rather than "0.01 S/m": the grounds span 1e-5 to 5 S/m.
std::string conductivity_text(double sigma) {
  char text[32];
  if (sigma >= 1.0)
    std::snprintf(text, sizeof text, "%g S/m", sigma);
  else
    std::snprintf(text, sizeof text, "%g mS/m", sigma * 1e3);
  return text;
}

// "Fresh water ice, -1 °C: σ 0.03 mS/m, εr 3"; the model's plain-text
// "deg C" becomes a degree sign, the chart's text being Unicode anyway.
std::string ground_label(const Ground& g) {
  std::string name(g.description);
  if (const auto at = name.find(" deg C"); at != std::string::npos)
    name.replace(at, 6, " °C");
  char permittivity[16];
  std::snprintf(permittivity, sizeof permittivity, "%g", g.epsilon_r);
  return name + ": σ " + conductivity_text(g.sigma) + ", εr " + permittivity;
}

// "1 MHz", "13.56 MHz", "100 kHz", "9 kHz".
std::string frequency_text(double freq_Hz) {
  char text[32];
  if (freq_Hz >= 1e6)
    std::snprintf(text, sizeof text, "%g MHz", freq_Hz / 1e6);
  else
    std::snprintf(text, sizeof text, "%g kHz", freq_Hz / 1e3);
  return text;
}

// The field at d, or an input_error() with the model's reason.
template <typename Field>
double field_or_throw(const Field& field, double d) {
  if (!field.E_dBuV_m) {
    char where[48];
    std::snprintf(where, sizeof where,
                  "no ground-wave field at %g km: ", d / 1e3);
    throw input_error(where + std::string(field.refusal));
  }
  return *field.E_dBuV_m;
}

// Where the line from (d0, E0) to (d1, E1), distances in km, crosses the
// floor, by linear interpolation in (log d, E).
double floor_crossing_km(double d0, double E0, double d1, double E1) {
  const double x0 = std::log10(d0), x1 = std::log10(d1);
  const double share = (E0 - kDistanceChartFloor_dBuV) / (E0 - E1);
  return std::pow(10.0, x0 + share * (x1 - x0));
}

// The field over one ground against distance in km, down to the floor: the
// field falls steadily, so the curve ends at the one point where it crosses
// the floor.
template <typename Curve>
ChartSeries distance_series(const Curve& curve,
                            const std::vector<double>& distances_m) {
  ChartSeries s;
  for (double d : distances_m) {
    const double E = field_or_throw(curve.field(d), d);
    if (E < kDistanceChartFloor_dBuV) {
      if (!s.x.empty()) {
        s.x.push_back(floor_crossing_km(s.x.back(), s.y.back(), d / 1e3, E));
        s.y.push_back(kDistanceChartFloor_dBuV);
      }
      break;
    }
    s.x.push_back(d / 1e3);
    s.y.push_back(E);
  }
  return s;
}

// The field along a path against distance in km, above the floor: beyond
// a coast it may come back above it, so each stretch above it is a piece
// of its own, from and to where it crosses the floor.
std::vector<ChartSeries> path_pieces(const MixedPathCurve& curve,
                                     const std::vector<double>& distances_m) {
  std::vector<ChartSeries> pieces;
  double last_d = 0.0, last_E = 0.0;
  bool above = false;
  for (double d : distances_m) {
    const double E = field_or_throw(curve.field(d), d);
    const double d_km = d / 1e3;
    const bool now_above = E >= kDistanceChartFloor_dBuV;
    if (now_above && !above) {
      pieces.emplace_back();
      if (last_d > 0.0) {
        pieces.back().x.push_back(floor_crossing_km(last_d, last_E, d_km, E));
        pieces.back().y.push_back(kDistanceChartFloor_dBuV);
      }
    }
    if (now_above) {
      pieces.back().x.push_back(d_km);
      pieces.back().y.push_back(E);
    } else if (above) {
      pieces.back().x.push_back(floor_crossing_km(last_d, last_E, d_km, E));
      pieces.back().y.push_back(kDistanceChartFloor_dBuV);
    }
    above = now_above;
    last_d = d_km;
    last_E = E;
  }
  return pieces;
}

ChartSeries noise_series(const NoiseEnvironment& env, double lo_Hz,
                         double hi_Hz) {
  ChartSeries s;
  const std::vector<double> f = log_spaced(lo_Hz, hi_Hz);
  for (double f_Hz : f)
    s.y.push_back(noise_field(env, f_Hz, noise_reference_bandwidth_Hz));
  s.x = in_MHz(f);
  return s;
}

}  // namespace

Chart groundwave_reference_chart() {
  Chart chart;
  chart.title = "E_1kW: the ground wave's 40 dB/decade line at 1 km, 1 kW";
  chart.subtitle =
      "solid: E_1kW, tangent to the curve from above; dashed: the field at "
      "1 km; smooth earth";
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Field strength E (dBµV/m)";
  chart.log_x = true;
  const std::vector<double> f =
      log_spaced(kReferenceChartLowest_Hz, kReferenceChartHighest_Hz);
  const std::span<const Ground> grounds = standard_grounds();
  for (std::size_t i = 0; i < grounds.size(); ++i) {
    const Ground& g = grounds[i];
    ChartSeries tangent;
    tangent.label = ground_label(g);
    tangent.colour = i;
    for (double f_Hz : f) {
      const GroundwaveCurve curve({f_Hz, g.sigma, g.epsilon_r});
      tangent.y.push_back(tangent_intercept(curve).E_1kW_dBuV_m.value());
    }
    tangent.x = in_MHz(f);
    chart.series.push_back(std::move(tangent));
  }
  // The fields at 1 km after them, dashed in each ground's colour, without
  // a legend entry of their own.
  for (std::size_t i = 0; i < grounds.size(); ++i) {
    ChartSeries at_1km;
    at_1km.colour = i;
    at_1km.line = LineStyle::dashed;
    for (double f_Hz : f)
      at_1km.y.push_back(
          groundwave_E_1km({f_Hz, grounds[i].sigma, grounds[i].epsilon_r}));
    at_1km.x = in_MHz(f);
    chart.series.push_back(std::move(at_1km));
  }
  return chart;
}

Chart groundwave_distance_chart(double freq_Hz, double refractivity) {
  Chart chart;
  chart.title = "Ground-wave field strength at " + frequency_text(freq_Hz) +
                ", 1 kW radiated";
  char refractivity_text[16];
  std::snprintf(refractivity_text, sizeof refractivity_text, "%g",
                refractivity);
  chart.subtitle = "short vertical monopole, smooth homogeneous earth, N_s " +
                   std::string(refractivity_text) + ", no sky wave";
  chart.x_label = "Distance (km)";
  chart.y_label = "Field strength E (dBµV/m)";
  chart.log_x = true;
  chart.x_span = {kDistanceChartNearest_m / 1e3,
                  kDistanceChartFarthest_m / 1e3};
  const std::vector<double> distances =
      log_spaced(kDistanceChartNearest_m, kDistanceChartFarthest_m);
  for (const Ground& g : standard_grounds()) {
    const GroundwaveCurve curve({freq_Hz, g.sigma, g.epsilon_r, refractivity});
    ChartSeries s = distance_series(curve, distances);
    s.label = ground_label(g);
    chart.series.push_back(std::move(s));
  }
  return chart;
}

Chart groundwave_heights_chart(double freq_Hz, const Ground& ground,
                               double loop_height_m,
                               std::span<const double> receiver_heights_m) {
  Chart chart;
  chart.title = "Ground-wave field at antenna heights, " +
                frequency_text(freq_Hz) + ", 1 kW radiated";
  char loop[32];
  std::snprintf(loop, sizeof loop, "%g m", loop_height_m);
  chart.subtitle = ground_label(ground) + ", loop at " + loop +
                   "; solid: ITU-R P.368 with height gains, dashed: direct "
                   "and reflected rays with the surface wave, out to the join";
  chart.x_label = "Distance (m)";
  chart.y_label = "Field strength E (dBµV/m)";
  chart.log_x = true;
  chart.x_span = {kHeightsChartNearest_m, kHeightsChartFarthest_m};
  const std::vector<double> grid =
      log_spaced(kHeightsChartNearest_m, kHeightsChartFarthest_m);
  for (std::size_t i = 0; i < receiver_heights_m.size(); ++i) {
    // The command's query, so that the chart is what groundwave writes.
    GroundwaveQuery query{.freq_Hz = freq_Hz,
                          .refractivity = kDefaultRefractivity,
                          .ground = ground,
                          .path = nullptr};
    query.heights_given = true;
    query.heights = {loop_height_m, receiver_heights_m[i]};
    GroundwaveRun run(query);
    // The join among the distances, so that the solid line starts on it.
    std::vector<double> distances = grid;
    const double join_m = run.join_distance_m();
    if (join_m > distances.front() && join_m < distances.back())
      distances.insert(
          std::upper_bound(distances.begin(), distances.end(), join_m), join_m);
    ChartSeries near, far;
    near.colour = far.colour = i;
    near.line = LineStyle::dashed;
    char label[64];
    if (join_m > kHeightsChartNearest_m)
      std::snprintf(label, sizeof label, "receiver at %g m, join at %.3g km",
                    receiver_heights_m[i], join_m / 1e3);
    else
      std::snprintf(label, sizeof label, "receiver at %g m",
                    receiver_heights_m[i]);
    far.label = label;
    for (double d : distances) {
      const GroundwaveRow row = run.row(d);
      const double E = field_or_throw(row.field, d);
      if (row.form == HeightsForm::short_range) {
        near.x.push_back(d);
        near.y.push_back(E);
        continue;
      }
      // The short-range piece runs on to the first long-range point: one
      // line, whose style changes at the join.
      if (!near.x.empty() && far.x.empty()) {
        near.x.push_back(d);
        near.y.push_back(E);
      }
      far.x.push_back(d);
      far.y.push_back(E);
    }
    if (!far.x.empty()) chart.series.push_back(std::move(far));
    if (!near.x.empty()) chart.series.push_back(std::move(near));
  }
  return chart;
}

Chart groundwave_path_chart(double freq_Hz, double refractivity,
                            const GroundPath& path) {
  Chart chart;
  chart.title =
      "Ground-wave field along a path, " + frequency_text(freq_Hz) + ", 1 kW";
  std::string sections;
  for (std::size_t k = 0; k < path.sections.size(); ++k) {
    if (k > 0) sections += ", ";
    sections += section_ground_text(path, k);
    if (path.sections[k].length_m != kOpenEnded_m) {
      char km[32];
      std::snprintf(km, sizeof km, " %g km", path.sections[k].length_m / 1e3);
      sections += km;
    }
  }
  char refractivity_text[16];
  std::snprintf(refractivity_text, sizeof refractivity_text, "%g",
                refractivity);
  chart.subtitle = sections + "; Millington, N_s " + refractivity_text;
  chart.x_label = "Distance (km)";
  chart.y_label = "Field strength E (dBµV/m)";
  chart.log_x = true;
  const double farthest = std::min(path.end_m(), kDistanceChartFarthest_m);
  double nearest = farthest > kPathChartShortest_m ? kDistanceChartNearest_m
                                                   : kGroundwaveNearest_m;
  // Every boundary inside the chart: the first, the first section's end,
  // with room before it (the chart starts at half of it where that lies
  // nearer, down to the nearest distance the model takes).
  if (path.sections.size() > 1)
    nearest = std::max(kGroundwaveNearest_m,
                       std::min(nearest, path.sections.front().length_m / 2));
  chart.x_span = {nearest / 1e3, farthest / 1e3};
  const std::vector<double> distances = log_spaced(nearest, farthest);

  const MixedPathCurve curve(freq_Hz, refractivity, path.sections);
  std::vector<ChartSeries> along = path_pieces(curve, distances);
  for (ChartSeries& piece : along) piece.colour = kPathColour;
  if (!along.empty()) along.front().label = "along the path";
  // Each ground of the path alone, once however many sections it has.
  std::vector<std::string> drawn;
  for (std::size_t k = 0; k < path.sections.size(); ++k) {
    const std::string ground = section_ground_text(path, k);
    if (std::find(drawn.begin(), drawn.end(), ground) != drawn.end()) continue;
    ChartSeries alone = distance_series(curve.ground_curve(k), distances);
    alone.label = ground + " alone";
    alone.line = LineStyle::dashed;
    alone.colour = drawn.size();
    drawn.push_back(ground);
    chart.series.push_back(std::move(alone));
  }
  // The boundaries as grey lines across the values drawn.
  double lowest = INFINITY, highest = -INFINITY;
  for (const ChartSeries& s : chart.series)
    for (double E : s.y) {
      lowest = std::min(lowest, E);
      highest = std::max(highest, E);
    }
  for (const ChartSeries& piece : along)
    for (double E : piece.y) {
      lowest = std::min(lowest, E);
      highest = std::max(highest, E);
    }
  bool first = true;
  for (std::size_t k = 0; k + 1 < path.sections.size() && lowest <= highest;
       ++k) {
    const double D = curve.section_end_m(k);
    if (!(D > nearest && D < farthest)) continue;
    ChartSeries boundary;
    if (first) boundary.label = "section boundary";
    first = false;
    boundary.x = {D / 1e3, D / 1e3};
    boundary.y = {lowest, highest};
    boundary.colour = kBoundaryColour;
    chart.series.push_back(std::move(boundary));
  }
  chart.series.insert(chart.series.begin(), along.begin(), along.end());
  return chart;
}

Chart noise_reference_chart() {
  Chart chart;
  chart.title = "Median man-made and galactic noise field in 2.7 kHz";
  chart.subtitle = "dashed: extrapolated below 0.3 MHz, where the fits end";
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Noise field (dBµV/m)";
  chart.log_x = true;
  const auto environments = noise_environments();
  for (std::size_t i = 0; i < environments.size(); ++i) {
    ChartSeries measured = noise_series(environments[i], noise_fit_lowest_Hz,
                                        kReferenceChartHighest_Hz);
    measured.label = std::string(environments[i].name);
    measured.colour = i;
    chart.series.push_back(std::move(measured));
  }
  for (std::size_t i = 0; i < environments.size(); ++i) {
    ChartSeries extrapolated = noise_series(
        environments[i], kReferenceChartLowest_Hz, noise_fit_lowest_Hz);
    extrapolated.line = LineStyle::dashed;
    extrapolated.colour = i;
    chart.series.push_back(std::move(extrapolated));
  }
  return chart;
}

Chart curve_range_reference_chart() {
  Chart chart;
  chart.title = "Interference range: slope model and ground-wave curve";
  chart.subtitle =
      "42 dBµA/m at 10 m, noise 30 dBµV/m in 2.7 kHz, 9 kHz receiver";
  chart.x_label = "Frequency (MHz)";
  chart.y_label = "Interference range (km)";
  chart.log_x = true;
  chart.log_y = true;
  ScenarioInputs road;
  road.field_limit = 42;
  road.distance = 10;
  road.noise = 30;
  road.bandwidth = 9e3;
  const std::vector<double> f =
      log_spaced(kReferenceChartLowest_Hz, kReferenceChartHighest_Hz);
  const char* grounds[] = {"medium-dry-ground", "sea-average-salinity"};
  CurveCache curves;
  for (std::size_t i = 0; i < std::size(grounds); ++i) {
    road.ground = find_ground(grounds[i]);
    ChartSeries model, curve;
    model.label = std::string(road.ground->description) + ": slope model";
    curve.label = std::string(road.ground->description) + ": curve";
    model.colour = curve.colour = i;
    curve.line = LineStyle::dashed;
    for (double f_Hz : f) {
      road.frequency = f_Hz;
      const ScenarioResult result =
          run_scenario(resolve(road, InputNaming::option).or_throw(), curves);
      model.x.push_back(f_Hz / 1e6);
      model.y.push_back(result.rec.d_interference.value() / 1e3);
      if (result.curve && result.curve->d_curve) {
        curve.x.push_back(f_Hz / 1e6);
        curve.y.push_back(*result.curve->d_curve / 1e3);
      }
    }
    chart.series.push_back(std::move(model));
    chart.series.push_back(std::move(curve));
  }
  return chart;
}

Chart height_range_reference_chart() {
  SweepPlan plan;
  plan.axes = {parse_sweep_axis("receiver-height:0:50:26").or_throw()};
  plan.fixed.frequency = 14.1e6;
  plan.fixed.field_limit = 42;
  plan.fixed.ground = find_ground("land-3ms");
  plan.fixed.noise = 10;
  plan.fixed.bandwidth = 2.7e3;
  SweepChart chart = SweepChart::comparing_curve(plan);
  run_sweep(plan, [&chart](const SweepPoint& point) { chart.add(point); });
  return chart.finish();
}

Chart diurnal_range_reference_chart(const std::string& p372_folder) {
  SweepPlan plan;
  plan.axes = {parse_sweep_axis("local-hour:0:23:24").or_throw(),
               parse_sweep_axis("month:1:10:4").or_throw()};
  plan.fixed.frequency = 13.56e6;
  plan.fixed.field_limit = 60;
  plan.fixed.ground = find_ground("land-3ms");
  plan.fixed.noise_environment = find_noise_environment("rural");
  plan.fixed.bandwidth = 9e3;
  plan.fixed.latitude = 50;
  plan.fixed.longitude = 8;
  plan.p372_data = p372_folder;
  SweepChart chart(plan, *find_number_column("d_interference"));
  run_sweep(plan, [&chart](const SweepPoint& point) { chart.add(point); });
  return chart.finish();
}

}  // namespace looprange::studies
