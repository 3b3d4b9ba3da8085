// One data file of the library (limits.csv, victims.csv) read whole and
// held to its header, and the fields of its records read strictly: a
// number is a plain decimal number, a name one of its list, an empty field
// nothing. Everything refused names the file, the line and the column, so
// that a slip in a data file is found where it is.
#ifndef LOOPRANGE_STUDIES_OPTIONS_LIBRARY_TABLE_H_
#define LOOPRANGE_STUDIES_OPTIONS_LIBRARY_TABLE_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/csv_reader.h"

namespace looprange::studies {

// The largest data file read: the library's are some 70 kB.
inline constexpr std::size_t kMaxLibraryFileBytes = 4 << 20;

struct LibraryTable {
  std::string name;  // the file as messages name it
  std::vector<std::string_view> header;
  std::vector<CsvRecord> records;  // after the header
};

// The table of `text`, whose header must be `header` exactly; `name` is
// the file's. Refused for another header, a malformed record or one with
// another number of fields than the header.
Checked<LibraryTable> library_table_of_text(
    std::string_view text, std::string name,
    std::span<const std::string_view> header);

// The same for the file at `path`: refused, with the system's reason, for a
// file that cannot be read, and for one larger than kMaxLibraryFileBytes.
Checked<LibraryTable> read_library_table(
    const std::string& path, std::span<const std::string_view> header);

// Why a field or a record is refused: the file, the line and what.
struct LibraryFieldError {
  std::string message;
};

// The fields of one record by column name. Each reader throws a
// LibraryFieldError.
class LibraryRecord {
 public:
  LibraryRecord(const LibraryTable& table, const CsvRecord& record)
      : table_(table), record_(record) {}

  long line() const { return record_.line; }
  const std::string& text(std::string_view column) const;
  // Not empty.
  const std::string& required_text(std::string_view column) const;
  double number(std::string_view column) const;
  // Nothing for an empty field.
  std::optional<double> optional_number(std::string_view column) const;

  template <typename Enum, std::size_t N>
  Enum named(std::string_view column,
             const std::pair<std::string_view, Enum> (&names)[N]) const {
    const std::string& value = text(column);
    std::vector<std::string_view> listed;
    for (const auto& [name, member] : names) {
      if (value == name) return member;
      listed.push_back(name);
    }
    refuse(column, not_listed(value, listed));
  }

  // "FILE line N, column C: why".
  [[noreturn]] void refuse(std::string_view column, std::string_view why) const;
  // "FILE line N (ID): why".
  [[noreturn]] void refuse_row(std::string_view why) const;

 private:
  static std::string not_listed(std::string_view value,
                                std::span<const std::string_view> listed);

  const LibraryTable& table_;
  const CsvRecord& record_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_LIBRARY_TABLE_H_
