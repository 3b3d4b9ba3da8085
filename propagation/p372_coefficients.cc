#include "propagation/p372_coefficients.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace looprange {
namespace {

struct ArrayLayout {
  std::string_view header;  // the line before the numbers, as written
  std::size_t size;
  std::vector<double> P372Coefficients::*array;
};

constexpr ArrayLayout kArrays[] = {
    {"fakp(29,16,6)", 29 * 16 * 6, &P372Coefficients::fakp},
    {"fakabp(2,6)", 2 * 6, &P372Coefficients::fakabp},
    {"dud(5,12,5)", 5 * 12 * 5, &P372Coefficients::dud},
    {"fam(14,12)", 14 * 12, &P372Coefficients::fam},
};

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' ||
         c == '\v';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Where the numbers after the line `header` begin, or npos without one.
std::size_t after_header(std::string_view text, std::string_view header) {
  std::size_t line = 0;
  while (line < text.size()) {
    std::size_t end = text.find('\n', line);
    if (end == std::string_view::npos) end = text.size();
    if (trimmed(text.substr(line, end - line)) == header) return end;
    line = end + 1;
  }
  return std::string_view::npos;
}

// The next blank-separated word from `pos` on, advancing pos past it; empty
// at the end of the text.
std::string_view next_word(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && !is_blank(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// A word as a reason quotes it: at most 24 characters, and '?' for each
// byte that is not printable ASCII, so a binary file cannot garble the
// message.
std::string quoted(std::string_view word) {
  std::string q = "'";
  for (char c : word.substr(0, 24)) q += (c >= ' ' && c <= '~') ? c : '?';
  return q + (word.size() > 24 ? "...'" : "'");
}

bool read_finite(std::string_view word, double& value) {
  // from_chars takes no leading '+', which free format allows.
  if (word.size() > 1 && word.front() == '+') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::vector<double> read_array(std::string_view text, std::string_view file,
                               const ArrayLayout& layout) {
  std::size_t pos = after_header(text, layout.header);
  if (pos == std::string_view::npos)
    throw P372DataError{std::string(file) + ": no array " +
                        std::string(layout.header)};
  std::vector<double> values;
  values.reserve(layout.size);
  while (values.size() < layout.size) {
    const std::string_view word = next_word(text, pos);
    double value = 0.0;
    if (word.empty() || !read_finite(word, value)) {
      std::string reason = std::string(file) + ": " +
                           std::string(layout.header) + " needs " +
                           std::to_string(layout.size) + " numbers, found " +
                           std::to_string(values.size());
      if (!word.empty()) reason += " before " + quoted(word);
      throw P372DataError{reason};
    }
    values.push_back(value);
  }
  return values;
}

}  // namespace

P372Coefficients parse_p372_coefficients(std::string_view text,
                                         std::string_view file_name) {
  P372Coefficients coefficients;
  for (const ArrayLayout& layout : kArrays)
    coefficients.*layout.array = read_array(text, file_name, layout);
  return coefficients;
}

}  // namespace looprange
