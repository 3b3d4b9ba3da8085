#include "studies/options/csv_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {

Checked<DecimalMark> read_csv_header(CsvReader& reader, CsvRecord& header) {
  const char separator = reader.detect_separator();
  if (!reader.next_or_stop_at_limit(header))
    return Refusal{"no header: the file is empty"};
  if (!header.error.empty())
    return Refusal{"line " + std::to_string(header.line) + ": " + header.error};
  return separator == ',' ? DecimalMark::point : DecimalMark::point_or_comma;
}

std::optional<std::size_t> header_column(const CsvRecord& header,
                                         std::string_view name) {
  for (std::size_t i = 0; i < header.fields.size(); ++i)
    if (trim(header.fields[i]) == name) return i;
  return std::nullopt;
}

OptionFile::OptionFile(const InputDescriptor& option, const std::string& path,
                       std::string_view not_a_directory)
    : name_(option_name(option) + ": " + printable(path)),
      fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) refuse(std::string("cannot be read: ") + std::strerror(errno));
  struct stat status;
  if (!not_a_directory.empty() && ::fstat(fd_, &status) == 0 &&
      S_ISDIR(status.st_mode)) {
    // A constructor that throws runs no destructor.
    ::close(fd_);
    fd_ = -1;
    refuse("is a directory, not " + std::string(not_a_directory));
  }
}

OptionFile::~OptionFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OptionFile::refuse(const std::string& reason) const {
  throw input_error(name_ + ": " + reason);
}

}  // namespace looprange::studies
