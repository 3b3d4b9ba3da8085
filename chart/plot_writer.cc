#include "chart/plot_writer.h"

#include <plplot/plstream.h>

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "chart/chart_file.h"
#include "chart/chart_output.h"
#include "chart/chart_style.h"
#include "chart/svg_pixel_size.h"

namespace looprange {
namespace {

// PLplot reports recoverable trouble through its abort handler, by default
// onto stderr. While a plot is drawn the messages are kept instead, and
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

void set_colours(plstream& pls) {
  pls.scmap0n(kColourCount);
  for (int index = 0; index < kColourCount; ++index) {
    const Rgb c = cmap0_rgb(index);
    pls.scol0(index, c.r, c.g, c.b);
  }
}

}  // namespace

void require_chart_size(int width_px, int height_px) {
  for (int side : {width_px, height_px})
    if (side < kMinChartSide_px || side > kMaxChartSide_px)
      throw ChartError{"chart size " + std::to_string(width_px) + "x" +
                       std::to_string(height_px) + " is out of range: " +
                       "each side must be " + std::to_string(kMinChartSide_px) +
                       " to " + std::to_string(kMaxChartSide_px) + " pixels"};
}

void write_plot_file(const std::string& path, int width_px, int height_px,
                     const std::function<void(plstream&)>& draw,
                     std::string_view format) {
  const char* device = plplot_device_for(path, format);
  require_chart_size(width_px, height_px);
  require_plplot_device(device);

  ChartFile file(path);
  PlplotComplaintCatcher catcher;
  {
    plstream pls;
    pls.sdev(device);
    pls.sfile(file.stream());
    pls.spage(0.0, 0.0, width_px, height_px, 0, 0);
    set_colours(pls);
    pls.init();
    // A layout that finds no room throws; the file then never replaces
    // the target.
    draw(pls);
  }  // the stream has ended, and PLplot has closed the file
  if (!plplot_complaints.empty())
    throw ChartError{"PLplot could not draw " + path + ": " +
                     plplot_complaints};
  file.finish_writing();
  // PLplot states an SVG's size in points. A device or a pipe cannot be
  // read back: it gets the plot as PLplot wrote it.
  if (std::string_view(device) == "svg" && !file.temporary_path().empty())
    state_svg_size_in_pixels(file.temporary_path(), path);
  file.commit();
}

}  // namespace looprange
