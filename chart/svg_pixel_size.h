// The size an SVG chart is shown at. PLplot's svg driver states it in
// points (width="1200pt"), so a browser shows a chart asked for 1200 pixels
// wide at 1600 pixels; the viewBox it writes is in the pixels asked for.
#ifndef LOOPRANGE_CHART_SVG_PIXEL_SIZE_H_
#define LOOPRANGE_CHART_SVG_PIXEL_SIZE_H_

#include <string>

namespace looprange {

// Restates the width and height of the SVG file's root element in pixels
// (1200pt becomes 1200px), in place: the file keeps its length. Throws
// ChartError, calling the file `name`, when the file cannot be read or
// written, or does not begin the way the driver writes it.
void state_svg_size_in_pixels(const std::string& path, const std::string& name);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_SVG_PIXEL_SIZE_H_
