/*
 * Checks size and data, then hands write_plot_file a callback that draws the chart.
 */
#include "chart/chart.h"

#include <plplot/plstream.h>

#include "chart/chart_drawing.h"
#include "chart/chart_output.h"
#include "chart/chart_validation.h"
#include "chart/plot_writer.h"

namespace looprange {

void render_chart(const Chart& chart, const std::string& path, int width_px,
                  int height_px, std::string_view format) {
  plplot_device_for(path, format);
  require_chart_size(width_px, height_px);
  // Must come before drawing, which dereferences each series' minimum and would fail on empty
  // data.
  validate_chart(chart);
  write_plot_file(
      path, width_px, height_px,
      [&](plstream& pls) { draw_chart(pls, chart, height_px); }, format);
}

}  // namespace looprange
