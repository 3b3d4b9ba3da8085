#include "studies/report/csv_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace looprange::studies {
namespace {

TEST(CsvWriter, QuotesOnlyTheFieldsThatNeedIt) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"given", "given"},
      {"", ""},
      {"ground wet-ground", "ground wet-ground"},
      {"sigma 0.01 S/m, epsilon 30", "\"sigma 0.01 S/m, epsilon 30\""},
      {"say \"no\"", "\"say \"\"no\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" padded", "\" padded\""},
      {"padded\t", "\"padded\t\""},
      {"it's", "it's"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_csv_text(out, c.text);
    EXPECT_EQ(out, c.written) << c.text;
  }
}

constexpr std::string_view kOneCode[] = {"beyond_10000km"};
constexpr std::string_view kTwoCodes[] = {"noise_extrapolated",
                                          "beyond_flat_earth"};
constexpr std::span<const std::string_view> kNoCodes;

TEST(CsvWriter, WritesEachKindOfValue) {
  struct Case {
    Value value;
    const char* written;
  };
  const Case cases[] = {
      {Value(), ""},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(125000.0), "125000"},
      {Value(0.1), "0.1"},
      {Value(93.57012593557997), "93.57012593557997"},
      {Value(-1.536170329514425e-07), "-1.536170329514425e-07"},
      {Value(std::string_view("a,b")), "\"a,b\""},
      {Value(NoNumber{"> 10000 km"}), ""},
      {Value(TextList(kNoCodes)), ""},
      {Value(TextList(kOneCode)), "beyond_10000km"},
      {Value(TextList(kTwoCodes)), "noise_extrapolated beyond_flat_earth"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_csv_record(out, std::span<const Value>(&c.value, 1));
    EXPECT_EQ(out, c.written + std::string("\n"));
  }
}

// A record longer than the writer's own buffer, numbers and texts mixed
// (short ones, quoted ones, long ones): nothing lost or reordered where the
// buffer is passed on.
TEST(CsvWriter, LongRecordKeepsEveryValueInOrder) {
  const std::string long_text(300, 'x');
  std::vector<Value> values;
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    const double number = -1.2345678901234567e-200 * (i + 1);
    const std::string_view text = i % 5 == 0    ? "a,b"
                                  : i % 13 == 0 ? std::string_view(long_text)
                                                : "label";
    values.emplace_back(number);
    values.emplace_back(i % 7 == 0);
    values.emplace_back(text);
    expected += shortest_text(number) + (i % 7 == 0 ? ",true," : ",false,") +
                (i % 5 == 0 ? "\"a,b\"" : std::string(text)) +
                (i < 199 ? "," : "\n");
  }
  std::string out = "before\n";
  append_csv_record(out, values);
  EXPECT_EQ(out, "before\n" + expected);
}

TEST(CsvWriter, WritesForASpreadsheetWhereTheCommaIsTheDecimalMark) {
  const std::vector<Value> values = {Value(125000.0),
                                     Value(0.1),
                                     Value(-1.536170329514425e-07),
                                     Value(std::string_view("a,b")),
                                     Value(std::string_view("x;y")),
                                     Value(std::string_view("tab\there")),
                                     Value(true),
                                     Value(TextList(kTwoCodes)),
                                     Value()};
  const struct {
    CsvStyle style;
    std::string written;
  } cases[] = {
      {{';', true},
       "125000;0,1;-1,536170329514425e-07;a,b;\"x;y\";tab\there;true;"
       "noise_extrapolated beyond_flat_earth;\n"},
      {{';', false},
       "125000;0.1;-1.536170329514425e-07;a,b;\"x;y\";tab\there;true;"
       "noise_extrapolated beyond_flat_earth;\n"},
      {{'\t', true},
       "125000\t0,1\t-1,536170329514425e-07\ta,b\tx;y\t\"tab\there\"\ttrue\t"
       "noise_extrapolated beyond_flat_earth\t\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    append_csv_record(out, values, c.style);
    EXPECT_EQ(out, c.written) << c.style.separator;
  }
}

// Records written with the text of each column's last number kept: every
// record as it is written without, whether its numbers repeat, change,
// differ only in sign (0 and -0) or are not numbers, and in the spreadsheet
// style.
TEST(CsvWriter, KeptNumberTextsChangeNothing) {
  const double nan = std::nan("");
  const std::vector<std::vector<Value>> rows = {
      {Value(1e6), Value(0.0), Value(nan), Value(0.1)},
      {Value(1e6), Value(-0.0), Value(nan), Value(std::string_view("a,b"))},
      {Value(1e6), Value(-0.0), Value(-nan), Value(0.1)},
      {Value(2e6), Value(0.0), Value(), Value(0.1)},
      {Value(1e6), Value(0.0), Value(nan), Value(93.57012593557997)},
  };
  for (const CsvStyle style : {CsvStyle{}, CsvStyle{';', true}}) {
    std::vector<NumberMemo> memos(rows.front().size());
    for (const std::vector<Value>& row : rows) {
      std::string kept, plain;
      CsvRecordWriter record(kept, style);
      for (std::size_t i = 0; i < row.size(); ++i) record.add(row[i], memos[i]);
      record.end();
      append_csv_record(plain, row, style);
      EXPECT_EQ(kept, plain);
    }
  }
}

}  // namespace
}  // namespace looprange::studies
