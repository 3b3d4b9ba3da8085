// The options every `chart` subcommand takes: where the chart goes
// (--output, a file whose extension picks SVG or PNG, or - for standard
// output), its --format, its --title, and its --width and --height in
// pixels.
#ifndef LOOPRANGE_STUDIES_CHARTS_CHART_FILE_OPTIONS_H_
#define LOOPRANGE_STUDIES_CHARTS_CHART_FILE_OPTIONS_H_

#include <optional>
#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "chart/world_map.h"
#include "studies/options/input_options.h"
#include "textio/text_output.h"

namespace looprange::studies {

// The options, with a chart's own default width where the usual one does
// not suit it.
std::vector<InputUse> chart_file_options(
    std::optional<double> default_width_px = std::nullopt);

// The chart file of a command that takes chart_file_options().
class ChartFileOptions {
 public:
  // `options` must outlive this.
  explicit ChartFileOptions(const InputOptions& options) : options_(options) {}

  // Throws an input_error() when --output names no chart format (a path
  // without an extension takes --format's), --format disagrees with its
  // extension, --output - comes without --format, a size is refused, or
  // --title is not UTF-8 or longer than a chart draws: checked before any
  // work, so that a long sweep is not computed for nothing.
  void check() const;

  // Writes the chart, with --title in place of its own when given, and
  // reports "wrote FILE: <what>" on `out`; with --output - the chart itself
  // goes to `out`, and nothing else. Throws an output_error() when the file
  // cannot be written, an input_error() when the chart cannot be drawn; the
  // file at --output is left as it was then, and `out` holds nothing of it.
  void write(Chart chart, std::string_view what, TextOutput& out) const;
  // The same for a world map.
  void write(WorldMap map, std::string_view what, TextOutput& out) const;

 private:
  // Draws with `render` (path, width, height), turning its errors into
  // those of write(), then reports the file or copies it to `out`.
  template <typename Render>
  void write_with(const Render& render, std::string_view what,
                  TextOutput& out) const;

  const InputOptions& options_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_CHART_FILE_OPTIONS_H_
