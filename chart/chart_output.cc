#include "chart/chart_output.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "chart/chart.h"
#include "chart/plplot_process.h"

namespace looprange {

std::string_view chart_format_of(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (std::string_view format : kChartFormats)
    if (extension.size() == format.size() + 1 && extension.ends_with(format))
      return format;
  if (extension.empty())
    throw ChartError{"cannot tell the chart format of '" + path +
                     "': name it .svg or .png"};
  throw ChartError{"unknown chart format '" + extension +
                   "': use .svg or .png"};
}

const char* plplot_device_for(const std::string& path,
                              std::string_view format) {
  if (format.empty()) format = chart_format_of(path);
  if (format == "svg") return "svg";
  if (format == "png") return "pngcairo";
  throw ChartError{"unknown chart format '" + std::string(format) +
                   "': use svg or png"};
}

void require_plplot_device(const char* device) {
  prepare_plplot();
  std::array<const char*, 128> menus{}, names{};
  const char** menu_list = menus.data();
  const char** name_list = names.data();
  int count = static_cast<int>(names.size());
  plgDevs(&menu_list, &name_list, &count);
  for (int i = 0; i < count; ++i)
    if (names[static_cast<std::size_t>(i)] &&
        std::strcmp(names[static_cast<std::size_t>(i)], device) == 0)
      return;
  throw ChartError{std::string("PLplot has no '") + device +
                   "' output device here (is its driver package, e.g. "
                   "plplot-driver-cairo, installed?)"};
}

}  // namespace looprange
