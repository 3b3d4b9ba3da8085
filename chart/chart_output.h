// The format side of rendering: which PLplot device a file name asks for,
// and whether this PLplot has it. PLplot reports an unknown device by
// printing and ending the program, so it is caught here first.
#pragma once

#include <string>

namespace looprange {

// "svg" for .svg, "pngcairo" for .png (either case); ChartError otherwise.
const char* plplot_device_for(const std::string& path);

// ChartError when this PLplot build lacks the device (a driver package is
// missing).
void require_plplot_device(const char* device);

}  // namespace looprange
