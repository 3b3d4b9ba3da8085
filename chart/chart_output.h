// The file side of rendering: which PLplot device a file name asks for, and
// checks that PLplot can reach its end. PLplot reports an unknown device or
// an unopenable file by printing and ending the program, so both are caught
// here first.
#pragma once

#include <string>

namespace looprange {

// "svg" for .svg, "pngcairo" for .png (either case); ChartError otherwise.
const char* plplot_device_for(const std::string& path);

// ChartError when this PLplot build lacks the device (a driver package is
// missing).
void require_plplot_device(const char* device);

// Creates (or truncates) the file to prove it can be written; ChartError
// with the system's reason otherwise.
void require_writable(const std::string& path);

}  // namespace looprange
