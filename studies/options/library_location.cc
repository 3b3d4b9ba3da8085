/*
 * Finds the folder that holds the library's data files. library_folder resolves the running
 * program's own folder and passes it to library_folder_for, which looks for limits.csv in two
 * folders relative to it. In both functions a non-empty environment variable wins before the disk
 * is touched.
 */
#include "studies/options/library_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

// stat follows symbolic links, so a link to a regular file counts, and a failed lookup reads as no
// file.
bool is_file(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

Checked<std::string> library_folder_for(std::string_view program_dir) {
  const char* variable = std::getenv(kLibraryDataVariable);
  if (variable != nullptr && *variable != '\0') return std::string(variable);
  const std::string dir(program_dir);
  const std::array<std::string, 2> folders{dir + "/../share/looprange/library",
                                           dir + "/share/looprange/library"};
  for (const std::string& folder : folders)
    if (is_file(folder + "/" + std::string(kLimitsFileName))) return folder;
  return Refusal{"the library's data files are not installed: neither " +
                 escaped(folders[0]) + " nor " + escaped(folders[1]) +
                 " holds " + std::string(kLimitsFileName) + "; give their " +
                 "folder in the environment variable " + kLibraryDataVariable};
}

Checked<std::string> library_folder() {
  const char* variable = std::getenv(kLibraryDataVariable);
  if (variable != nullptr && *variable != '\0') return std::string(variable);
  std::string program(4096, '\0');
  const ssize_t length =
      ::readlink("/proc/self/exe", program.data(), program.size());
  // readlink reports no truncation: a result that fills the buffer may be cut short, so a length
  // of 4096 is refused like a failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= program.size())
    return Refusal{std::string("the program's own folder is not known, so "
                               "neither are the library's data files: give "
                               "their folder in the environment variable ") +
                   kLibraryDataVariable};
  program.resize(static_cast<std::size_t>(length));
  // "/opt/x/bin/prog" gives "/opt/x/bin".
  return library_folder_for(program.substr(0, program.rfind('/')));
}

}  // namespace looprange::studies
