#include "studies/options/library_data.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include "studies/messages/errors.h"
#include "studies/options/library_location.h"
#include "studies/options/limits_file.h"
#include "studies/options/victims_file.h"

namespace looprange::studies {
namespace {

std::string& folder_fallback() {
  static std::string folder;
  return folder;
}

std::string library_folder_to_read() {
  const char* variable = std::getenv(kLibraryDataVariable);
  const bool named = variable != nullptr && *variable != '\0';
  if (!named && !folder_fallback().empty()) return folder_fallback();
  return library_folder().or_throw();
}

// The files of the library read, once it is.
std::vector<std::string>& files_read() {
  static std::vector<std::string> files;
  return files;
}

Library read_library() {
  const std::string folder = library_folder_to_read();
  const std::string limits = folder + "/" + std::string(kLimitsFileName);
  const std::string victims = folder + "/" + std::string(kVictimsFileName);
  Library library;
  library.limits = read_limits_file(limits).or_throw();
  library.victims = read_victims_file(victims).or_throw();
  files_read() = {limits, victims};
  return library;
}

}  // namespace

const Library& shipped_library() {
  // Threads of the Python module may ask at once; a failed read is tried
  // again on the next use, and says why each time.
  static std::mutex reading;
  static std::unique_ptr<const Library> library;
  const std::lock_guard<std::mutex> lock(reading);
  if (!library) library = std::make_unique<const Library>(read_library());
  return *library;
}

std::vector<std::string> shipped_library_files() {
  shipped_library();  // read under its lock, so files_read() is settled
  return files_read();
}

void set_library_folder_fallback(std::string folder) {
  folder_fallback() = std::move(folder);
}

std::vector<std::string_view> limit_mask_names() {
  return mask_names(shipped_library().limits);
}

std::vector<std::string_view> victim_names() {
  std::vector<std::string_view> names;
  for (const VictimRow& victim : shipped_library().victims)
    names.emplace_back(victim.id);
  return names;
}

}  // namespace looprange::studies
