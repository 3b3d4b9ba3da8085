#include "batch/charts/chart_file_options.h"

#include "batch/command.h"
#include "chart/chart_output.h"

namespace looprange::batch {
namespace {

void add_side_option(CLI::App& command, const std::string& name,
                     const std::string& what, int& side_px) {
  command
      .add_option(name, side_px,
                  what + " in pixels, " + std::to_string(kMinChartSide_px) +
                      " to " + std::to_string(kMaxChartSide_px) + "; default " +
                      std::to_string(side_px))
      // The range is in the help text already, not beside PX as well.
      ->check(CLI::Range(kMinChartSide_px, kMaxChartSide_px).description(""))
      ->type_name("PX");
}

}  // namespace

void ChartFileOptions::add_to(CLI::App& command) {
  command.add_option("--output", path_, "Chart file: NAME.svg or NAME.png")
      ->required()
      ->type_name("FILE");
  command.add_option("--title", title_, "Title in place of the usual one")
      ->type_name("TEXT");
  add_side_option(command, "--width", "Width", width_px_);
  add_side_option(command, "--height", "Height", height_px_);
}

void ChartFileOptions::check_format() const {
  try {
    plplot_device_for(path_);
  } catch (const ChartError& e) {
    throw InputError{std::string("--output: ") + e.what()};
  }
}

void ChartFileOptions::write(Chart chart, std::string_view what,
                             TextOutput& out) const {
  if (!title_.empty()) chart.title = title_;
  try {
    render_chart(chart, path_, width_px_, height_px_);
  } catch (const ChartWriteError& e) {
    throw OutputFileError{e.what()};
  } catch (const ChartError& e) {
    throw InputError{e.what()};
  }
  out.write("wrote " + path_ + ": ");
  out.write(what);
  out.write("\n");
}

}  // namespace looprange::batch
