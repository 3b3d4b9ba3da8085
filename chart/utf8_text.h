// Well-formed UTF-8, as charts and messages take it: no overlong forms, no
// surrogates, nothing above U+10FFFF, every sequence whole.
#ifndef LOOPRANGE_CHART_UTF8_TEXT_H_
#define LOOPRANGE_CHART_UTF8_TEXT_H_

#include <cstddef>
#include <string_view>

namespace looprange {

// The length in bytes (1 to 4) of the well-formed UTF-8 sequence that starts
// at text[at]; 0 where none does (a stray or missing continuation byte, an
// overlong form, a surrogate, a code point above U+10FFFF).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);

// Where the first byte of `text` stands that starts no well-formed
// sequence; npos when all of it is well-formed.
std::size_t first_malformed_utf8(std::string_view text);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_UTF8_TEXT_H_
