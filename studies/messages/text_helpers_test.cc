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
      // Bytes above ASCII are text (UTF-8), not control bytes.
      {"µ° \xff", "'µ° \xff'"},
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

}  // namespace
}  // namespace looprange::studies
