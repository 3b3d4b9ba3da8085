// Text handed to PLplot: its '#' escapes, and how wide a text shows.
#ifndef LOOPRANGE_CHART_PLPLOT_TEXT_H_
#define LOOPRANGE_CHART_PLPLOT_TEXT_H_

#include <string>
#include <string_view>

namespace looprange {

// Glyph widths of PLplot's sans-serif text against the character height,
// measured on its output, for leaving room before text is drawn: an average
// over mixed text (the wider end of it: 0.68 for long labels with many
// narrow letters, 0.74 for short ones with digits), and digits, which are
// wider.
constexpr double kGlyphWidth = 0.75;
constexpr double kDigitWidth = 0.85;

// PLplot reads '#' as the start of an escape (#u superscript, #g Greek...);
// doubling it prints a plain '#'.
std::string escape_plplot_text(const std::string& text);

// Characters that show once drawn: UTF-8 sequences count once, and PLplot
// escapes (#u, #d, ##) count as what they print.
int shown_length(const std::string& text);

// Characters as PLplot keeps them of `escaped`, a text escaped for it: a
// UTF-8 sequence once, and each byte of an escape once (## is two).
int plplot_length(std::string_view escaped);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_PLPLOT_TEXT_H_
