#include "studies/report/record_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "studies/messages/checked.h"

namespace looprange::studies {
namespace {

// What a writer wrote, read back from the file under its channel.
class Written {
 public:
  Written() : file_(std::tmpfile()) {
    out.open(::dup(::fileno(file_)), TextOutput::OnError::raise);
  }
  ~Written() { std::fclose(file_); }

  std::string text() {
    out.flush();
    std::rewind(file_);
    std::string text;
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file_))
      text.append(chunk, n);
    return text;
  }

  TextOutput out;

 private:
  std::FILE* file_;
};

// A study's columns as batch has them: the row, a carried label, an input
// that only text shows, results (notes only in CSV and JSON, or with
// --all or --columns), the error.
const std::vector<Column> kStudy{
    {.key = "row",
     .kind = ColumnKind::count,
     .text_width = 6,
     .role = ColumnRole::row},
    {.key = "id", .text_width = 12, .role = ColumnRole::label},
    {.key = "frequency",
     .unit = "Hz",
     .kind = ColumnKind::number,
     .in_data = false},
    {.key = "freq", .unit = "Hz", .kind = ColumnKind::number, .in_text = false},
    {.key = "d", .unit = "m", .kind = ColumnKind::number},
    {.key = "regime", .text_width = 29},
    {.key = "notes", .in_text = false},
    {.key = "error", .role = ColumnRole::error, .in_text = false},
};

constexpr std::string_view kCodes[] = {"beyond_flat_earth", "curve_no_value"};

std::vector<Value> study_row(long row, std::string_view id) {
  return {row,
          id,
          13.56e6,
          13.56e6,
          12920.489213822451,
          Named{"regime_40dB", "ground wave, 40 dB/decade"},
          TextList(kCodes),
          Value()};
}

OutputChoice choice_of(OutputFormat format, std::string columns = "",
                       bool units = false, bool all = false) {
  OutputChoice choice;
  choice.format = format;
  choice.columns = std::move(columns);
  choice.units = units;
  choice.all = all;
  return choice;
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// A text line with each run of blanks made one: what a table line says.
std::string words(const std::string& line) {
  std::string text;
  for (char c : line)
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  return text;
}

TEST(RecordWriter, ChoosesTheColumnsOfEachFormat) {
  using F = OutputFormat;
  const struct {
    OutputChoice choice;
    std::string header;
  } cases[] = {
      // Text shows what people read first, CSV and JSON every data column.
      {choice_of(F::text), "row id frequency d regime"},
      {choice_of(F::csv), "row,id,freq,d,regime,notes,error"},
      {choice_of(F::text, "", false, true), "row id freq d regime notes"},
      // --columns: its order; the row first where it is left out, the
      // error last in CSV, and never a column of text.
      {choice_of(F::text, "regime,freq"), "row regime freq"},
      {choice_of(F::text, "error,d"), "row d"},
      {choice_of(F::csv, "d"), "row,d,error"},
      {choice_of(F::csv, "error, d,row"), "error,d,row"},
      {choice_of(F::csv, "id,notes", true), "row,id,notes,error"},
  };
  for (const auto& c : cases) {
    Written written;
    const auto writer =
        make_record_writer(written.out, c.choice, RecordCount::rows);
    writer->begin(kStudy);
    writer->end();
    EXPECT_EQ(words(first_line(written.text())), c.header) << c.choice.columns;
  }
}

TEST(RecordWriter, RefusesAChoiceThatDoesNotApply) {
  using F = OutputFormat;
  const struct {
    OutputChoice choice;
    std::string message;
  } cases[] = {
      // Inputs are text's own: no key of CSV or JSON.
      {choice_of(F::csv, "frequency"),
       "--columns: 'frequency' is not a column. The columns: row, id, freq, "
       "d, regime, notes, error"},
      {choice_of(F::jsonl, "", true), "--units: applies to --format csv only"},
      {choice_of(F::csv, "", false, true),
       "--all: applies to --format text only; CSV and JSON have every "
       "column"},
      {choice_of(F::text, "d", false, true),
       "--all: shows every column, --columns the ones it names: give one of "
       "them"},
  };
  for (const auto& c : cases) {
    Written written;
    try {
      const auto writer =
          make_record_writer(written.out, c.choice, RecordCount::rows);
      writer->begin(kStudy);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const CommandError& e) {
      EXPECT_EQ(e.message, c.message);
    }
    EXPECT_EQ(written.text(), "") << c.message;
  }
}

TEST(RecordWriter, WritesEachFormatOfAStudy) {
  using F = OutputFormat;
  const std::string csv_header = "row,id,freq,d,regime,notes,error\n";
  const std::string result_row =
      "2,RFID-1,13560000,12920.489213822451,regime_40dB,beyond_flat_earth "
      "curve_no_value,\n";
  const std::string json_row =
      R"({"row":2,"id":"RFID-1","freq":13560000,"d":12920.489213822451,)"
      R"("regime":"regime_40dB","notes":["beyond_flat_earth","curve_no_value"]})";
  const std::string json_error = R"({"row":4,"id":"WPT-3","error":"bad"})";
  const struct {
    F format;
    std::string expected;
  } cases[] = {
      {F::text,
       "   row  id             frequency          d  regime\n"
       "     2  RFID-1         13.56 MHz   12.92 km  ground wave, 40 dB/decade\n"
       "     4  WPT-3  error: bad\n"},
      // The error row keeps the row and the labels; its results are empty.
      {F::csv, csv_header + result_row + "4,WPT-3,,,,,bad\n"},
      {F::json, "[\n" + json_row + ",\n" + json_error + "\n]\n"},
      // A line a row, each whole as its row is written.
      {F::jsonl, json_row + "\n" + json_error + "\n"},
  };
  for (const auto& c : cases) {
    Written written;
    const auto writer =
        make_record_writer(written.out, choice_of(c.format), RecordCount::rows);
    writer->begin(kStudy);
    writer->row(study_row(2, "RFID-1"));
    writer->error_row(study_row(4, "WPT-3"), "bad");
    writer->end();
    EXPECT_EQ(written.text(), c.expected) << static_cast<int>(c.format);
  }
}

TEST(RecordWriter, AStudyWithoutRowsIsItsHeaderAlone) {
  using F = OutputFormat;
  const struct {
    OutputChoice choice;
    std::string expected;
  } cases[] = {
      {choice_of(F::text, "d,regime"), "   row          d  regime\n"},
      {choice_of(F::csv, "d", true), "row,d,error\n,m,\n"},
      {choice_of(F::json), "[\n]\n"},
      {choice_of(F::jsonl), ""},
  };
  for (const auto& c : cases) {
    Written written;
    const auto writer =
        make_record_writer(written.out, c.choice, RecordCount::rows);
    writer->begin(kStudy);
    writer->end();
    EXPECT_EQ(written.text(), c.expected) << c.choice.columns;
  }
}

TEST(RecordWriter, RowNumbersAreWrittenInFull) {
  using F = OutputFormat;
  const struct {
    F format;
    long row;
    std::string expected;
  } cases[] = {
      {F::csv, 100000, "100000,\n"},
      {F::csv, 10000000, "10000000,\n"},
      {F::jsonl, 10000000, "{\"row\":10000000}\n"},
      {F::text, 10000000, "10000000\n"},
  };
  for (const auto& c : cases) {
    Written written;
    const auto writer = make_record_writer(
        written.out, choice_of(c.format, "row"), RecordCount::rows);
    writer->begin(kStudy);
    writer->row(study_row(c.row, ""));
    const std::string text = written.text();
    // The row's line, after the header of text and CSV.
    const std::size_t start = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(text.substr(start == std::string::npos ? 0 : start + 1),
              c.expected)
        << c.row;
  }
}

// A single result: a line a column in text, one object in JSON.
TEST(RecordWriter, WritesASingleResultAsOneRecord) {
  using F = OutputFormat;
  Record record;
  record.add({"freq", "Frequency", "Hz", ColumnKind::number}, 13.56e6);
  record.add({"E_1kW", "Ground wave", "dBuV/m", ColumnKind::number}, Value());
  record.add({"regime", "Regime"},
             Named{"regime_near_close", "near field edge, 40 dB/decade"});
  record.add({"d_curve", "Range on the curve", "m", ColumnKind::number},
             NoNumber{"> 10000 km"});
  record.add({"notes", "Notes"}, TextList(kCodes));
  const std::vector<std::string> notes{"A note."};
  const struct {
    F format;
    std::string expected;
  } cases[] = {
      // What does not apply and the codes are left out; the notes follow.
      {F::text,
       "Frequency (freq)                                                   "
       "13.56 MHz\n"
       "Regime (regime)                            near field edge, 40 "
       "dB/decade\n"
       "Range on the curve (d_curve)                                  > 10000 "
       "km\n"
       "\n"
       "A note.\n"},
      {F::csv,
       "freq,E_1kW,regime,d_curve,notes\n"
       "13560000,,regime_near_close,,beyond_flat_earth curve_no_value\n"},
      {F::json,
       "{\n  \"freq\": 13560000,\n  \"E_1kW\": null,\n"
       "  \"regime\": \"regime_near_close\",\n  \"d_curve\": null,\n"
       "  \"notes\": [\"beyond_flat_earth\",\"curve_no_value\"]\n}\n"},
      {F::jsonl,
       "{\"freq\":13560000,\"E_1kW\":null,\"regime\":\"regime_near_close\","
       "\"d_curve\":null,\"notes\":[\"beyond_flat_earth\",\"curve_no_value\"]}"
       "\n"},
  };
  for (const auto& c : cases) {
    Written written;
    write_record(written.out, choice_of(c.format), record, notes);
    EXPECT_EQ(written.text(), c.expected) << static_cast<int>(c.format);
  }
}

// Over distances: what every row shares once, above a table of the rest.
TEST(RecordWriter, TextShowsSharedColumnsOnceAboveTheTable) {
  const std::vector<Column> columns{
      {.key = "freq",
       .label = "Frequency",
       .unit = "Hz",
       .kind = ColumnKind::number,
       .shared = true},
      {.key = "distance", .unit = "m", .kind = ColumnKind::number},
      {.key = "E", .unit = "dBuV/m", .kind = ColumnKind::number},
  };
  Written written;
  const auto writer = make_record_writer(
      written.out, choice_of(OutputFormat::text), RecordCount::rows);
  writer->begin(columns);
  writer->row(std::vector<Value>{1e6, 1000.0, 104.89191706360207});
  writer->row(std::vector<Value>{1e6, 1e7, NoNumber{"no value"}});
  writer->end();
  EXPECT_EQ(
      written.text(),
      "Frequency (freq)                                                    "
      "   1 MHz\n"
      "\n"
      " distance              E\n"
      "     1 km   104.9 dBuV/m\n"
      " 10000 km       no value\n");
}

// A label as a scenario file gives it, a key too, and a message: no byte
// that a terminal would act on reaches it.
TEST(RecordWriter, TextEscapesControlBytes) {
  const struct {
    std::string label;
    std::string shown;
  } cases[] = {
      {"\x1b[2J", R"(\x1b[2J)"},           {"shop\rdoor", R"(shop\rdoor)"},
      {"two\nlines", R"(two\nlines)"},     {"tab\there", R"(tab\there)"},
      {"bell\x07\x7f", R"(bell\x07\x7f)"}, {"µ° ok", "µ° ok"},
  };
  for (const auto& c : cases) {
    const std::vector<Column> columns{
        {.key = "row", .kind = ColumnKind::count, .role = ColumnRole::row},
        {.key = c.label, .text_width = 1, .role = ColumnRole::label},
        {.key = "error", .role = ColumnRole::error},
    };
    Written written;
    const auto writer = make_record_writer(
        written.out, choice_of(OutputFormat::text), RecordCount::rows);
    writer->begin(columns);
    writer->row(std::vector<Value>{2L, c.label, Value()});
    writer->error_row(std::vector<Value>{3L, c.label, Value()},
                      "bad " + c.label);
    EXPECT_EQ(written.text(), "row  " + c.shown + "\n  2  " + c.shown +
                                  "\n  3  " + c.shown + "  error: bad " +
                                  c.shown + "\n")
        << c.shown;
  }
}

}  // namespace
}  // namespace looprange::studies
