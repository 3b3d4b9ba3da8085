// World maps of a quantity, as SVG or PNG files: its values on a grid of
// longitude and latitude drawn as filled contours in bands of equal step,
// with labelled contour lines, the coastlines PLplot ships (its "globe"
// map), and a colour bar of the bands. The projection is equirectangular:
// longitude -180..180 degrees across, latitude -90..90 up.
#ifndef LOOPRANGE_CHART_WORLD_MAP_H_
#define LOOPRANGE_CHART_WORLD_MAP_H_

#include <string>
#include <string_view>
#include <vector>

namespace looprange {

struct WorldMap {
  std::string title;
  std::string subtitle;     // optional second line under the title
  std::string value_label;  // quantity and unit, over the colour bar
  // The grid: `columns` longitudes evenly from -180 to 180 degrees and
  // `rows` latitudes evenly from -90 to 90, both ends included; the value at
  // column i, row j is values[i * rows + j].
  int columns = 0;
  int rows = 0;
  std::vector<double> values;
  double contour_step = 5.0;  // between band edges, in the values' unit
  // Optional, in small text at the page's bottom right: what made the map
  // and when.
  std::string footer;
};

// Limits render_world_map keeps to: a grid finer than a tenth of a degree
// shows nothing more, and past this many bands the colours blur together.
constexpr int kMostMapColumns = 3601;
constexpr int kMostMapRows = 1801;
constexpr int kMostMapBands = 40;

// Writes the map to path; `format` ("svg" or "png") or else the extension
// picks the format (.svg or .png, either case), sizes are in pixels as for
// render_chart (chart.h). Throws ChartError with a message fit to show a user,
// leaving no file at path, for a bad size, format or path, a grid of fewer than
// 2 or more than the most columns or rows, values not matching the grid or not
// finite, a step that is not positive, more bands than kMostMapBands, or a
// text that is not UTF-8 or longer than kMostChartTextChars (chart.h).
void render_world_map(const WorldMap& map, const std::string& path,
                      int width_px, int height_px,
                      std::string_view format = {});

}  // namespace looprange

#endif  // LOOPRANGE_CHART_WORLD_MAP_H_
