// Where the library's data files (limits.csv, victims.csv) are found at run
// time: the folder in the environment variable LOOPRANGE_LIBRARY_DATA when
// it is set and not empty; else share/looprange/library of the prefix the
// program is installed under (../share/looprange/library from the folder
// of the executable, for any prefix and the Debian package); else the same
// folder beside the executable, where the build copies the files into the
// build folder.
#ifndef LOOPRANGE_STUDIES_OPTIONS_LIBRARY_LOCATION_H_
#define LOOPRANGE_STUDIES_OPTIONS_LIBRARY_LOCATION_H_

#include <string>
#include <string_view>

#include "studies/messages/checked.h"

namespace looprange::studies {

inline constexpr const char* kLibraryDataVariable = "LOOPRANGE_LIBRARY_DATA";
inline constexpr std::string_view kLimitsFileName = "limits.csv";
inline constexpr std::string_view kVictimsFileName = "victims.csv";

// The folder, as above for a program in `program_dir`; refused, naming
// where it looked, when neither folder holds limits.csv.
Checked<std::string> library_folder_for(std::string_view program_dir);

// The folder for this program (/proc/self/exe).
Checked<std::string> library_folder();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_LIBRARY_LOCATION_H_
