// A CSV file an option names (--positions FILE, --emissions FILE): opened,
// read by the reader of its rows, and refused in the option's name where it
// cannot be opened, is a directory or its rows are refused.
#ifndef LOOPRANGE_STUDIES_OPTIONS_CSV_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_CSV_FILE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "studies/messages/checked.h"
#include "studies/options/csv_reader.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/si_number.h"

namespace looprange::studies {

// Reads the header of a file of rows into `header`: the decimal mark its
// separator leaves the numbers (a comma too, where the fields are not
// separated by commas), or why there is no header.
Checked<DecimalMark> read_csv_header(CsvReader& reader, CsvRecord& header);

// The column of the header named `name` (blanks around it aside), if any.
std::optional<std::size_t> header_column(const CsvRecord& header,
                                         std::string_view name);

// Opens `path`, given to `option`, as a descriptor that `read_file` reads;
// throws an input_error naming the option and the path where it cannot be
// opened or, with `not_a_directory` given ("a file of positions"), where it
// is a directory.
class OptionFile {
 public:
  OptionFile(const InputDescriptor& option, const std::string& path,
             std::string_view not_a_directory = {});
  OptionFile(const OptionFile&) = delete;
  OptionFile& operator=(const OptionFile&) = delete;
  ~OptionFile();

  // The rows `read` gives of the file, or an input_error with its refusal
  // named as the file is.
  template <typename T>
  T read(Checked<T> (*read_rows)(CsvReader&)) {
    CsvReader reader(fd_);
    Checked<T> rows = read_rows(reader);
    if (!rows) refuse(rows.reason());
    return std::move(rows).or_throw();
  }

 private:
  [[noreturn]] void refuse(const std::string& reason) const;

  std::string name_;  // "--positions: FILE"
  int fd_ = -1;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_CSV_FILE_H_
