// The options every `chart` subcommand takes: where the chart goes
// (--output, whose extension picks SVG or PNG), its --title, and its
// --width and --height in pixels.
#ifndef LOOPRANGE_BATCH_CHARTS_CHART_FILE_OPTIONS_H_
#define LOOPRANGE_BATCH_CHARTS_CHART_FILE_OPTIONS_H_

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "chart/chart.h"
#include "textio/text_output.h"

namespace looprange::batch {

// Big enough for a legend beside the plot, small enough to fit a report
// page at print resolution without scaling the text down to nothing.
inline constexpr int kDefaultChartWidth_px = 1200;
inline constexpr int kDefaultChartHeight_px = 800;

class ChartFileOptions {
 public:
  explicit ChartFileOptions(int default_width_px = kDefaultChartWidth_px)
      : width_px_(default_width_px) {}

  void add_to(CLI::App& command);

  // Throws InputError when --output names no chart format: checked before
  // any work, so that a long sweep is not computed for nothing.
  void check_format() const;

  // Writes the chart, with --title in place of its own when given, and
  // reports "wrote FILE: <what>" on `out`. Throws OutputFileError when the
  // file cannot be written, InputError when the chart cannot be drawn; the
  // file at --output is left as it was then.
  void write(Chart chart, std::string_view what, TextOutput& out) const;

 private:
  std::string path_;
  std::string title_;
  int width_px_;
  int height_px_ = kDefaultChartHeight_px;
};

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_CHARTS_CHART_FILE_OPTIONS_H_
