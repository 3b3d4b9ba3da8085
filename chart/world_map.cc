#include "chart/world_map.h"

#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_output.h"
#include "chart/chart_style.h"
#include "chart/chart_validation.h"
#include "chart/colour_bar.h"
#include "chart/colour_map.h"
#include "chart/page_measures.h"
#include "chart/plot_writer.h"
#include "chart/plplot_text.h"

namespace looprange {
namespace {

// Band edges: multiples of the step from below the least value to above the
// greatest.
struct Bands {
  double lo;
  double step;
  int count;
  double edge(int k) const { return lo + k * step; }
};

std::string edge_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

Bands bands_of(const WorldMap& map) {
  const auto [min, max] =
      std::minmax_element(map.values.begin(), map.values.end());
  const double lo = std::floor(*min / map.contour_step) * map.contour_step;
  const double hi = std::ceil(*max / map.contour_step) * map.contour_step;
  // Compared as a double before it becomes a count: values far apart, or a
  // step small beside them, give a number of bands beyond any int, or none
  // (the edges overflow to infinities).
  const double count = std::round((hi - lo) / map.contour_step);
  if (!(count <= kMostMapBands)) {
    char span[96];
    std::snprintf(span, sizeof span, "%g to %g", *min, *max);
    throw ChartError{"the map's values span " + std::string(span) +
                     ": more than " + std::to_string(kMostMapBands) +
                     " bands of colour " + edge_text(map.contour_step) +
                     " apart"};
  }
  return {lo, map.contour_step, std::max(1, static_cast<int>(count))};
}

void validate_map(const WorldMap& map) {
  if (map.columns < 2 || map.rows < 2 || map.columns > kMostMapColumns ||
      map.rows > kMostMapRows)
    throw ChartError{
        "a map grid needs 2 to " + std::to_string(kMostMapColumns) +
        " columns and 2 to " + std::to_string(kMostMapRows) + " rows, not " +
        std::to_string(map.columns) + " by " + std::to_string(map.rows)};
  const std::size_t cells = static_cast<std::size_t>(map.columns) *
                            static_cast<std::size_t>(map.rows);
  if (map.values.size() != cells)
    throw ChartError{"the map has " + std::to_string(map.values.size()) +
                     " values for a grid of " + std::to_string(cells)};
  for (std::size_t k = 0; k < cells; ++k)
    if (!std::isfinite(map.values[k]))
      throw ChartError{"map value " + std::to_string(k) + " is not finite"};
  if (!(map.contour_step > 0.0) || !std::isfinite(map.contour_step))
    throw ChartError{"the contour step of a map must be a positive number"};
}

// Proportions in character heights, as on the line charts
// (page_measures.h).
constexpr double kTitleScale = 1.2;
constexpr double kBarWidth = 1.5;
constexpr double kBarGap = 1.5;  // from the map to the bar
constexpr double kBarLabelRow = 2.0;
constexpr double kGraticule_deg = 30.0;
// Contour lines in near-black, thinner than the black coastlines: their
// labels stay legible on the darkest bands.
constexpr Rgb kContourRgb{24, 24, 24};

Rgb band_colour(const Bands& bands, int k) {
  return colour_map((k + 0.5) / bands.count);
}

// "120°W", "0°", "30°N": tick labels in degrees with their hemisphere.
void label_degrees(PLINT axis, PLFLT value, char* label, PLINT length,
                   PLPointer) {
  const long degrees = std::lround(value);
  const char* hemisphere = "";
  if (degrees != 0 && std::labs(degrees) != 180)
    hemisphere = axis == PL_X_AXIS ? (degrees < 0 ? "W" : "E")
                                   : (degrees < 0 ? "S" : "N");
  std::snprintf(label, static_cast<std::size_t>(length), "%ld°%s",
                std::labs(degrees), hemisphere);
}

// The edges every second band when there are many, so labels keep apart.
int labelled_edge_stride(const Bands& bands) {
  return bands.count > 12 ? 2 : 1;
}

double bar_room_chars(const WorldMap& map, const Bands& bands) {
  std::size_t widest = 0;
  for (int k = 0; k <= bands.count; ++k)
    widest = std::max(widest, edge_text(bands.edge(k)).size());
  const double bar = kBarGap + kBarWidth + 1.6 + widest * kDigitWidth;
  const double label =
      kBarGap + shown_length(escape_plplot_text(map.value_label)) * kGlyphWidth;
  return std::max(bar, label) + 1.0;
}

void draw_bands(plstream& pls, const WorldMap& map, const Bands& bands,
                double line_width) {
  std::vector<const PLFLT*> columns;
  for (int i = 0; i < map.columns; ++i)
    columns.push_back(map.values.data() +
                      static_cast<std::size_t>(i) * map.rows);
  for (int k = 0; k < bands.count; ++k) {
    select_colour(pls, band_colour(bands, k));
    pls.shade(columns.data(), map.columns, map.rows, nullptr, -180.0, 180.0,
              -90.0, 90.0, bands.edge(k), bands.edge(k + 1), 0,
              kColourMapColour, 1.0, 0, 0.0, 0, 0.0, plcallback::fill, true,
              nullptr, nullptr);
  }
  // Contour lines at the edges, thin and labelled with their values.
  std::vector<PLFLT> longitudes, latitudes, edges;
  for (int i = 0; i < map.columns; ++i)
    longitudes.push_back(-180.0 + 360.0 * i / (map.columns - 1));
  for (int j = 0; j < map.rows; ++j)
    latitudes.push_back(-90.0 + 180.0 * j / (map.rows - 1));
  for (int k = 1; k < bands.count; ++k) edges.push_back(bands.edge(k));
  if (edges.empty()) return;
  PLcGrid grid{longitudes.data(), latitudes.data(), nullptr,
               map.columns,       map.rows,         0};
  select_colour(pls, kContourRgb);
  pls.width(0.35 * line_width);
  pls.setcontlabelformat(4, 2);
  pls.setcontlabelparam(0.006, 0.45, 0.3, 1);
  pls.cont(columns.data(), map.columns, map.rows, 1, map.columns, 1, map.rows,
           edges.data(), static_cast<PLINT>(edges.size()), plcallback::tr1,
           &grid);
  pls.setcontlabelparam(0.006, 0.45, 0.3, 0);
}

void draw_colour_bar(plstream& pls, const WorldMap& map, const Bands& bands,
                     double left, double bottom, double top, double char_x) {
  pls.vpor(left, left + kBarWidth * char_x, bottom, top);
  pls.wind(0.0, 1.0, bands.edge(0), bands.edge(bands.count));
  for (int k = 0; k < bands.count; ++k) {
    PLFLT x[] = {0.0, 1.0, 1.0, 0.0};
    PLFLT y[] = {bands.edge(k), bands.edge(k), bands.edge(k + 1),
                 bands.edge(k + 1)};
    select_colour(pls, band_colour(bands, k));
    pls.fill(4, x, y);
  }
  pls.col0(kInkColour);
  pls.box("bc", 0.0, 0, "bcimstv", bands.step * labelled_edge_stride(bands),
          labelled_edge_stride(bands));
  pls.mtex("t", kBarLabelRow - 1.0, 0.0, 0.0,
           escape_plplot_text(map.value_label).c_str());
}

// The footer's line, in character heights, and its text's size.
constexpr double kFooterRows = 1.1;
constexpr double kFooterScale = 0.65;

void draw_map(plstream& pls, const WorldMap& map, int height_px) {
  const Bands bands = bands_of(map);
  const PageMeasures page = start_page(pls, height_px);
  const double line_width = page.line_width, char_mm = page.char_mm;
  const double char_x = char_mm / page.width_mm,
               char_y = char_mm / page.height_mm;

  const double title_rows = map.subtitle.empty() ? 2.5 : 4.4;
  const double right = 1.0 - bar_room_chars(map, bands) * char_x;
  const double top = 1.0 - (title_rows + kBarLabelRow) * char_y;
  if (right - 6.0 * char_x < 0.3)
    throw ChartError{
        "the colour bar's label is too long for the map: "
        "shorten it or make the map wider"};
  // The largest frame of twice as wide as high in the room left, above
  // the footer's line where there is one.
  const double footer_rows = map.footer.empty() ? 0.0 : kFooterRows;
  pls.vpas(6.0 * char_x, right, (3.0 + footer_rows) * char_y, top, 0.5);
  PLFLT left_vp, right_vp, bottom_vp, top_vp;
  pls.gvpd(left_vp, right_vp, bottom_vp, top_vp);
  pls.wind(-180.0, 180.0, -90.0, 90.0);

  draw_bands(pls, map, bands, line_width);
  pls.col0(kInkColour);
  pls.width(0.7 * line_width);
  pls.map(nullptr, "globe", -180.0, 180.0, -90.0, 90.0);
  pls.width(1.0);
  pls.slabelfunc(label_degrees, nullptr);
  pls.box("bcnsto", kGraticule_deg, 3, "bcnstvo", kGraticule_deg, 3);
  pls.slabelfunc(nullptr, nullptr);

  if (!map.subtitle.empty())
    pls.mtex("t", 1.2, 0.5, 0.5, escape_plplot_text(map.subtitle).c_str());
  pls.schr(char_mm, kTitleScale);
  pls.mtex("t", (map.subtitle.empty() ? 1.2 : 3.0) / kTitleScale, 0.5, 0.5,
           escape_plplot_text(map.title).c_str());
  pls.schr(char_mm, 1.0);

  draw_colour_bar(pls, map, bands, right_vp + kBarGap * char_x, bottom_vp,
                  top_vp, char_x);
  if (!map.footer.empty()) {
    pls.vpor(0.0, 1.0, 0.0, 1.0);
    pls.wind(0.0, 1.0, 0.0, 1.0);
    pls.col0(kInkColour);
    pls.schr(char_mm, kFooterScale);
    pls.ptex(1.0 - char_x, 0.35 * char_y, 1.0, 0.0, 1.0,
             escape_plplot_text(map.footer).c_str());
    pls.schr(char_mm, 1.0);
  }
}

}  // namespace

void render_world_map(const WorldMap& map, const std::string& path,
                      int width_px, int height_px, std::string_view format) {
  plplot_device_for(path, format);
  require_chart_size(width_px, height_px);
  validate_map(map);
  bands_of(map);  // refuses too many bands before a file is made
  write_plot_file(
      path, width_px, height_px,
      [&](plstream& pls) { draw_map(pls, map, height_px); }, format);
}

}  // namespace looprange
