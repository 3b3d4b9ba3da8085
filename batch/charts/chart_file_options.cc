#include "batch/charts/chart_file_options.h"

#include "batch/command.h"
#include "batch/input/input_table.h"
#include "chart/chart_output.h"

namespace looprange::batch {

ChartFileOptions::ChartFileOptions(std::optional<double> default_width_px)
    : options_({
          {&kChartFile, Need::required},
          {&kChartTitle},
          {&kChartWidth, Need::optional, default_width_px},
          {&kChartHeight},
      }) {}

void ChartFileOptions::check_format() const {
  options_.whole_number(kChartWidth);
  options_.whole_number(kChartHeight);
  try {
    plplot_device_for(std::string(options_.text(kChartFile)));
  } catch (const ChartError& e) {
    throw InputError{
        refusal_message(kChartFile, InputNaming::option, e.what())};
  }
}

template <typename Render>
void ChartFileOptions::write_with(const Render& render, std::string_view what,
                                  TextOutput& out) const {
  const std::string path(options_.text(kChartFile));
  try {
    render(path, options_.whole_number(kChartWidth),
           options_.whole_number(kChartHeight));
  } catch (const ChartWriteError& e) {
    throw OutputFileError{e.what()};
  } catch (const ChartError& e) {
    throw InputError{e.what()};
  }
  out.write("wrote " + path + ": ");
  out.write(what);
  out.write("\n");
}

void ChartFileOptions::write(Chart chart, std::string_view what,
                             TextOutput& out) const {
  if (const std::string_view title = options_.text(kChartTitle); !title.empty())
    chart.title = title;
  write_with([&chart](const std::string& path, int width,
                      int height) { render_chart(chart, path, width, height); },
             what, out);
}

void ChartFileOptions::write(WorldMap map, std::string_view what,
                             TextOutput& out) const {
  if (const std::string_view title = options_.text(kChartTitle); !title.empty())
    map.title = title;
  write_with([&map](const std::string& path, int width,
                    int height) { render_world_map(map, path, width, height); },
             what, out);
}

}  // namespace looprange::batch
