#include "chart/subtitle_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/plplot_text.h"

namespace looprange {
namespace {

using Lines = std::vector<std::string>;

TEST(SubtitleLines, FillsLinesWithWholePartsAfterTheirCommas) {
  EXPECT_EQ(subtitle_lines("", 40), Lines{});
  EXPECT_EQ(subtitle_lines("a 1, b 2, c 3", 40), Lines{"a 1, b 2, c 3"});
  // "a 1, b 2," is 9 characters; with " c 3" it would be 13.
  EXPECT_EQ(subtitle_lines("a 1, b 2, c 3", 9), (Lines{"a 1, b 2,", "c 3"}));
  // Lines are escaped for PLplot, and counted as shown.
  EXPECT_EQ(subtitle_lines("#1 x, #2 y", 6), (Lines{"##1 x,", "##2 y"}));
}

// A part longer than a line, a path of many sections, is broken after its
// own commas, its pieces joined without a blank as they stood; a piece
// longer than a line is cut where the line is full.
TEST(SubtitleLines, BreaksALongPartAfterItsOwnCommasThenAnywhere) {
  EXPECT_EQ(subtitle_lines("fixed 1, path a:1,b:2,c:3, bw 9", 10),
            (Lines{"fixed 1,", "path a:1,", "b:2,c:3,", "bw 9"}));
  EXPECT_EQ(subtitle_lines("abcdefghij", 4), (Lines{"abcd", "efgh", "ij"}));
  // A cut falls between characters, never inside one.
  EXPECT_EQ(subtitle_lines("µµµµµ", 2), (Lines{"µµ", "µµ", "µ"}));
}

// However wide the page, no line is longer than PLplot takes a text,
// '#' counting twice; nothing of the subtitle is lost.
TEST(SubtitleLines, NoLineExceedsTheLongestChartText) {
  std::string path;
  for (int k = 0; k < 20; ++k)
    path += std::string(k ? "," : "") +
            "0.0012345678901234567/15.123456789012345:12345.678901234567";
  const std::string subtitle = "frequency 1 MHz, path " + path + ", BW 9 kHz";
  const Lines lines = subtitle_lines(subtitle, 1e6);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(plplot_length(line), kMostChartTextChars);
    joined += line;
  }
  // Cut after commas, without their blanks: the text without blanks is whole.
  std::string unblanked;
  for (char c : subtitle)
    if (c != ' ') unblanked += c;
  std::string joined_unblanked;
  for (char c : joined)
    if (c != ' ') joined_unblanked += c;
  EXPECT_EQ(joined_unblanked, unblanked);

  // 500 '#' a line: 1000 as PLplot is handed them.
  EXPECT_EQ(subtitle_lines(std::string(1500, '#'), 1e6),
            Lines(3, std::string(1000, '#')));
}

}  // namespace
}  // namespace looprange
