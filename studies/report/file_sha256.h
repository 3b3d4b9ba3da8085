// The SHA-256 of a file the study read, so that a report names exactly
// the data it rests on (the ITU's coefficient files are not shipped, and
// copies of them differ).
#ifndef LOOPRANGE_STUDIES_REPORT_FILE_SHA256_H_
#define LOOPRANGE_STUDIES_REPORT_FILE_SHA256_H_

#include <optional>
#include <string>

namespace looprange::studies {

// 64 lower-case hex digits; nothing when the file cannot be read.
std::optional<std::string> file_sha256(const std::string& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_FILE_SHA256_H_
