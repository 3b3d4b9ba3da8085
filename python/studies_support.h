// What the two halves of the Python module's door into the studies tool
// share (studies.cc, studies_runner.cc): the P.372 folder's check and the
// path of grounds as the studies tool reads it.
#ifndef LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_
#define LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_

#include <string>
#include <string_view>

#include "studies/options/path_option.h"

namespace looprange::python {

// Throws ArgumentError naming p372_data when no folder is known: without
// one, the studies tool's message would name its option.
void require_folder(bool has_folder);

// Whether a folder is given, or the environment variable names one.
bool folder_known(const std::string& folder);

// The path `text` gives, or ArgumentError naming path.
studies::GroundPath ground_path(std::string_view text);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_
