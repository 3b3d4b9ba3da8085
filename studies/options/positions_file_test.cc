/*
 * Feeds CSV texts held in memory to read_positions() and checks the distances or the exact
 * refusal. No file is opened, so read_positions_file() and failures of reading stay outside these
 * tests.
 */
#include "studies/options/positions_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// The reader is a named local because read_positions() takes it by non-const reference and
// advances it.
Checked<std::vector<double>> positions(const std::string& text) {
  CsvReader reader(text);
  return read_positions(reader);
}

// A column of distances with prefixes and the unit, or x and y on either
// side of the victim (3-4-5 triangles), among other columns, with commas or
// with semicolons and decimal commas.
TEST(PositionsFile, ReadsDistancesOrPlaces) {
  // In the third case the semicolon header makes the comma a decimal mark: 0,4k and -0,3k are 400
  // m and -300 m, and hypot gives 500.
  const struct {
    const char* text;
    std::vector<double> expected;
  } cases[] = {
      {"distance\n15\n40 m\n0.2k\n", {15, 40, 200}},
      {"id,x,y\nshop,30,40\nflat,-300,-400\n", {50, 500}},
      {"y;note;x\n0,4k;a;-0,3k\n", {500}},
      {"x,y,distance\n1,1,7\n", {7}},  // the distance column rules
  };
  for (const auto& c : cases) {
    const Checked<std::vector<double>> read = positions(c.text);
    ASSERT_TRUE(read) << c.text << ": " << read.reason();
    ASSERT_EQ(read->size(), c.expected.size()) << c.text;
    // The tolerance is relative, a billionth of the expected distance, as prefixes and hypot may
    // round.
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR((*read)[i], c.expected[i], 1e-9 * c.expected[i]) << c.text;
  }
}

TEST(PositionsFile, RefusesWithTheLineAndTheReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "no header: the file is empty"},
      {"id,x\n1,2\n",
       "the header names neither a column 'distance' nor the columns 'x' and "
       "'y'"},
      {"distance\n", "no device: only a header"},
      {"distance\n12\n\"3\n",
       "line 3: the quoted field opened on line 3 is not closed"},
      {"distance,id\n12,a\n,b\n", "line 3: distance: no value"},
      {"x,y\n3\n", "line 2: y: no value"},
      {"distance\n0\n",
       "line 2: distance: 0 is outside the accepted range, 0.01 m to 10 Mm"},
      {"x,y\n0,0.001\n",
       "line 2: the device is 0.001 m from the victim, outside 0.01 m to 10 "
       "Mm"},
      {"distance\n12 kHz\n",
       "line 2: distance: '12 kHz': kHz is not a unit of this value, which "
       "takes metres (m)"},
  };
  for (const auto& c : cases) {
    const Checked<std::vector<double>> read = positions(c.text);
    // Stops the test if a text is accepted, before its reason is asked for.
    ASSERT_FALSE(read) << c.text;
    EXPECT_EQ(read.reason(), c.reason) << c.text;
  }
}

}  // namespace
}  // namespace looprange::studies
