#include "studies/options/csv_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "studies/options/si_number.h"
#include "studies/report/csv_writer.h"

namespace looprange::studies {
namespace {

using Fields = std::vector<std::string>;

struct Expected {
  long line;
  Fields fields;
  std::string error;
};

void expect_records(const std::string& text,
                    const std::vector<Expected>& want) {
  const std::vector<CsvRecord> got = read_csv(text);
  ASSERT_EQ(got.size(), want.size()) << text;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].line, want[i].line) << text << " record " << i;
    EXPECT_EQ(got[i].fields, want[i].fields) << text << " record " << i;
    EXPECT_EQ(got[i].error, want[i].error) << text << " record " << i;
  }
}

TEST(CsvReader, SplitsRecordsAndFields) {
  expect_records("a,b\n1,2\n", {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}});
  // No line end at the end of the file; empty fields, leading and trailing.
  expect_records("a,b\n,\n1,",
                 {{1, {"a", "b"}, ""}, {2, {"", ""}, ""}, {3, {"1", ""}, ""}});
  // CRLF as spreadsheets write it, and a byte order mark before the header.
  expect_records(
      "\xEF\xBB\xBF"
      "frequency,distance\r\n125k,10\r\n",
      {{1, {"frequency", "distance"}, ""}, {2, {"125k", "10"}, ""}});
  // Blanks inside unquoted fields are kept; the caller trims numbers.
  expect_records(" a , b\n", {{1, {" a ", " b"}, ""}});
}

TEST(CsvReader, TakesTheSeparatorOfTheHeaderLine) {
  // Semicolons (spreadsheets where the comma is the decimal mark) and tabs;
  // separators inside quotes do not count, and a comma wins a tie.
  expect_records("a;b;c\n1;\"2;3\";4,5\n",
                 {{1, {"a", "b", "c"}, ""}, {2, {"1", "2;3", "4,5"}, ""}});
  expect_records("a\tb\r\n1,5\t2\r\n",
                 {{1, {"a", "b"}, ""}, {2, {"1,5", "2"}, ""}});
  expect_records("\"a;b\",c\n1;2,3\n",
                 {{1, {"a;b", "c"}, ""}, {2, {"1;2", "3"}, ""}});
  expect_records("a,b;c\n1,2;3\n",
                 {{1, {"a", "b;c"}, ""}, {2, {"1", "2;3"}, ""}});
  // One column: no separator to find, and a later line does not decide.
  expect_records(
      "\xEF\xBB\xBF"
      "a\n1;2\n",
      {{1, {"a"}, ""}, {2, {"1;2"}, ""}});
}

TEST(CsvReader, RefusesAFileInUtf16OrUtf32) {
  using namespace std::string_literals;  // "..."s keeps the NULs
  const std::string save =
      ", which is not read: save it as UTF-8 (\"CSV UTF-8\" in a spreadsheet)";
  const struct {
    std::string text, error;
  } cases[] = {
      {"\xFF\xFE"
       "a\0,\0b\0\n\0"
       "1\0,\0"
       "2\0\n\0"s,
       "the file is in UTF-16 (byte order mark FF FE)" + save},
      {"\xFE\xFF"
       "\0a\0,\0b\0\n"s,
       "the file is in UTF-16 (byte order mark FE FF)" + save},
      {"\xFF\xFE\0\0"
       "a\0\0\0"s,
       "the file is in UTF-32 (byte order mark FF FE 00 00)" + save},
      {"\0\0\xFE\xFF"
       "\0\0\0a"s,
       "the file is in UTF-32 (byte order mark 00 00 FE FF)" + save},
      // The mark alone.
      {"\xFF\xFE", "the file is in UTF-16 (byte order mark FF FE)" + save},
  };
  // One record with the reason, whatever follows, and the end.
  for (const auto& c : cases) expect_records(c.text, {{1, {}, c.error}});
  // Bytes that only start like a mark are text.
  expect_records(
      "\xFF"
      "a\n",
      {{1,
        {"\xFF"
         "a"},
        ""}});
  expect_records(
      "\xEF\xBB"
      "a\n",
      {{1,
        {"\xEF\xBB"
         "a"},
        ""}});
}

TEST(CsvReader, SkipsBlankLinesButCountsThem) {
  expect_records("a\n\n   \n\t\n1\r\n\r\n2",
                 {{1, {"a"}, ""}, {5, {"1"}, ""}, {7, {"2"}, ""}});
}

TEST(CsvReader, ReadsQuotedFields) {
  expect_records(R"("a,b","say ""no""","")"
                 "\n",
                 {{1, {"a,b", "say \"no\"", ""}, ""}});
  // A quoted line break stays in the field and moves the next record down.
  expect_records("\"two\nlines\",x\ny,z\n",
                 {{1, {"two\nlines", "x"}, ""}, {3, {"y", "z"}, ""}});
}

TEST(CsvReader, ReportsMalformedRecordsAndGoesOn) {
  expect_records("\"125k\"x,1\n2,3\n",
                 {{1, {"125k"}, "text after the closing quote of a field"},
                  {2, {"2", "3"}, ""}});
  expect_records("1,2\n3,\"open\n4,5\n",
                 {{1, {"1", "2"}, ""},
                  {2,
                   {"3", "open\n4,5\n"},
                   "the quoted field opened on line 2 is not closed"}});
}

TEST(CsvReader, CountsLinesAsAnEditorShowsThem) {
  // CR CR LF is one line end, as in a CRLF file converted once more.
  expect_records("a\r\r\n1\r\r\n2\r\r\n",
                 {{1, {"a"}, ""}, {2, {"1"}, ""}, {3, {"2"}, ""}});
  // With LF line ends, a lone CR is text (and shows in the message about
  // the field).
  expect_records("a\n1\r2\n3\n",
                 {{1, {"a"}, ""}, {2, {"1\r2"}, ""}, {3, {"3"}, ""}});
  // CR line ends (old Mac files): a CR inside a quoted field is a line too.
  expect_records(
      "a,b\r1,\"x\ry\"\r2,3\r",
      {{1, {"a", "b"}, ""}, {2, {"1", "x\ry"}, ""}, {4, {"2", "3"}, ""}});
  // A quoted CRLF is one line, kept in the field.
  expect_records("a\r\n\"x\r\ny\",1\r\nz\r\n",
                 {{1, {"a"}, ""}, {2, {"x\r\ny", "1"}, ""}, {4, {"z"}, ""}});
}

TEST(CsvReader, RefusesARecordLongerThanTheLimitAndGoesOn) {
  const std::string limit(kMaxCsvRecordBytes, 'x');
  expect_records(
      "a\n" + limit + "\n" + limit + "x,1\n2\n",
      {{1, {"a"}, ""},
       {2, {limit}, ""},
       {3, {limit}, "longer than the limit of 1 MiB (1048576 bytes)"},
       {4, {"2"}, ""}});
  // Empty fields count too: a line of separators keeps a bounded number.
  const std::vector<CsvRecord> commas =
      read_csv("a,b\n" + std::string(3 * kMaxCsvRecordBytes, ',') + "\n2,3\n");
  ASSERT_EQ(commas.size(), 3u);
  EXPECT_EQ(commas[1].error, "longer than the limit of 1 MiB (1048576 bytes)");
  EXPECT_LE(commas[1].fields.size(), kMaxCsvRecordBytes + 1);
  EXPECT_EQ(commas[2].line, 3);
  // A quote that is never closed reads to the end in bounded memory.
  expect_records(
      "a\n\"" + limit + limit + "\n",
      {{1, {"a"}, ""},
       {2, {limit}, "the quoted field opened on line 2 is not closed"}});
}

// The records of `text` read from a file, in chunks whose boundaries fall
// anywhere: inside a CR CR LF, a doubled quote, a byte order mark.
std::vector<CsvRecord> read_from_file(const std::string& text) {
  std::FILE* file = std::tmpfile();
  EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
  std::fflush(file);
  std::rewind(file);
  CsvReader reader(fileno(file));
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.next(record)) records.push_back(record);
  std::fclose(file);
  return records;
}

TEST(CsvReader, ReadsAFileAsItReadsText) {
  const std::string rows[] = {"125k,\"say \"\"no\"\"\",3\r\r\n",
                              "\"two\r\nlines\",,x\r\n",
                              "   \r\n",
                              "1\r2,3\n",
                              "\"open\"x,1\n",
                              std::string(5000, '\r') + "\n"};
  for (std::size_t shift = 0; shift < 7; ++shift) {
    std::string text = "\xEF\xBB\xBF" + std::string(shift, 'h') + ",h\n";
    while (text.size() < 300000)
      for (const std::string& row : rows) text += row;
    text += "\"not closed";
    const std::vector<CsvRecord> want = read_csv(text);
    const std::vector<CsvRecord> got = read_from_file(text);
    ASSERT_EQ(got.size(), want.size()) << shift;
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(got[i].line, want[i].line) << shift << " record " << i;
      ASSERT_EQ(got[i].fields, want[i].fields) << shift << " record " << i;
      ASSERT_EQ(got[i].error, want[i].error) << shift << " record " << i;
    }
  }
}

TEST(CsvReader, StopsAHeaderAtTheLimit) {
  // An endless line: the limit ends it when the caller has no use for more.
  const int zeros = ::open("/dev/zero", O_RDONLY);
  ASSERT_GE(zeros, 0);
  CsvReader reader(zeros);
  CsvRecord record;
  ASSERT_TRUE(reader.next_or_stop_at_limit(record));
  EXPECT_EQ(record.line, 1);
  EXPECT_EQ(record.error, "longer than the limit of 1 MiB (1048576 bytes)");
  ::close(zeros);
  // A header within the limit is read as next() reads it.
  CsvReader text("a;b\n1;2\n");
  text.detect_separator();
  ASSERT_TRUE(text.next_or_stop_at_limit(record));
  EXPECT_EQ(record.fields, (Fields{"a", "b"}));
  ASSERT_TRUE(text.next(record));
  EXPECT_EQ(record.fields, (Fields{"1", "2"}));
  EXPECT_EQ(record.line, 2);
}

TEST(CsvReader, ReportsAFailedRead) {
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  CsvReader reader(folder);
  CsvRecord record;
  EXPECT_FALSE(reader.next(record));
  EXPECT_EQ(reader.read_error(), EISDIR);
  ::close(folder);
}

// What the writer quotes, the reader must give back unchanged.
TEST(CsvWriter, RecordsReadBackThroughTheReader) {
  const std::vector<std::string> texts = {
      "plain", "", "a,b", "say \"no\"", "two\nlines", " padded ", "x"};
  std::vector<Value> values;
  for (const std::string& t : texts) values.emplace_back(std::string_view(t));
  std::string out;
  append_csv_record(out, values);
  append_csv_record(out, values);
  ASSERT_EQ(out.back(), '\n');

  const std::vector<CsvRecord> records = read_csv(out);
  ASSERT_EQ(records.size(), 2u);
  for (const CsvRecord& record : records) {
    EXPECT_TRUE(record.error.empty()) << record.error;
    EXPECT_EQ(record.fields, texts);
  }
  EXPECT_EQ(records[1].line, 3);  // the quoted line break moved it down
}

// A study written for such a spreadsheet reads back as a scenario file:
// the reader takes the separator from the header and the decimal comma
// with it, each number to the same double.
TEST(CsvWriter, DecimalCommaRecordsReadBackToTheSameNumbers) {
  const std::vector<Value> header = {Value(std::string_view("a")),
                                     Value(std::string_view("b")),
                                     Value(std::string_view("c"))};
  const double numbers[] = {0.1,
                            -1.536170329514425e-07,
                            13.56e6,
                            1e-300,
                            93.57012593557997,
                            2.5,
                            1e+22,
                            -0.0,
                            5e-324};
  for (char separator : {';', '\t'}) {
    std::string out;
    append_csv_record(out, header, {separator, true});
    for (double number : numbers) {
      const std::vector<Value> row = {Value(number), Value(number),
                                      Value(number)};
      append_csv_record(out, row, {separator, true});
    }
    const std::vector<CsvRecord> records = read_csv(out);
    ASSERT_EQ(records.size(), std::size(numbers) + 1) << out;
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
      const CsvRecord& record = records[i + 1];
      ASSERT_EQ(record.fields.size(), 3u) << record.fields.front();
      const Checked<double> read = parse_si_number(record.fields[1], "", "",
                                                   DecimalMark::point_or_comma);
      ASSERT_TRUE(read) << record.fields[1] << ": " << read.reason();
      EXPECT_EQ(*read, numbers[i]) << record.fields[1];
      EXPECT_EQ(std::signbit(*read), std::signbit(numbers[i]))
          << record.fields[1];
    }
  }
}

}  // namespace
}  // namespace looprange::studies
