/*
 * Loads a CSV data file into a table and turns its fields into typed values. read_library_table
 * takes in the bytes under a size cap and hands them to library_table_of_text, which holds the
 * header and each record's field count to the expected columns. LibraryRecord then looks fields up
 * by their position in that header. Loading reports trouble as a returned Refusal, while field
 * reading throws LibraryFieldError, so code that uses LibraryRecord has to catch it.
 */
#include "studies/options/library_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

std::string at_line(const std::string& name, long line) {
  return name + " line " + std::to_string(line);
}

// The whole file, or why not.
Checked<std::string> file_text(const std::string& path,
                               const std::string& name) {
  const auto refused = [&name](int error) {
    return Refusal{name + ": cannot be read: " + std::strerror(error)};
  };
  // O_NOCTTY keeps a terminal opened by mistake from becoming the controlling one, and O_CLOEXEC
  // keeps the descriptor out of programs started later.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return refused(errno);
  struct stat status;
  std::string text;
  // The errno value is kept here because close, which runs before the message is made, may
  // overwrite it.
  int error = 0;
  // The checks use the open descriptor, not the path, so they concern the same file that is then
  // read.
  if (::fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    return Refusal{name + ": is not a regular file"};
  } else if (static_cast<std::size_t>(status.st_size) > kMaxLibraryFileBytes) {
    ::close(fd);
    return Refusal{name + ": larger than " +
                   std::to_string(kMaxLibraryFileBytes >> 20) +
                   " MiB, not a data file of the library"};
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      // A read interrupted by a signal has failed without data and is simply tried again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      // The file can grow after fstat, so the cap is tested again on what has arrived; the text
      // passes it by at most one buffer.
      if (text.size() > kMaxLibraryFileBytes) break;
    }
  }
  ::close(fd);
  if (error != 0) return refused(error);
  if (text.size() > kMaxLibraryFileBytes)
    return Refusal{name + ": grew past " +
                   std::to_string(kMaxLibraryFileBytes >> 20) +
                   " MiB while read, not a data file of the library"};
  return text;
}

}  // namespace

Checked<LibraryTable> library_table_of_text(
    std::string_view text, std::string name,
    std::span<const std::string_view> header) {
  LibraryTable table;
  table.name = std::move(name);
  // The table keeps views, not copies, of the column names, so the characters behind `header` must
  // outlive the table.
  table.header.assign(header.begin(), header.end());
  CsvReader reader(text);
  CsvRecord record;
  if (!reader.next(record)) return Refusal{table.name + ": no header line"};
  const auto wrong_header = [&](std::string why) {
    return Refusal{at_line(table.name, record.line) +
                   ": not the header of this file: " + why + "; it is " +
                   join(header, ",")};
  };
  if (!record.error.empty()) return wrong_header(record.error);
  // Columns are compared in order and the first difference is reported: "id,region" against
  // "id,mask" says that column 2 is region, not mask.
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i >= record.fields.size())
      return wrong_header("column " + std::string(header[i]) + " is missing");
    if (record.fields[i] != header[i])
      return wrong_header("column " + std::to_string(i + 1) + " is " +
                          in_quotes(record.fields[i]) + ", not " +
                          std::string(header[i]));
  }
  if (record.fields.size() > header.size())
    return wrong_header("it has more columns");
  while (reader.next(record)) {
    if (!record.error.empty())
      return Refusal{at_line(table.name, record.line) + ": " + record.error};
    // Equal counts are what let LibraryRecord::text use a header position as an index into the
    // fields unchecked.
    if (record.fields.size() != header.size())
      return Refusal{at_line(table.name, record.line) + ": " +
                     std::to_string(record.fields.size()) + " fields, not " +
                     std::to_string(header.size()) + " as the header has"};
    table.records.push_back(record);
  }
  return table;
}

Checked<LibraryTable> read_library_table(
    const std::string& path, std::span<const std::string_view> header) {
  // The escaped form serves messages; the file is opened by the path as given.
  const std::string name = escaped(path);
  const Checked<std::string> text = file_text(path, name);
  if (!text) return Refusal{text.reason()};
  return library_table_of_text(*text, name, header);
}

const std::string& LibraryRecord::text(std::string_view column) const {
  for (std::size_t i = 0; i < table_.header.size(); ++i)
    if (table_.header[i] == column) return record_.fields[i];
  refuse(column, "no such column");
}

const std::string& LibraryRecord::required_text(std::string_view column) const {
  const std::string& value = text(column);
  // Trimming serves the test alone: a field of blanks is refused, but an accepted value is
  // returned with its outer blanks.
  if (trim(value).empty()) refuse(column, "empty");
  return value;
}

double LibraryRecord::number(std::string_view column) const {
  const std::optional<double> value = optional_number(column);
  if (!value) refuse(column, "empty, where a number is needed");
  return *value;
}

std::optional<double> LibraryRecord::optional_number(
    std::string_view column) const {
  const std::string& value = text(column);
  // A field of blanks is not empty here; it goes on to the parser and is refused as no number.
  if (value.empty()) return std::nullopt;
  double number = 0;
  const char* end = value.data() + value.size();
  // The fixed format takes no exponent: "1e3" stops at the "e", so stop differs from end and the
  // field is refused. A leading blank or "+" fails too, and isfinite catches "inf" and "nan",
  // which from_chars accepts.
  const auto [stop, error] =
      std::from_chars(value.data(), end, number, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !std::isfinite(number))
    refuse(column, in_quotes(value) + " is not a number");
  return number;
}

void LibraryRecord::refuse(std::string_view column,
                           std::string_view why) const {
  throw LibraryFieldError{at_line(table_.name, record_.line) + ", column " +
                          std::string(column) + ": " + std::string(why)};
}

void LibraryRecord::refuse_row(std::string_view why) const {
  // The first column serves as the row's ID, so the record must have at least one field.
  throw LibraryFieldError{at_line(table_.name, record_.line) + " (" +
                          printable(record_.fields.front()) +
                          "): " + std::string(why)};
}

std::string LibraryRecord::not_listed(
    std::string_view value, std::span<const std::string_view> listed) {
  return in_quotes(value) + " is none of " + join(listed, ", ");
}

}  // namespace looprange::studies
