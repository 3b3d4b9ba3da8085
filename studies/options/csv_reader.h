// Reads a CSV scenario file (RFC 4180) one record at a time, in memory that
// does not grow with the file: fields separated by commas (or semicolons or
// tabs, as spreadsheets write them in some locales), a field in double
// quotes may hold separators, line breaks and doubled quotes. Blank lines
// (empty or only blanks) are skipped, and a UTF-8 byte order mark at the start
// (as spreadsheets write it) is ignored. A file that starts with the byte
// order mark of UTF-16 or UTF-32 is not read: its first record is an error
// that says to save it as UTF-8, and the last.
//
// Line ends and line numbers are those an editor shows. A line ends in LF,
// and carriage returns right before it belong to the line end (CRLF, and
// CR CR LF as some conversions leave it); a lone CR elsewhere is text. A
// file whose first line end is a lone CR (old Mac files) has CR line ends
// instead, and there a CR inside a quoted field is a line as well.
#ifndef LOOPRANGE_STUDIES_OPTIONS_CSV_READER_H_
#define LOOPRANGE_STUDIES_OPTIONS_CSV_READER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace looprange::studies {

// The longest record accepted, in bytes: far beyond any scenario, small
// enough that a file without line ends cannot exhaust the memory.
inline constexpr std::size_t kMaxCsvRecordBytes = 1 << 20;

struct CsvRecord {
  long line = 0;  // where the record starts, the first line being 1
  std::vector<std::string> fields;
  // Set when the record is malformed (a quote left open, text after a
  // closing quote, longer than kMaxCsvRecordBytes); its fields are then
  // incomplete.
  std::string error;
};

class CsvReader {
 public:
  // Reads the descriptor `fd` (not closed here) from where it stands.
  explicit CsvReader(int fd);
  // Reads `text`, which must outlive the reader.
  explicit CsvReader(std::string_view text);

  // `call` runs before each read from the descriptor, which may wait for
  // more input: the place to flush what is written for the rows so far.
  void set_before_read(std::function<void()> call) {
    before_read_ = std::move(call);
  }

  // Chooses the separator from the first line, before the first record is
  // read: the most frequent of `,` `;` and tab outside quotes, a comma when
  // none is there or on a tie with it. Returns it.
  char detect_separator();

  // The next record, into `record` (its storage is reused); false at the
  // end of the input, and where reading fails (a record cut short by the
  // failure is none): read_error() then says why.
  bool next(CsvRecord& record);

  // Like next(), for a record that is of no use when too long (a header):
  // reading stops at the limit, the record gets its error, and the reader
  // is not to be used after that. An endless line (/dev/zero) is refused
  // at once instead of read to its end.
  bool next_or_stop_at_limit(CsvRecord& record);

  // The errno value of the read that failed, or 0: reading stops there as
  // at the end of the input.
  int read_error() const { return read_error_; }

 private:
  enum class LineEnds { unknown, lf, cr };

  // The byte `ahead` places on, or -1 past the end of the input.
  int peek(std::size_t ahead = 0);
  void refill(std::size_t wanted);
  // The bytes of the line end that starts here, or 0 when none does.
  std::size_t line_end_length();
  void skip_line_end();
  void read_record(CsvRecord& record);
  void read_quoted_field(CsvRecord& record, std::string& field);
  void append(std::string& field, char c);
  // Ends the input here: what is left of it is not read.
  void stop_reading();
  void skip_byte_order_mark();

  int fd_ = -1;
  std::function<void()> before_read_;
  std::vector<char> storage_;  // the buffer, when reading a descriptor
  const char* data_ = nullptr;
  std::size_t size_ = 0;  // bytes in the buffer
  std::size_t pos_ = 0;
  std::size_t offset_ = 0;        // of the buffer's first byte in the input
  std::size_t text_crs_end_ = 0;  // the CRs before this offset are text
  bool at_end_ = false;           // nothing more to read into the buffer
  int read_error_ = 0;
  LineEnds line_ends_ = LineEnds::unknown;
  char separator_ = ',';
  bool started_ = false;  // past the byte order mark, if any
  std::string encoding_;  // why the file is not read, when it is not UTF-8
  bool encoding_reported_ = false;
  long line_ = 1;
  // Of the record being read:
  std::size_t record_bytes_ = 0;
  bool too_long_ = false;
  bool stop_at_limit_ = false;
  bool stopped_ = false;  // at the limit, by next_or_stop_at_limit()
  bool quoted_ = false;   // a field was quoted: not a blank line
};

// Every record of `text`, its separator detected.
std::vector<CsvRecord> read_csv(std::string_view text);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_CSV_READER_H_
