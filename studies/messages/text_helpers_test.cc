#include "studies/messages/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace looprange::studies {
namespace {

TEST(InQuotes, ShowsControlBytesAsEscapes) {
  using namespace std::string_literals;
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"12x", "'12x'"},
      {"", "''"},
      // A CR would move the cursor back over "12": "'125k'" on a terminal.
      {"12\r5k", R"('12\r5k')"},
      {"a\nb\tc", R"('a\nb\tc')"},
      {"1\0002"s, R"('1\x002')"},
      {"\x1b[31m\x7f", R"('\x1b[31m\x7f')"},
      // UTF-8 is text, but not its control characters (CSI, U+009B, works
      // a terminal as ESC [ does), nor bytes that are not UTF-8.
      {"µ° ≥ 10 dBµV/m", "'µ° ≥ 10 dBµV/m'"},
      {"\xc2\x9b"
       "2J\xc2\xa0",
       R"('\xc2\x9b2J)"
       "\xc2\xa0'"},
      {"12\xff"
       "5k \xc3( \xe2\x82",
       R"('12\xff5k \xc3( \xe2\x82')"},
      {"\xed\xa0\x80 \xc0\xaf", R"('\xed\xa0\x80 \xc0\xaf')"},
  };
  for (const auto& c : cases) EXPECT_EQ(in_quotes(c.text), c.quoted) << c.text;
}

TEST(InQuotes, ShortensALongTextToItsFirst40Bytes) {
  const std::string forty(40, 'x');
  const struct {
    std::string text, quoted;
  } cases[] = {
      {forty, "'" + forty + "'"},
      {forty + "y", "'" + forty + "…'"},
      {std::string(1 << 20, '7'), "'" + std::string(40, '7') + "…'"},
      // Cut before a character that the 40th byte would split.
      {std::string(39, 'x') + "µm", "'" + std::string(39, 'x') + "…'"},
      // The escapes are of the 40 bytes kept.
      {std::string(39, 'x') + "\r\r", "'" + std::string(39, 'x') + "\\r…'"},
      // Bytes that are not UTF-8 are cut as any: only a character's own
      // continuation bytes move the cut.
      {std::string(60, '\x80'),
       [] {
         std::string quoted("'");
         for (int i = 0; i < 37; ++i) quoted += "\\x80";
         quoted += "…'";
         return quoted;
       }()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(in_quotes(c.text), c.quoted) << c.text.substr(0, 50);
}

// A path is escaped as a value is, but never cut: its end names the file.
TEST(Escaped, KeepsALongPathWholeWithItsControlBytesEscaped) {
  const std::string folder = "/srv/" + std::string(60, 'd');
  EXPECT_EQ(escaped(folder + "/COEFF01W.txt"), folder + "/COEFF01W.txt");
  EXPECT_EQ(escaped(folder + "\x1b[2J\r/COEFF01W.txt"),
            folder + R"(\x1b[2J\r/COEFF01W.txt)");
}

// Every fragment a message echoes is safe, wherever it stands in the
// message; the message's own line breaks stay.
TEST(TerminalSafe, EscapesAllButTheMessagesLineBreaks) {
  EXPECT_EQ(terminal_safe("'125k\\x1b[2J': k\x1b[2J is not a unit"),
            R"('125k\x1b[2J': k\x1b[2J is not a unit)");
  EXPECT_EQ(terminal_safe("no option --a\xff\x07\nRun 'looprange-batch'"),
            "no option --a\\xff\\x07\nRun 'looprange-batch'");
  EXPECT_EQ(terminal_safe("\r\t\xc2\x85 µ"), R"(\r\t\xc2\x85 µ)");
}

}  // namespace
}  // namespace looprange::studies
