#include "chart/utf8_text.h"

namespace looprange {
namespace {

bool in(unsigned char byte, unsigned char lo, unsigned char hi) {
  return byte >= lo && byte <= hi;
}

}  // namespace

// The table of well-formed byte sequences of the Unicode standard: the lead
// byte sets the length and the range of the second byte, which shuts out
// overlong forms, surrogates and code points past U+10FFFF.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char second_lo = 0x80, second_hi = 0xBF;
  if (in(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) second_lo = 0xA0;
    if (lead == 0xED) second_hi = 0x9F;
  } else if (in(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) second_lo = 0x90;
    if (lead == 0xF4) second_hi = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (!in(static_cast<unsigned char>(text[at + 1]), second_lo, second_hi))
    return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!in(static_cast<unsigned char>(text[at + k]), 0x80, 0xBF)) return 0;
  return length;
}

std::size_t first_malformed_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

}  // namespace looprange
