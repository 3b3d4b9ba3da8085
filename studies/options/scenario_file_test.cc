/*
 * Checks how a scenario file's header and its rows become inputs and carried labels, and the exact
 * wording of the refusals. Records are built in memory, already split into fields, so no CSV text
 * is parsed here. A header goes through read_columns(), whose result then tells read_scenario()
 * which field each cell of a row sets, whether it is only carried, and which decimal mark its
 * numbers may have. Messages are compared whole, so a change of wording in the reader, or in an
 * input's name, unit or range, has to be matched in the tables below.
 */
#include "studies/options/scenario_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

// Leaves `error` unset, so the record counts as well formed; a test of a malformed one sets it
// afterwards. The default line is the header's, and rows pass 2. Fields are taken as they are,
// blanks included, since trimming is the reader's work.
CsvRecord record_of(std::vector<std::string> fields, long line = 1) {
  CsvRecord record;
  record.line = line;
  record.fields = std::move(fields);
  return record;
}

// Blanks and tabs around a name are dropped before it is looked up, so " frequency" and
// "\tfield-limit " still find their inputs.
TEST(ReadColumns, TakesInputsAndCarriesTheOtherColumns) {
  const Checked<ScenarioColumns> columns = read_columns(
      record_of({"id", " frequency", "\tfield-limit ", "comment", "E1kW"}));
  // Stops the test here on a refusal, as the lines below reach into the value, which a refused
  // header does not have; the reason is printed instead.
  ASSERT_TRUE(columns) << columns.reason();
  ASSERT_EQ(columns->fields.size(), 5u);
  EXPECT_EQ(columns->fields[0], nullptr);
  // Compared by address: a field points at its descriptor in the input table, so the same pointer
  // means the same input.
  EXPECT_EQ(columns->fields[1]->input, &kFrequency);
  EXPECT_EQ(columns->fields[2]->input, &kFieldLimit);
  EXPECT_EQ(columns->fields[3], nullptr);
  EXPECT_EQ(columns->fields[4]->input, &kE1kW);
  // `fields` has an entry for every column but `carried` only for the labels, so the first nullptr
  // in `fields` goes with "id" and the second with "comment".
  EXPECT_EQ(columns->carried, (std::vector<std::string>{"id", "comment"}));
}

// A column names an input by its option or by the output column that
// shows it, in any mix.
TEST(ReadColumns, TakesAnInputByItsOutputKeyToo) {
  // Without a unit in brackets a name or key must match exactly, so the keys are spelled here with
  // the capitals the output uses.
  const Checked<ScenarioColumns> columns = read_columns(
      record_of({"freq", "H_dBuA", "r", "E_1kW", "Max_E_int", "BW", "id"}));
  ASSERT_TRUE(columns) << columns.reason();
  const InputDescriptor* expected[] = {&kFrequency,         &kFieldLimit,
                                       &kMeasuringDistance, &kE1kW,
                                       &kServiceLevel,      &kBandwidth};
  // Covers the six inputs only; the seventh column, "id", is checked through `carried`.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    ASSERT_NE(columns->fields[i], nullptr) << i;
    EXPECT_EQ(columns->fields[i]->input, expected[i]) << i;
  }
  EXPECT_EQ(columns->carried, (std::vector<std::string>{"id"}));
}

// read_columns() stops at the first column it refuses, and the order of its checks decides the
// message. "frequency " is trimmed and then found among the names already seen, so it appears
// twice, while " freq" is a new name that lands on an input already taken. "Bandwidth" is refused
// although only its case differs, because any case is accepted only before a unit.
TEST(ReadColumns, RefusesHeadersThatCannotBeMeant) {
  const struct {
    std::vector<std::string> header;
    std::string reason;
  } cases[] = {
      {{"frequncy", "field-limit"},
       "'frequncy' is not a scenario input; did you mean 'frequency'?"},
      {{"id", "Bandwidth"},
       "'Bandwidth' is not a scenario input; did you mean 'bandwidth'?"},
      {{"frequency", "", "noise"}, "column 2 has no name"},
      {{"frequency", " "}, "column 2 has no name"},
      {{"frequency", "frequency "}, "the column 'frequency' appears twice"},
      {{"id", "id"}, "the column 'id' appears twice"},
      {{"frequency", "id", " freq"},
       "the columns 'frequency' and 'freq' are both frequency"},
      {{"BW", "bandwidth"},
       "the columns 'BW' and 'bandwidth' are both bandwidth"},
      {{"frequency", "d_interference"},
       "the column 'd_interference' would be carried to the output beside "
       "the result of that name: rename it"},
      {{"row"},
       "the column 'row' would be carried to the output beside the result "
       "of that name: rename it"},
      // UTF-16 without a byte order mark, little- and big-endian.
      {{std::string("f\0r\0", 4), std::string("\0n\0", 3)},
       "the name of column 1 holds a NUL byte, as UTF-16 text would: save "
       "the file as UTF-8 (\"CSV UTF-8\" in a spreadsheet)"},
      {{"id", std::string("\0n", 2)},
       "the name of column 2 holds a NUL byte, as UTF-16 text would: save "
       "the file as UTF-8 (\"CSV UTF-8\" in a spreadsheet)"},
  };
  for (const auto& c : cases) {
    const Checked<ScenarioColumns> columns = read_columns(record_of(c.header));
    // A header that was wrongly accepted fails here too, as its reason is empty.
    EXPECT_EQ(columns.reason(), c.reason) << c.header.front();
  }
  // The field itself is a valid name, so the refusal can come only from `error`, which is checked
  // before the fields and passed on word for word.
  CsvRecord malformed = record_of({"frequency"});
  malformed.error = "text after the closing quote of a field";
  EXPECT_EQ(read_columns(malformed).reason(), malformed.error);
}

// With a unit in brackets the name may differ in case and have '_' for '-', and needs no blank
// before the bracket. A name that is neither an input nor close to one makes the column a label,
// whatever the brackets hold: "Frequency band (Hz)" is carried even though Hz is a unit of an
// input. "(note)" has nothing before its bracket, so it is not split at all.
TEST(ReadColumns, ReadsANameWithTheUnitOfItsInput) {
  const struct {
    std::string name;
    const InputDescriptor* input;  // nullptr: a label, carried
  } cases[] = {
      {"Frequency [Hz]", &kFrequency},
      {"field-limit (dBuA/m)", &kFieldLimit},
      {"Field_Limit(dBµA/m)", &kFieldLimit},
      {"E1kW [ dBuV/m ]", &kE1kW},
      {"noise [DBUV/M]", &kNoise},
      {"distance [m]", &kMeasuringDistance},
      {"Bandwidth (hz)", &kBandwidth},
      {"sigma [S/m]", &kSigma},
      {"Freq [Hz]", &kFrequency},  // by its key
      // Labels: no input's name before the brackets, or no name at all.
      {"comment (free text)", nullptr},
      {"Frequency band (Hz)", nullptr},
      {"(note)", nullptr},
      {"notes [dB]", nullptr},
  };
  for (const auto& c : cases) {
    const Checked<ScenarioColumns> columns =
        read_columns(record_of({"id", c.name}));
    ASSERT_TRUE(columns) << c.name << ": " << columns.reason();
    const ScenarioField* field = columns->fields[1];
    EXPECT_EQ(field ? field->input : nullptr, c.input) << c.name;
    // "id" is always carried, so the count is 1 when the second column is an input and 2 when it
    // is a label as well.
    EXPECT_EQ(columns->carried.size(), c.input ? 1u : 2u) << c.name;
  }
}

// The hint about prefixes needs an SI prefix followed by the input's own unit: "MHz" is M and Hz,
// "km" is k and m. "M" alone is too short for it, and in "k\rm" what follows the k is not m. A
// misspelt name is answered before its unit is looked at, so "frequncy (MHz)" gets the suggestion
// with Hz and no hint. Suggestions keep the kind of bracket the file used.
TEST(ReadColumns, RefusesAnotherUnitOrASlipBeforeTheUnit) {
  const struct {
    std::vector<std::string> header;
    std::string reason;
  } cases[] = {
      {{"Frequency [MHz]"},
       "the column 'Frequency [MHz]': frequency takes hertz (Hz), not MHz: "
       "head the column 'frequency [Hz]' and write the prefix on each value"},
      {{"distance (km)"},
       "the column 'distance (km)': distance takes metres (m), not km: head "
       "the column 'distance (m)' and write the prefix on each value"},
      {{"noise [dBuA/m]"},
       "the column 'noise [dBuA/m]': noise takes dBuV/m, not dBuA/m: head "
       "the column 'noise [dBuV/m]'"},
      {{"distance [M]"},
       "the column 'distance [M]': distance takes metres (m), not M: head "
       "the column 'distance [m]'"},
      // What the file gives is shown safe for a terminal.
      {{"distance [k\rm]"},
       "the column 'distance [k\\rm]': distance takes metres (m), not k\\rm: "
       "head the column 'distance [m]'"},
      {{"month (1-12)"},
       "the column 'month (1-12)': month takes no unit: head the column "
       "'month'"},
      {{"airborne (yes/no)"},
       "the column 'airborne (yes/no)': airborne takes no unit: head the "
       "column 'airborne'"},
      // A label close to an input's name gets the suggestion the input
      // would, with the unit the input takes.
      {{"Frequncy [Hz]"},
       "'Frequncy [Hz]' is not a scenario input; did you mean 'frequency "
       "[Hz]'?"},
      {{"frequncy (MHz)"},
       "'frequncy (MHz)' is not a scenario input; did you mean 'frequency "
       "(Hz)'?"},
      {{"grund (type)"},
       "'grund (type)' is not a scenario input; did you mean 'ground'?"},
      // One input under two names.
      {{"frequency", "Frequency [Hz]"},
       "the columns 'frequency' and 'Frequency [Hz]' are both frequency"},
      {{"freq", "frequency (Hz)"},
       "the columns 'freq' and 'frequency (Hz)' are both frequency"},
  };
  for (const auto& c : cases) {
    const Checked<ScenarioColumns> columns = read_columns(record_of(c.header));
    // Labelled by the last column, which is the refused one in the cases with two columns.
    EXPECT_EQ(columns.reason(), c.reason) << c.header.back();
  }
}

// A header broken on its way (a second byte-order mark, a bracket left
// open, names joined by a separator other than the file's) is refused with
// the suggestion a slip gets, where it meant an input; a label stays one.
TEST(ReadColumns, RefusesABrokenHeaderThatMeantAnInput) {
  const struct {
    // The byte-order mark stands as a literal of its own, joined to the name by the compiler. A
    // hex escape runs on over any hex digits after it, so in one literal the 'f' of "frequency"
    // would be taken into "\xBF".
    std::vector<std::string> header;
    // The file's own separator, which the search for a foreign one skips. A single piece that
    // heads an input is enough to refuse the name, as in "Loop,Frequency [Hz]"; "Site, town" has
    // none and stays a label.
    char separator;
    std::string reason;  // empty: read, the last column a label
  } cases[] = {
      {{"\xEF\xBB\xBF"
        "frequency",
        "noise"},
       ',',
       "'\\xef\\xbb\\xbffrequency' is not a scenario input: it begins with a "
       "second byte-order mark; did you mean 'frequency'?"},
      {{"\xEF\xBB\xBF"
        "Frequency [Hz]"},
       ',',
       "'\\xef\\xbb\\xbfFrequency [Hz]' is not a scenario input: it begins "
       "with a second byte-order mark; did you mean 'Frequency [Hz]'?"},
      {{"\xEF\xBB\xBF"
        "frequncy"},
       ';',
       "'\\xef\\xbb\\xbffrequncy' is not a scenario input: it begins with a "
       "second byte-order mark; did you mean 'frequency'?"},
      {{"\xEF\xBB\xBF"
        "Loop"},
       ',',
       "'\\xef\\xbb\\xbfLoop' is not a scenario input: it begins with a "
       "second byte-order mark; did you mean 'Loop'?"},
      {{"Loop", "frequency [Hz"},
       ',',
       "'frequency [Hz' is not a scenario input; did you mean 'frequency "
       "[Hz]'?"},
      {{"Distance (m"},
       ',',
       "'Distance (m' is not a scenario input; did you mean 'distance "
       "(m)'?"},
      {{"frequncy [MHz"},
       ',',
       "'frequncy [MHz' is not a scenario input; did you mean 'frequency "
       "[Hz]'?"},
      {{"frequency;field-limit;E1kW"},
       ',',
       "'frequency;field-limit;E1kW' is not a scenario input: it holds ';', "
       "where this file separates its columns by ','; did you mean the "
       "columns 'frequency', 'field-limit' and 'E1kW'?"},
      {{"Loop,Frequency [Hz]"},
       ';',
       "'Loop,Frequency [Hz]' is not a scenario input: it holds ',', where "
       "this file separates its columns by ';'; did you mean the columns "
       "'Loop' and 'Frequency [Hz]'?"},
      {{"frequency\tnoise"},
       ';',
       "'frequency\\tnoise' is not a scenario input: it holds '\\t', where "
       "this file separates its columns by ';'; did you mean the columns "
       "'frequency' and 'noise'?"},
      // Empty pieces name no column.
      {{";frequency;;noise;"},
       ',',
       "';frequency;;noise;' is not a scenario input: it holds ';', where "
       "this file separates its columns by ','; did you mean the columns "
       "'frequency' and 'noise'?"},
      // Labels all the same: no input in them.
      {{"Comment (free text"}, ',', ""},
      {{"Notes;;"}, ',', ""},
      {{";;"}, ',', ""},
      {{"Notes; remarks"}, ',', ""},
      {{"Site, town"}, ';', ""},
  };
  for (const auto& c : cases) {
    const Checked<ScenarioColumns> columns =
        read_columns(record_of(c.header), c.separator);
    if (c.reason.empty()) {
      ASSERT_TRUE(columns) << columns.reason();
      // Being read is not enough: the odd name must have become a carried column, not an input.
      EXPECT_EQ(columns->fields.back(), nullptr) << c.header.back();
    } else {
      EXPECT_EQ(columns.reason(), c.reason) << c.header.back();
    }
  }
}

TEST(ReadScenario, ReadsTrimmedCellsAndCarriesLabelsAsTheyAre) {
  const ScenarioColumns columns = *read_columns(record_of(
      {"id", "frequency", "field-limit", "E1kW", "noise", "bandwidth"}));
  ScenarioInputs inputs;
  std::vector<std::string_view> carried;
  // Kept in a variable because `carried` holds views into the record's fields, which are still
  // read at the end of the test.
  const CsvRecord row =
      record_of({" road 1 ", " 125k\t", "42 ", "80", "30", " 9k"}, 2);
  EXPECT_EQ(read_scenario(row, columns, inputs, carried).reason(), "");
  // The prefix is applied and the blanks dropped: " 125k\t" gives 125 x 1000 = 125e3. The label "
  // road 1 " below keeps its blanks, as only the cells of inputs are trimmed.
  EXPECT_EQ(inputs.frequency, 125e3);
  EXPECT_EQ(inputs.bandwidth, 9e3);
  EXPECT_EQ(carried, (std::vector<std::string_view>{" road 1 "}));
}

// A refused cell does not end the reading of the row, so the first case collects three problems,
// in column order and joined by "; ". Only a row without refused cells goes on to be resolved as a
// scenario, which is why the empty field-limit is reported in the third case and not in the
// second.
TEST(ReadScenario, NamesEveryRefusedCell) {
  const ScenarioColumns columns =
      *read_columns(record_of({"frequency", "field-limit", "E1kW", "noise",
                               "bandwidth", "broadband", "comment"}));
  const struct {
    std::vector<std::string> row;
    std::string problems;
    // One label even where cells are refused, since the loop runs on to the last column; none
    // where the number of fields is wrong, as that is refused before any cell is read.
    std::size_t carried;
  } cases[] = {
      {{"12x", "42", "80", "30", "200M", "maybe", "c"},
       "column frequency: '12x' is not a number; column bandwidth: 200M is "
       "outside the accepted range, 1 Hz to 100 MHz; column broadband: "
       "'maybe' is not yes or no (y/n, true/false, 1/0)",
       1},
      // No complaint that a refused input is missing.
      {{"x", "", "80", "30", "9k", "", "c"},
       "column frequency: 'x' is not a number",
       1},
      // With every cell read, what the inputs lack as a scenario.
      {{"125k", "", "80", "30", "9k", "", "c"},
       "column field-limit: required, but not given",
       1},
      {{"125k", "42"}, "has 2 fields where the header has 7", 0},
  };
  for (const auto& c : cases) {
    // New inputs for every row: an empty cell is skipped rather than reset, so a value set by an
    // earlier row would stay. `carried`, by contrast, is cleared by read_scenario().
    ScenarioInputs inputs;
    std::vector<std::string_view> carried;
    EXPECT_EQ(
        read_scenario(record_of(c.row, 2), columns, inputs, carried).reason(),
        c.problems)
        << c.row.front();
    // Only the count may be checked here: the record was a temporary, so the views into it no
    // longer point at live text.
    EXPECT_EQ(carried.size(), c.carried) << c.row.front();
  }
}

// The same header and row are read under each separator, so only the decimal mark that
// read_columns() derives from it can change the result.
TEST(ReadScenario, TakesADecimalCommaWhereTheCommaSeparatesNoFields) {
  const CsvRecord header = record_of(
      {"frequency", "field-limit", "distance", "E1kW", "noise-environment",
       "latitude", "longitude", "month", "local-hour", "bandwidth", "comment"});
  const CsvRecord row = record_of({"13,56M", "42,5", "0,5", "80", "city",
                                   "48,85", "-2,35", "7,0", "12", "9k", "a,b"},
                                  2);
  // Both separators leave the comma free to be a decimal mark: "13,56M" is 13.56e6, and "7,0" is
  // still the whole number 7. The comma in the label "a,b" is left alone.
  for (char separator : {';', '\t'}) {
    const ScenarioColumns columns = *read_columns(header, separator);
    ScenarioInputs inputs;
    std::vector<std::string_view> carried;
    EXPECT_EQ(read_scenario(row, columns, inputs, carried).reason(), "")
        << separator;
    EXPECT_EQ(inputs.frequency, 13.56e6);
    EXPECT_EQ(inputs.field_limit, 42.5);
    EXPECT_EQ(inputs.distance, 0.5);
    EXPECT_EQ(inputs.latitude, 48.85);
    EXPECT_EQ(inputs.longitude, -2.35);
    EXPECT_EQ(inputs.month, 7);
    EXPECT_EQ(carried, (std::vector<std::string_view>{"a,b"}));
  }
  // With commas between the fields, a comma in a (quoted) number is no
  // decimal mark.
  const ScenarioColumns columns = *read_columns(header, ',');
  ScenarioInputs inputs;
  std::vector<std::string_view> carried;
  // The six cells with a comma are refused one by one, while "80", "12", "9k" and "city" pass and
  // the label raises no complaint.
  EXPECT_EQ(read_scenario(row, columns, inputs, carried).reason(),
            "column frequency: '13,56M' is not a number; column field-limit: "
            "'42,5' is not a number; column distance: '0,5' is not a number; "
            "column latitude: '48,85' is not a number; column longitude: "
            "'-2,35' is not a number; column month: '7,0' is not a number");
}

}  // namespace
}  // namespace looprange::studies
