// The format side of rendering: which PLplot device a file name asks for,
// and whether this PLplot has it. PLplot reports an unknown device by
// printing and ending the program, so it is caught here first.
#ifndef LOOPRANGE_CHART_CHART_OUTPUT_H_
#define LOOPRANGE_CHART_CHART_OUTPUT_H_

#include <array>
#include <string>
#include <string_view>

namespace looprange {

// The chart formats, named as their file extensions are (without the dot).
inline constexpr std::array<std::string_view, 2> kChartFormats{"svg", "png"};

// The format `path` names by its extension, in either case: "svg" or
// "png"; ChartError for another extension or none.
std::string_view chart_format_of(const std::string& path);

// The PLplot device of `format` ("svg": "svg", "png": "pngcairo"), or, when
// `format` is empty, of the format `path` names by its extension;
// ChartError otherwise.
const char* plplot_device_for(const std::string& path,
                              std::string_view format = {});

// ChartError when this PLplot build lacks the device (a driver package is
// missing), or PLplot cannot start (prepare_plplot).
void require_plplot_device(const char* device);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_OUTPUT_H_
