// How a chart looks: colours, markers, and which colour each line and each
// point category gets. Shared by the plot and its legend so both agree.
#ifndef LOOPRANGE_CHART_CHART_STYLE_H_
#define LOOPRANGE_CHART_CHART_STYLE_H_

#include <array>
#include <cstddef>

#include "chart/chart.h"

namespace looprange {

struct Rgb {
  int r, g, b;
};

// Slots of PLplot's colour map 0: fixed colours, the line palette, then the
// point categories' colours.
constexpr int kBackgroundColour = 0;
constexpr int kInkColour = 1;  // frame, ticks, text
constexpr int kGridColour = 2;
constexpr int kMinorGridColour = 3;
// Set anew before each use, for colours picked from the colour map.
constexpr int kColourMapColour = 4;
constexpr int kFirstPaletteColour = 5;

constexpr Rgb kBackgroundRgb{255, 255, 255};
constexpr Rgb kInkRgb{0, 0, 0};
constexpr Rgb kGridRgb{200, 200, 200};
constexpr Rgb kMinorGridRgb{232, 232, 232};

// Line colours, distinct on white and, for the first seven (Okabe and Ito's
// set), for readers with colour-vision deficiency too. Slots beyond wrap
// around.
constexpr std::array<Rgb, 12> kPalette{{
    {0, 114, 178},    // blue
    {213, 94, 0},     // vermilion
    {0, 158, 115},    // bluish green
    {204, 121, 167},  // reddish purple
    {230, 159, 0},    // orange
    {86, 180, 233},   // sky blue
    {0, 0, 0},        // black
    {140, 86, 75},    // brown
    {117, 80, 200},   // violet
    {128, 128, 0},    // olive
    {127, 127, 127},  // grey
    {200, 30, 50},    // crimson
}};

// Point category k is drawn with style k (wrapping around), whatever else is
// on the chart, so that one category looks the same on every chart. The
// colours are palette colours, which the chart's lines then do without: a
// line never shares a colour with a marker, and with at most four category
// colours taken, eight remain for kMostLegendCurves lines. Markers are drawn
// as text so legend and plot use one glyph.
struct CategoryStyle {
  Rgb colour;
  const char* marker;
};
constexpr std::array<CategoryStyle, 4> kCategoryStyles{{
    {{213, 94, 0}, "●"},     // vermilion
    {{204, 121, 167}, "▲"},  // reddish purple
    {{0, 0, 0}, "■"},        // black
    {{230, 159, 0}, "◆"},    // orange
}};
constexpr int kFirstCategoryColour =
    kFirstPaletteColour + static_cast<int>(kPalette.size());
constexpr int kColourCount =
    kFirstCategoryColour + static_cast<int>(kCategoryStyles.size());

// Markers at this share of the character height, so a dense sweep stays
// readable.
constexpr double kMarkerScale = 0.6;
// Least distance between markers along a series, in character heights,
// unless a category starts or ends there: the line shows between them.
constexpr double kMarkerSpacing = 1.5;
// Least distance between markers of one category on different series, in
// character heights: where curves run closer, one marker stands for a few;
// further apart, each curve keeps its own.
constexpr double kMarkerCrowding = 1.0;

// The colour of colour map 0 slot `index` (0 to kColourCount - 1) as set up
// for drawing; kColourMapColour reads as the background.
Rgb cmap0_rgb(int index);

// Colour map 0 index of the line of chart.series[index], when lines take
// palette colours: its palette slot, counted over the palette colours that
// no category of the chart uses.
int series_colour(const Chart& chart, std::size_t index);

// Colour map 0 index and marker of point category `category`.
int category_colour(std::size_t category);
const char* category_marker(std::size_t category);

// PLplot line style (plsty index) for a series' line.
int plplot_line_style(LineStyle line);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_STYLE_H_
