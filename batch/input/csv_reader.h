// Reads a CSV scenario file (RFC 4180): fields separated by commas, a field
// in double quotes may hold commas, line breaks and doubled quotes. Lines
// end in LF or CRLF; blank lines (empty or only blanks) are skipped, and a
// UTF-8 byte order mark at the start (as spreadsheets write it) is ignored.
#ifndef LOOPRANGE_BATCH_INPUT_CSV_READER_H_
#define LOOPRANGE_BATCH_INPUT_CSV_READER_H_

#include <string>
#include <string_view>
#include <vector>

namespace looprange::batch {

struct CsvRecord {
  long line = 0;  // where the record starts, the first line being 1
  std::vector<std::string> fields;
  // Set when the record is malformed (a quote left open, text after a
  // closing quote); its fields are then incomplete.
  std::string error;
};

std::vector<CsvRecord> read_csv(std::string_view text);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_CSV_READER_H_
