#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

constexpr std::size_t kLineWidth = 78;

}  // namespace

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "'" + string.
std::string in_quotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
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

}  // namespace looprange::batch
