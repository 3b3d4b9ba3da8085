// Text helpers shared by messages and help texts: blanks trimmed, texts
// split and lists joined, a user's text made printable and quoted, paragraphs
// wrapped to a terminal's width.
#ifndef LOOPRANGE_STUDIES_MESSAGES_TEXT_HELPERS_H_
#define LOOPRANGE_STUDIES_MESSAGES_TEXT_HELPERS_H_

#include <string>
#include <string_view>
#include <vector>

namespace looprange::studies {

// `text` without the blanks and tabs at either end.
std::string_view trim(std::string_view text);

// The parts of `text` between the `separator`s, empty ones included:
// split("a::b", ':') is {"a", "", "b"}; an empty text is one empty part.
std::vector<std::string_view> split(std::string_view text, char separator);

// The parts with `separator` between them: join(names, ", ") is
// "city, rural". Parts are anything that appends to a string.
template <typename Parts>
std::string join(const Parts& parts, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const auto& part : parts) {
    if (!first) text.append(separator);
    first = false;
    text += part;
  }
  return text;
}

// Appends `text` safe on a terminal: each control byte written as an escape
// (\r, \n, \t, \x00 .. \x1f, \x7f), and so is each byte of a control
// character of UTF-8 (U+0080 .. U+009F: \xc2\x9b) or of what is not UTF-8
// at all (\xff); every other byte as it is.
void append_escaped(std::string& out, std::string_view text);

// `text` escaped as append_escaped() does, and whole: for a path a message
// names, which a cut would make ambiguous.
std::string escaped(std::string_view text);

// A user's text as a message shows it, safe on a terminal and short: its
// control bytes escaped as append_escaped() does, and a text longer than 40
// bytes cut to its first 40 (not inside a UTF-8 character) and "…".
std::string printable(std::string_view text);

// printable(text) in single quotes.
std::string in_quotes(std::string_view text);

// A message as the tool shows it, on the error output or in a row's error:
// escaped as append_escaped() escapes, but for its own line breaks, so that
// no fragment of a user's text that a message echoes can work the terminal.
std::string terminal_safe(std::string_view message);

// `paragraph` broken between words into lines of at most 78 characters
// (a longer word stands alone); lines after the first start with `indent`.
// Ends with a newline. Help prints descriptions and footers as given, so
// help paragraphs are wrapped with this.
std::string wrap(std::string_view paragraph, std::string_view indent = "");

// `text` with its line breaks made blanks, for wrap: a text kept broken as
// the tool's output shows it, reflowed for help.
std::string one_line(std::string_view text);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_TEXT_HELPERS_H_
