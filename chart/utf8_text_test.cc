#include "chart/utf8_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace looprange {
namespace {

// The boundaries of the Unicode standard's table of well-formed sequences,
// each just inside and just outside.
TEST(Utf8Text, TakesWellFormedSequencesOnly) {
  const struct {
    std::string_view bytes;
    std::size_t length;
  } cases[] = {
      {"a", 1},
      {"\x7f", 1},
      {"\xc2\x80", 2},          // U+0080
      {"\xdf\xbf", 2},          // U+07FF
      {"\xe0\xa0\x80", 3},      // U+0800
      {"\xed\x9f\xbf", 3},      // U+D7FF
      {"\xee\x80\x80", 3},      // U+E000
      {"\xf0\x90\x80\x80", 4},  // U+10000
      {"\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
      {"\x80", 0},              // a continuation byte alone
      {"\xc0\xaf", 0},          // '/' overlong
      {"\xc1\xbf", 0},
      {"\xe0\x9f\xbf", 0},      // overlong U+07FF
      {"\xed\xa0\x80", 0},      // surrogate U+D800
      {"\xf0\x8f\xbf\xbf", 0},  // overlong U+FFFF
      {"\xf4\x90\x80\x80", 0},  // U+110000
      {"\xf5\x80\x80\x80", 0},
      {"\xff", 0},
      {"\xc3", 0},  // cut short
      {"\xe2\x82", 0},
      {"\xc3(", 0},  // continuation missing
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8_sequence_length(c.bytes, 0), c.length)
        << ::testing::PrintToString(std::string(c.bytes));
}

TEST(Utf8Text, FindsTheFirstMalformedByte) {
  EXPECT_EQ(first_malformed_utf8(""), std::string_view::npos);
  EXPECT_EQ(first_malformed_utf8("dBµV/m ≥ 10"), std::string_view::npos);
  EXPECT_EQ(first_malformed_utf8("ab\xff-cd"), 2u);
  EXPECT_EQ(first_malformed_utf8("µ\xc3"), 2u);
}

}  // namespace
}  // namespace looprange
