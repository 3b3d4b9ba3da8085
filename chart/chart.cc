#include "chart/chart.h"

#include <plplot/plstream.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "chart/chart_drawing.h"
#include "chart/chart_output.h"
#include "chart/chart_style.h"
#include "chart/chart_validation.h"
#include "chart/svg_pixel_size.h"

namespace looprange {
namespace {

// PLplot reports recoverable trouble through its abort handler, by default
// onto stderr. While a chart is drawn the messages are kept instead, and
// turned into a ChartError afterwards.
std::string plplot_complaints;

void keep_plplot_complaint(const char* message) {
  if (!plplot_complaints.empty()) plplot_complaints += "; ";
  plplot_complaints += message;
}

class PlplotComplaintCatcher {
 public:
  PlplotComplaintCatcher() {
    plplot_complaints.clear();
    plsabort(keep_plplot_complaint);
  }
  ~PlplotComplaintCatcher() { plsabort(nullptr); }
  PlplotComplaintCatcher(const PlplotComplaintCatcher&) = delete;
  PlplotComplaintCatcher& operator=(const PlplotComplaintCatcher&) = delete;
};

void require_size(int width_px, int height_px) {
  for (int side : {width_px, height_px})
    if (side < kMinChartSide_px || side > kMaxChartSide_px)
      throw ChartError("chart size " + std::to_string(width_px) + "x" +
                       std::to_string(height_px) + " is out of range: " +
                       "each side must be " + std::to_string(kMinChartSide_px) +
                       " to " + std::to_string(kMaxChartSide_px) + " pixels");
}

void set_colours(plstream& pls) {
  pls.scmap0n(kColourCount);
  for (int index = 0; index < kColourCount; ++index) {
    const Rgb c = cmap0_rgb(index);
    pls.scol0(index, c.r, c.g, c.b);
  }
}

}  // namespace

void render_chart(const Chart& chart, const std::string& path, int width_px,
                  int height_px) {
  const char* device = plplot_device_for(path);
  require_size(width_px, height_px);
  validate_chart(chart);
  require_plplot_device(device);
  require_writable(path);

  PlplotComplaintCatcher catcher;
  try {
    plstream pls;
    pls.sdev(device);
    pls.sfnam(path.c_str());
    pls.spage(0.0, 0.0, width_px, height_px, 0, 0);
    set_colours(pls);
    pls.init();
    draw_chart(pls, chart, height_px);
  } catch (const ChartError&) {  // the layout found no room
    std::remove(path.c_str());
    throw;
  }  // the stream has ended, and so the file is written
  if (!plplot_complaints.empty()) {
    std::remove(path.c_str());
    throw ChartError("PLplot could not draw " + path + ": " +
                     plplot_complaints);
  }
  if (std::string_view(device) == "svg") {
    try {
      state_svg_size_in_pixels(path);
    } catch (const ChartError&) {
      std::remove(path.c_str());
      throw;
    }
  }
}

}  // namespace looprange
