/*
 * Escaping adds a byte per '#', and the two counts take the escaped text: "#1" becomes "##1", 2
 * characters shown but 3 kept.
 */
#include "chart/plplot_text.h"

namespace looprange {

std::string escape_plplot_text(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    escaped += c;
    if (c == '#') escaped += '#';
  }
  return escaped;
}

int shown_length(const std::string& text) {
  int length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '#' that ends the text has no letter to skip, so it falls through and counts as one
    // character.
    if (text[i] == '#' && i + 1 < text.size()) {
      ++i;  // the escape letter
      if (text[i] == '#') ++length;
      continue;
    }
    // Continuation bytes of a UTF-8 sequence add nothing.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++length;
  }
  return length;
}

int plplot_length(std::string_view escaped) {
  int length = 0;
  for (char c : escaped)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
  return length;
}

}  // namespace looprange
