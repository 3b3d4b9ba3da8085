// Writing one plot, of any kind, to a file: the size and format checks, a
// PLplot stream on the file with the chart colour map (chart_style.h),
// PLplot's complaints turned into a ChartError, and the file put in place
// only when all of it succeeded (chart_file.h).
#ifndef LOOPRANGE_CHART_PLOT_WRITER_H_
#define LOOPRANGE_CHART_PLOT_WRITER_H_

#include <functional>
#include <string>
#include <string_view>

class plstream;

namespace looprange {

// ChartError unless each side is kMinChartSide_px to kMaxChartSide_px.
void require_chart_size(int width_px, int height_px);

// Writes to path what `draw` draws on a page of width_px x height_px;
// `format` ("svg" or "png") or else the extension picks the format. Throws
// ChartError, leaving the target as it was, for a bad size or format, a missing
// PLplot device, a path that cannot be written, a ChartError from draw, or
// trouble PLplot reports. Not thread-safe: PLplot keeps global state.
void write_plot_file(const std::string& path, int width_px, int height_px,
                     const std::function<void(plstream&)>& draw,
                     std::string_view format = {});

}  // namespace looprange

#endif  // LOOPRANGE_CHART_PLOT_WRITER_H_
