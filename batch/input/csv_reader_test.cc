#include "batch/input/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange::batch {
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

}  // namespace
}  // namespace looprange::batch
