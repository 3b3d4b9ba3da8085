#include "studies/messages/text_helpers.h"

#include <algorithm>

#include "chart/utf8_text.h"

namespace looprange::studies {
namespace {

constexpr std::size_t kLineWidth = 78;
// A message quotes this much of a user's text: enough to find it, short
// enough that a field of a megabyte does not flood the terminal.
constexpr std::size_t kMostQuotedBytes = 40;

bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void append_byte_escape(std::string& out, char c) {
  if (c == '\r') {
    out += "\\r";
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\t') {
    out += "\\t";
  } else {
    constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

enum class LineBreaks { escaped, kept };

void append_escaped(std::string& out, std::string_view text,
                    LineBreaks line_breaks) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = utf8_sequence_length(text, at);
    const bool c1_control = length == 2 && byte == 0xC2 &&
                            static_cast<unsigned char>(text[at + 1]) < 0xA0;
    const bool shown =
        length == 1 ? byte >= 0x20 && byte != 0x7F : length > 1 && !c1_control;
    const std::size_t bytes = std::max<std::size_t>(length, 1);
    if (shown || (text[at] == '\n' && line_breaks == LineBreaks::kept))
      out.append(text.substr(at, bytes));
    else
      for (const char c : text.substr(at, bytes)) append_byte_escape(out, c);
    at += bytes;
  }
}

}  // namespace

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

void append_escaped(std::string& out, std::string_view text) {
  append_escaped(out, text, LineBreaks::escaped);
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  append_escaped(out, text);
  return out;
}

std::string printable(std::string_view text) {
  std::string_view shown = text;
  if (text.size() > kMostQuotedBytes) {
    // Back to the start of the character the cut would split: three bytes
    // at most, even in bytes that are not UTF-8.
    std::size_t cut = kMostQuotedBytes;
    while (cut > kMostQuotedBytes - 3 && is_utf8_continuation(text[cut])) --cut;
    shown = text.substr(0, cut);
  }
  std::string out;
  out.reserve(shown.size() + 4);
  append_escaped(out, shown);
  if (shown.size() < text.size()) out += "…";
  return out;
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "'" + string.
std::string in_quotes(std::string_view text) {
  std::string out;
  out += '\'';
  out += printable(text);
  out += '\'';
  return out;
}

std::string terminal_safe(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  append_escaped(out, message, LineBreaks::kept);
  return out;
}

std::string wrap(std::string_view paragraph, std::string_view indent) {
  std::string text;
  std::size_t line_start = 0;
  while (!paragraph.empty()) {
    const std::size_t end = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, end);
    paragraph.remove_prefix(end == std::string_view::npos ? paragraph.size()
                                                          : end + 1);
    if (word.empty()) continue;
    if (text.size() > line_start) {
      if (text.size() - line_start + 1 + word.size() > kLineWidth) {
        text += '\n';
        line_start = text.size();
        text += indent;
      } else {
        text += ' ';
      }
    }
    text += word;
  }
  text += '\n';
  return text;
}

std::string one_line(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\n') c = ' ';
  return line;
}

}  // namespace looprange::studies
