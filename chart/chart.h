// Line charts written to SVG or PNG files: a plain description of what to
// show (Chart) and one call that draws it (render_chart). Drawing uses
// PLplot; nothing of PLplot shows in this header.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace looprange {

// Raised for anything that keeps a chart from being written: an unknown
// file format, a path that cannot be written, or data that cannot be drawn.
class ChartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LineStyle { solid, dashed };

// One curve. Points are joined in the order given.
struct ChartSeries {
  std::string label;  // legend text; empty: the series gets no legend entry
  std::vector<double> x;
  std::vector<double> y;  // same length as x
  LineStyle line = LineStyle::solid;
  // Palette slot for the line colour. Unset: the series' position in
  // Chart::series. Give two series the same slot to draw one quantity in
  // two parts (say, solid where measured and dashed where extrapolated).
  std::optional<std::size_t> colour;
  // Empty, or one index into Chart::category_names per point. Each point is
  // then marked with its category's marker, and each category gets a
  // legend entry.
  std::vector<std::size_t> categories;
};

struct Chart {
  std::string title;
  std::string subtitle;  // optional second line under the title
  std::string x_label;   // quantity and unit, e.g. "Frequency (MHz)"
  std::string y_label;
  bool log_x = false;  // logarithmic axes need all values > 0
  bool log_y = false;
  std::vector<ChartSeries> series;
  // Names of the point categories (e.g. propagation regimes). Their markers
  // take palette slots after the highest slot used by a line, so lines and
  // markers differ in colour while the 12-colour palette lasts.
  std::vector<std::string> category_names;
};

// The sizes render_chart accepts, for each side.
constexpr int kMinChartSide_px = 200;
constexpr int kMaxChartSide_px = 20000;

// Writes the chart to path; the extension picks the format (.svg or .png,
// either case). Sizes are in pixels (points for SVG), each side within the
// bounds above; text scales with the height. All values must be finite. Throws
// ChartError with a message fit to show a user, and then leaves no chart file
// at path. Not thread-safe: PLplot keeps global state.
void render_chart(const Chart& chart, const std::string& path, int width_px,
                  int height_px);

}  // namespace looprange
