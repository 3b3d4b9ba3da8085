// The measures a drawing takes from its page: the page's size, a character
// height in proportion to it, and a data line width in proportion to the
// image's height in pixels. Line charts and world maps use the same ones,
// so that text and lines look alike on both.
#ifndef LOOPRANGE_CHART_PAGE_MEASURES_H_
#define LOOPRANGE_CHART_PAGE_MEASURES_H_

class plstream;

namespace looprange {

// Text in proportion to the page: the character height is a 40th of the
// page's height, or a 58th of its width when that is less (a tall page).
inline constexpr double kPageHeightChars = 40.0;
inline constexpr double kPageWidthChars = 58.0;

struct PageMeasures {
  double width_mm, height_mm;
  double char_mm;     // the character height, set on the stream
  double line_width;  // of data lines: about 2 px on an 800 px tall page
};

// Starts the page of `pls`, height_px pixels tall, and sets its character
// height.
PageMeasures start_page(plstream& pls, int height_px);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_PAGE_MEASURES_H_
