#include "chart/chart_style.h"

#include <algorithm>

namespace looprange {
namespace {

std::size_t series_slot(const Chart& chart, std::size_t index) {
  return chart.series[index].colour.value_or(index);
}

}  // namespace

int palette_colour(std::size_t slot) {
  return kFirstPaletteColour + static_cast<int>(slot % kPalette.size());
}

int series_colour(const Chart& chart, std::size_t index) {
  return palette_colour(series_slot(chart, index));
}

int category_colour(const Chart& chart, std::size_t category) {
  std::size_t first_free = 0;
  for (std::size_t i = 0; i < chart.series.size(); ++i)
    first_free = std::max(first_free, series_slot(chart, i) + 1);
  return palette_colour(first_free + category);
}

const char* category_marker(std::size_t category) {
  return kMarkers[category % kMarkers.size()];
}

int plplot_line_style(LineStyle line) {
  // PLplot's built-in style 3: 2 mm dashes, 2 mm gaps; 1 is unbroken.
  return line == LineStyle::dashed ? 3 : 1;
}

}  // namespace looprange
