// The library the program ships (library_location.h), read once, on first
// use, and kept for the program's life: the rows the presets of every
// scenario point into. The names of its masks and victims are the values
// --limit and --victim take.
#ifndef LOOPRANGE_STUDIES_OPTIONS_LIBRARY_DATA_H_
#define LOOPRANGE_STUDIES_OPTIONS_LIBRARY_DATA_H_

#include <string>
#include <string_view>
#include <vector>

#include "studies/scenario/library.h"

namespace looprange::studies {

// The library; throws an input_error() where its files cannot be found or
// read, or hold a row they must not.
const Library& shipped_library();

// The library's folder where no variable names one and the program has no
// folder of its own to look beside (the Python package's data); set before
// the library is first read.
void set_library_folder_fallback(std::string folder);

// The files the library was read from, limits then victims; none before
// it is first read.
std::vector<std::string> shipped_library_files();

// The masks and the victims, in the files' order.
std::vector<std::string_view> limit_mask_names();
std::vector<std::string_view> victim_names();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_LIBRARY_DATA_H_
