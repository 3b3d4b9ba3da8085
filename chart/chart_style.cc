#include "chart/chart_style.h"

#include <vector>

namespace looprange {
namespace {

bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Palette slots whose colour no category of the chart has, in order.
std::vector<std::size_t> line_slots(const Chart& chart) {
  std::vector<std::size_t> slots;
  for (std::size_t slot = 0; slot < kPalette.size(); ++slot) {
    bool taken = false;
    for (std::size_t k = 0; k < chart.category_names.size(); ++k)
      taken = taken || same(kPalette[slot],
                            kCategoryStyles[k % kCategoryStyles.size()].colour);
    if (!taken) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

Rgb cmap0_rgb(int index) {
  switch (index) {
    case kBackgroundColour:
    case kColourMapColour:
      return kBackgroundRgb;
    case kInkColour:
      return kInkRgb;
    case kGridColour:
      return kGridRgb;
    case kMinorGridColour:
      return kMinorGridRgb;
  }
  if (index >= kFirstCategoryColour)
    return kCategoryStyles[static_cast<std::size_t>(index -
                                                    kFirstCategoryColour)]
        .colour;
  return kPalette[static_cast<std::size_t>(index - kFirstPaletteColour)];
}

int series_colour(const Chart& chart, std::size_t index) {
  const std::size_t slot = chart.series[index].colour.value_or(index);
  const std::vector<std::size_t> slots = line_slots(chart);
  return kFirstPaletteColour + static_cast<int>(slots[slot % slots.size()]);
}

int category_colour(std::size_t category) {
  return kFirstCategoryColour +
         static_cast<int>(category % kCategoryStyles.size());
}

const char* category_marker(std::size_t category) {
  return kCategoryStyles[category % kCategoryStyles.size()].marker;
}

int plplot_line_style(LineStyle line) {
  // PLplot's built-in style 3: 2 mm dashes, 2 mm gaps; 1 is unbroken.
  return line == LineStyle::dashed ? 3 : 1;
}

}  // namespace looprange
