// How a chart looks: colours, markers, and which colour each line and each
// point category gets. Shared by the plot and its legend so both agree.
#pragma once

#include <array>
#include <cstddef>

#include "chart/chart.h"

namespace looprange {

struct Rgb {
  int r, g, b;
};

// Slots of PLplot's colour map 0; the palette follows them.
constexpr int kBackgroundColour = 0;
constexpr int kInkColour = 1;  // frame, ticks, text
constexpr int kGridColour = 2;
constexpr int kMinorGridColour = 3;
constexpr int kFirstPaletteColour = 4;

constexpr Rgb kBackgroundRgb{255, 255, 255};
constexpr Rgb kInkRgb{0, 0, 0};
constexpr Rgb kGridRgb{200, 200, 200};
constexpr Rgb kMinorGridRgb{232, 232, 232};

// Distinct on white and, for the first seven (Okabe and Ito's set), for
// readers with colour-vision deficiency too. Slots beyond wrap around.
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

// Point-category markers, drawn as text so legend and plot use one glyph,
// at this share of the character height so a dense sweep stays readable.
constexpr std::array<const char*, 6> kMarkers{"●", "▲", "■", "◆", "▼", "★"};
constexpr double kMarkerScale = 0.6;
// Least distance between markers along a series, in character heights,
// unless a category starts or ends there: the line shows between them.
constexpr double kMarkerSpacing = 1.5;

// Colour map 0 index of a palette slot.
int palette_colour(std::size_t slot);

// Colour map 0 index of the line of chart.series[index].
int series_colour(const Chart& chart, std::size_t index);

// Colour map 0 index and marker of point category `category`. Categories
// take the palette slots after the highest one a line uses.
int category_colour(const Chart& chart, std::size_t category);
const char* category_marker(std::size_t category);

// PLplot line style (plsty index) for a series' line.
int plplot_line_style(LineStyle line);

}  // namespace looprange
