// Writes the reference charts into a folder (default: docs), as PNG for
// reading and SVG for scaling (the field along a path: land 20 km, sea
// 50 km, land, at 300 kHz; the field at receiver heights 0, 10, 30 and
// 50 m and the range against the receiver's height at 14.1 MHz over land,
// as docs/guide.md tabulates them):
//   render_reference_charts [folder [p372-folder]]
// With the folder of the ITU-R P.372 coefficient files it adds the world
// map of atmospheric noise (January, 00-04 h, 1 MHz) and the noise at a
// rural place (50°N 8°E, January, 20-24 h) and the range of a 13.56 MHz
// reader there by hour, a month of each season; without, it says it left
// them out. The town of docs/aggregate.md gives the chart of its
// aggregate's distribution (aggregate-town).
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "propagation/groundwave.h"
#include "studies/charts/aggregate_charts.h"
#include "studies/charts/noise_charts.h"
#include "studies/charts/reference_charts.h"
#include "studies/messages/checked.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/provenance.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/study/aggregate_study.h"

namespace {

using namespace looprange::studies;

// The town, as `aggregate` reads it from its command line.
InputOptions town_options() {
  const std::vector<InputUse> uses = aggregate_study_uses();
  InputOptions options(uses);
  const std::pair<const InputDescriptor*, const char*> given[] = {
      {&kFrequency, "170k"},    {&kFieldLimit, "42"},
      {&kE1kW, "80"},           {&kServiceLevel, "20"},
      {&kBandwidth, "9k"},      {&kDensity, "300"},
      {&kActivity, "0.2"},      {&kNearestDevice, "10"},
      {&kFarthestDevice, "2k"}, {&kMaxProbability, "0.05"},
      {&kQuiet, "yes"}};
  for (const auto& [input, text] : given)
    for (std::size_t i = 0; i < uses.size(); ++i)
      if (uses[i].input == input) options.add(i, text);
  return options;
}

// Every chart says what made it and when (SOURCE_DATE_EPOCH, where set).
void render_with_footer(looprange::Chart chart, const std::string& path,
                        int width_px, int height_px) {
  chart.footer = looprange::studies::provenance_line();
  looprange::render_chart(chart, path, width_px, height_px);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace looprange;
  const std::string folder = argc > 1 ? argv[1] : "docs";
  const std::string p372_folder = argc > 2 ? argv[2] : "";
  constexpr int kWidth_px = 1500, kHeight_px = 800;
  // The receiver heights of the guide's table of the field at heights.
  constexpr double kReceiverHeights_m[]{0, 10, 30, 50};
  try {
    // Land 20 km, a bay 50 km across, land again.
    const studies::GroundPath land_sea_land =
        studies::read_ground_path(
            "land-3ms:20k,sea-average-salinity:50k,land-3ms")
            .or_throw();
    for (const char* extension : {".png", ".svg"}) {
      render_with_footer(studies::groundwave_reference_chart(),
                         folder + "/groundwave" + extension, kWidth_px,
                         kHeight_px);
      render_with_footer(
          studies::groundwave_distance_chart(1e6, kDefaultRefractivity),
          folder + "/groundwave-distance" + extension, kWidth_px, kHeight_px);
      render_with_footer(studies::groundwave_path_chart(
                             300e3, kDefaultRefractivity, land_sea_land),
                         folder + "/groundwave-path" + extension, kWidth_px,
                         kHeight_px);
      render_with_footer(studies::noise_reference_chart(),
                         folder + "/noise" + extension, kWidth_px, kHeight_px);
      render_with_footer(studies::curve_range_reference_chart(),
                         folder + "/curve_range" + extension, kWidth_px,
                         kHeight_px);
      render_with_footer(
          studies::groundwave_heights_chart(14.1e6, *find_ground("land-3ms"),
                                            0.0, kReceiverHeights_m),
          folder + "/groundwave-heights" + extension, kWidth_px, kHeight_px);
      render_with_footer(studies::height_range_reference_chart(),
                         folder + "/range-by-height" + extension, kWidth_px,
                         kHeight_px);
    }
    const Chart town = studies::aggregate_cdf_chart(
        studies::run_aggregate_study(town_options()));
    for (const char* extension : {".png", ".svg"})
      render_with_footer(town, folder + "/aggregate-town" + extension,
                         kWidth_px, kHeight_px);
    if (p372_folder.empty()) {
      std::fprintf(
          stderr,
          "render_reference_charts: no P.372 coefficient files: "
          "the noise map, the noise at a place and the range by hour are "
          "left out\n");
      return 0;
    }
    studies::PlaceNoiseSource source(p372_folder);
    const NoisePlaceTime night = noise_place_time(0.0, 0.0, 1, 0);
    const NoisePlaceTime place = noise_place_time(50.0, 8.0, 1, 22);
    WorldMap map = studies::atmospheric_noise_map(source.month(1), night, 1e6);
    map.footer = studies::provenance_line();
    const Chart chart = studies::place_noise_chart(
        source.at(place), place, *find_noise_environment("rural"), true);
    // The map as PNG only: as SVG its filled contours take 5 MB.
    render_world_map(map, folder + "/noise-map.png", studies::kNoiseMapWidth_px,
                     kHeight_px);
    const Chart diurnal = studies::diurnal_range_reference_chart(p372_folder);
    for (const char* extension : {".png", ".svg"}) {
      render_with_footer(chart, folder + "/noise-place" + extension, kWidth_px,
                         kHeight_px);
      render_with_footer(diurnal, folder + "/range-by-hour" + extension,
                         kWidth_px, kHeight_px);
    }
  } catch (const ChartError& e) {
    std::fprintf(stderr, "render_reference_charts: %s\n", e.message.c_str());
    return 1;
  } catch (const studies::CommandError& e) {
    std::fprintf(stderr, "render_reference_charts: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}
