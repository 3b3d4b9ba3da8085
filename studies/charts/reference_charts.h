// The reference charts of the documentation and of `looprange-batch chart`,
// built from the ground-wave and noise models: field strength over each
// standard ground against frequency and against distance, the median noise
// field of each environment against frequency, and the interference range
// of one loop by the slope model and on the field curve. What they
// show is decided here; chart/ draws them.
#ifndef LOOPRANGE_STUDIES_CHARTS_REFERENCE_CHARTS_H_
#define LOOPRANGE_STUDIES_CHARTS_REFERENCE_CHARTS_H_

#include <span>
#include <string>

#include "chart/chart.h"
#include "propagation/ground.h"
#include "studies/scenario/ground_path.h"

namespace looprange::studies {

// Frequencies the reference charts span.
constexpr double kReferenceChartLowest_Hz = 10e3;
constexpr double kReferenceChartHighest_Hz = 30e6;

// E_1kW for 1 kW radiated, in dBuV/m, one curve per standard ground: the
// 40 dB/decade tangent's intercept at 1 km (tangent_intercept.h), then the
// field at 1 km of each, dashed.
Chart groundwave_reference_chart();

// The default width of the charts of every standard ground: wider than the
// others, for a legend that names each ground with its constants.
constexpr double kGroundsChartWidth_px = 1600;

// Distances the ground-wave chart over distance spans, in m.
constexpr double kDistanceChartNearest_m = 1e3;
constexpr double kDistanceChartFarthest_m = 1e7;
// The lowest field it shows, dBuV/m, as the ITU-R P.368 figures do: each
// curve ends where it falls through it, and the axis then runs up to the
// field at 1 km, 120 dBuV/m at most.
constexpr double kDistanceChartFloor_dBuV = -40.0;

// E for 1 kW radiated, in dBuV/m, against distance from 1 to 10 000 km at
// freq_Hz (10 kHz to 30 MHz, or 9 kHz), one curve per standard ground, with
// N_s = refractivity (250 to 400). Throws an input_error() where the model
// has no value, with its reason.
Chart groundwave_distance_chart(double freq_Hz, double refractivity);

// E for 1 kW radiated along a mixed path (Millington's method) against
// distance, from 1 km (from 1 m where the path ends within 10 km, from half
// the first boundary where that lies nearer, so that every boundary is
// inside) to its end or 10 000 km, with the field over each ground of the
// path alone
// dashed and the section boundaries marked, down to the floor of the
// chart over distance. Throws an input_error() where the model has no value.
Chart groundwave_path_chart(double freq_Hz, double refractivity,
                            const GroundPath& path);

// Distances the chart at antenna heights spans, in m: from the nearest the
// model takes, over the short-range form, to where the height gain has
// settled.
constexpr double kHeightsChartNearest_m = 1.0;
constexpr double kHeightsChartFarthest_m = 100e3;

// E for 1 kW radiated, in dBuV/m, against distance over `ground` at
// freq_Hz with the loop at loop_height_m, one curve per receiver height
// (at most kMostLegendCurves, each 0 to 50 m), as looprange-batch
// groundwave --receiver-height gives it: the long-range form solid, the
// short-range one (out to the join distance) dashed in the same colour.
// Throws an input_error() where the model has no value.
Chart groundwave_heights_chart(double freq_Hz, const Ground& ground,
                               double loop_height_m,
                               std::span<const double> receiver_heights_m);

// Median noise field in noise_reference_bandwidth_Hz, in dBuV/m, one curve per
// environment: solid from noise_fit_lowest_Hz up, dashed (same colour, no
// legend entry of its own) where extrapolated below it.
Chart noise_reference_chart();

// The road scenario (42 dBuA/m at 10 m, noise 30 dBuV/m in 2.7 kHz, a 9 kHz
// receiver) over medium dry ground and over sea: the interference range
// against frequency by the slope model (d_interference, solid) and on the
// field curve (d_curve, dashed), a colour per ground.
Chart curve_range_reference_chart();

// An amateur's receiver at 14.1 MHz over land of 3 mS/m, 42 dBuA/m at
// 10 m, noise 10 dBuV/m in 2.7 kHz: the interference range against the
// receiver's height, 0 to 50 m, by the slope model and on the field curve,
// the sweep of
//   chart sweep --compare-curve --sweep receiver-height:0:50:26
//     --frequency 14.1M --field-limit 42 --ground land-3ms --noise 10
//     --bandwidth 2.7k
Chart height_range_reference_chart();

// A reader at 13.56 MHz, 60 dBuA/m at 10 m, over land of 3 mS/m, and a
// receiver 9 kHz wide at a rural site at 50°N 8°E: the interference range
// against the local hour, one curve for a month of each season (January,
// April, July, October), the sweep of
//   chart sweep --sweep local-hour:0:23:24 --sweep month:1:10:4 ...
// with the P.372 files in `p372_folder`. Throws as that command would.
Chart diurnal_range_reference_chart(const std::string& p372_folder);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_REFERENCE_CHARTS_H_
