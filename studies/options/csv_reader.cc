#include "studies/options/csv_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace looprange::studies {
namespace {

constexpr std::size_t kChunk = 1 << 16;
// A run of CRs longer than this is text, not the start of a line end: it
// bounds how far ahead the reader looks.
constexpr std::size_t kMaxCrRun = 4096;
// How far into the first line the separator is looked for: headers are a
// few hundred bytes, and this stays within one buffer.
constexpr std::size_t kMaxSeparatorScan = kChunk / 2;

constexpr const char* kTooLong =
    "longer than the limit of 1 MiB (1048576 bytes)";

bool is_blank(const std::string& field) {
  return field.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

CsvReader::CsvReader(int fd) : fd_(fd), storage_(kChunk) {
  data_ = storage_.data();
}

CsvReader::CsvReader(std::string_view text)
    : data_(text.data()), size_(text.size()), at_end_(true) {}

void CsvReader::refill(std::size_t wanted) {
  if (pos_ > 0) {
    std::memmove(storage_.data(), storage_.data() + pos_, size_ - pos_);
    offset_ += pos_;
    size_ -= pos_;
    pos_ = 0;
  }
  while (!at_end_ && size_ <= wanted) {
    if (before_read_) before_read_();
    const ssize_t n =
        ::read(fd_, storage_.data() + size_, storage_.size() - size_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read_error_ = errno;
      at_end_ = true;
      return;
    }
    if (n == 0) at_end_ = true;
    size_ += static_cast<std::size_t>(n);
  }
}

int CsvReader::peek(std::size_t ahead) {
  if (pos_ + ahead >= size_) {
    if (at_end_) return -1;
    refill(ahead);
    if (pos_ + ahead >= size_) return -1;
  }
  return static_cast<unsigned char>(data_[pos_ + ahead]);
}

std::size_t CsvReader::line_end_length() {
  const int c = peek();
  if (c == '\n') {
    if (line_ends_ == LineEnds::unknown) line_ends_ = LineEnds::lf;
    return 1;
  }
  if (c != '\r') return 0;
  if (line_ends_ == LineEnds::cr) return peek(1) == '\n' ? 2 : 1;
  if (offset_ + pos_ < text_crs_end_) return 0;
  std::size_t run = 1;
  while (run <= kMaxCrRun && peek(run) == '\r') ++run;
  if (run <= kMaxCrRun && peek(run) == '\n') {
    line_ends_ = LineEnds::lf;
    return run + 1;
  }
  if (line_ends_ == LineEnds::lf) {
    // A CR in the text, and so are the others of its run: not looked at
    // again.
    text_crs_end_ = offset_ + pos_ + run;
    return 0;
  }
  line_ends_ = LineEnds::cr;
  return peek(1) == '\n' ? 2 : 1;
}

void CsvReader::skip_line_end() {
  pos_ += line_end_length();
  ++line_;
}

void CsvReader::stop_reading() {
  stopped_ = true;
  at_end_ = true;
  size_ = pos_;
}

void CsvReader::append(std::string& field, char c) {
  if (++record_bytes_ > kMaxCsvRecordBytes) {
    too_long_ = true;
    if (stop_at_limit_) stop_reading();
    return;
  }
  field += c;
}

// After the opening quote: up to and past the closing one. Line ends in
// the field are kept as they are and counted.
void CsvReader::read_quoted_field(CsvRecord& record, std::string& field) {
  const long opening_line = line_;
  for (;;) {
    const int c = peek();
    if (c < 0) {
      record.error = "the quoted field opened on line " +
                     std::to_string(opening_line) + " is not closed";
      return;
    }
    if (c == '"') {
      ++pos_;
      if (peek() != '"') return;
      append(field, '"');
      ++pos_;
      continue;
    }
    if (c == '\n' || c == '\r') {
      const std::size_t line_end = line_end_length();
      if (line_end > 0) {
        for (std::size_t i = 0; i < line_end; ++i)
          append(field, data_[pos_ + i]);
        pos_ += line_end;
        ++line_;
        continue;
      }
    }
    append(field, static_cast<char>(c));
    ++pos_;
  }
}

void CsvReader::read_record(CsvRecord& record) {
  record.line = line_;
  record.error.clear();
  record_bytes_ = 0;
  too_long_ = false;
  quoted_ = false;
  std::size_t count = 0;
  bool dropping = false;  // fields past the limit: the last one is reused
  for (;;) {
    if (!dropping) {
      if (count == record.fields.size()) record.fields.emplace_back();
      record.fields[count++].clear();
    }
    std::string& field = record.fields[count - 1];
    int c = peek();
    if (c == '"') {
      quoted_ = true;
      ++pos_;
      read_quoted_field(record, field);
      c = peek();
      if (record.error.empty() && c >= 0 && c != separator_ &&
          line_end_length() == 0)
        record.error = "text after the closing quote of a field";
    } else {
      // The bulk of a file: plain fields, read straight from the buffer.
      for (;;) {
        if (pos_ >= size_ && peek() < 0) break;
        const char byte = data_[pos_];
        if (byte == separator_ ||
            ((byte == '\n' || byte == '\r') && line_end_length() > 0))
          break;
        append(field, byte);
        ++pos_;
      }
      c = peek();
    }
    if (!record.error.empty()) {
      while (peek() >= 0 && line_end_length() == 0) ++pos_;
      if (peek() >= 0) skip_line_end();
      break;
    }
    if (c == separator_) {
      ++pos_;
      if (++record_bytes_ > kMaxCsvRecordBytes) {
        // Past the limit no field is added, empty ones neither.
        too_long_ = true;
        if (stop_at_limit_) stop_reading();
        dropping = true;
      }
      continue;
    }
    if (c >= 0) skip_line_end();
    break;
  }
  record.fields.resize(count);
  if (too_long_ && record.error.empty()) record.error = kTooLong;
}

void CsvReader::skip_byte_order_mark() {
  if (started_) return;
  started_ = true;
  if (peek() == 0xEF && peek(1) == 0xBB && peek(2) == 0xBF) {
    pos_ += 3;
    return;
  }
  // Spreadsheets save "Unicode text" as UTF-16, two bytes a character: read
  // as bytes, every name and value would hold NULs. The longer marks of
  // UTF-32 come first, the little-endian one starting as UTF-16's does.
  static constexpr struct {
    unsigned char bytes[4];
    std::size_t size;
    const char* text;
  } kOtherMarks[] = {
      {{0xFF, 0xFE, 0x00, 0x00}, 4, "UTF-32 (byte order mark FF FE 00 00)"},
      {{0x00, 0x00, 0xFE, 0xFF}, 4, "UTF-32 (byte order mark 00 00 FE FF)"},
      {{0xFF, 0xFE}, 2, "UTF-16 (byte order mark FF FE)"},
      {{0xFE, 0xFF}, 2, "UTF-16 (byte order mark FE FF)"},
  };
  for (const auto& mark : kOtherMarks) {
    std::size_t i = 0;
    while (i < mark.size && peek(i) == mark.bytes[i]) ++i;
    if (i < mark.size) continue;
    encoding_ = std::string("the file is in ") + mark.text +
                ", which is not read: save it as UTF-8 (\"CSV UTF-8\" in a "
                "spreadsheet)";
    return;
  }
}

char CsvReader::detect_separator() {
  skip_byte_order_mark();
  if (!encoding_.empty()) return separator_;
  constexpr char kCandidates[] = {',', ';', '\t'};
  std::size_t counts[3] = {};
  bool quoted = false;
  for (std::size_t i = 0; i < kMaxSeparatorScan; ++i) {
    const int c = peek(i);
    if (c < 0 || (!quoted && (c == '\n' || c == '\r'))) break;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (std::size_t k = 0; k < 3; ++k)
      if (c == kCandidates[k]) ++counts[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < 3; ++k)
    if (counts[k] > counts[best]) best = k;
  separator_ = kCandidates[best];
  return separator_;
}

bool CsvReader::next(CsvRecord& record) {
  skip_byte_order_mark();
  if (!encoding_.empty()) {
    // One record says so, and the reading ends there.
    if (encoding_reported_) return false;
    encoding_reported_ = true;
    record.line = 1;
    record.fields.clear();
    record.error = encoding_;
    return true;
  }
  while (peek() >= 0) {
    read_record(record);
    if (read_error_ != 0) return false;
    if (!record.error.empty() || record.fields.size() != 1 || quoted_ ||
        !is_blank(record.fields.front()))
      return true;
  }
  return false;
}

bool CsvReader::next_or_stop_at_limit(CsvRecord& record) {
  stop_at_limit_ = true;
  const bool read = next(record);
  stop_at_limit_ = false;
  if (!stopped_) return read;
  record.error = kTooLong;
  return true;
}

std::vector<CsvRecord> read_csv(std::string_view text) {
  CsvReader reader(text);
  reader.detect_separator();
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.next(record)) records.push_back(record);
  return records;
}

}  // namespace looprange::studies
