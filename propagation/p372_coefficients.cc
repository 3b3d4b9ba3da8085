#include "propagation/p372_coefficients.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace looprange {
namespace {

struct ArrayLayout {
  std::string_view header;  // the line before the numbers, as written
  std::size_t size;
  double most;  // the bound of its numbers' magnitude
  std::vector<double> P372Coefficients::*array;
};

constexpr ArrayLayout kArrays[] = {
    {"fakp(29,16,6)", 29 * 16 * 6, kMostFakp, &P372Coefficients::fakp},
    {"fakabp(2,6)", 2 * 6, kMostFakabp, &P372Coefficients::fakabp},
    {"dud(5,12,5)", 5 * 12 * 5, kMostDud, &P372Coefficients::dud},
    {"fam(14,12)", 14 * 12, kMostFam, &P372Coefficients::fam},
};
constexpr std::size_t kArrayCount = std::size(kArrays);

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' ||
         c == '\v';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// A header line names an array, "fakp(29,16,6)": it starts with a letter
// and ends with ')'. A line of numbers starts with a digit, a sign or a
// point, and a stray word such as "nan" does not end with ')'.
bool is_header(std::string_view line) {
  if (line.empty() || line.back() != ')') return false;
  const char c = line.front();
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A word as a reason quotes it: at most 24 characters, and '?' for each
// byte that is not printable ASCII, so a binary file cannot garble the
// message.
std::string quoted(std::string_view word) {
  std::string q = "'";
  for (char c : word.substr(0, 24)) q += (c >= ' ' && c <= '~') ? c : '?';
  return q + (word.size() > 24 ? "...'" : "'");
}

std::string bound_text(double most) {
  char text[32];
  std::snprintf(text, sizeof text, "%g to %g", -most, most);
  return text;
}

// The end of the blank-separated word that starts at `start`.
const char* word_end(const char* start, const char* end) {
  while (start != end && !is_blank(*start)) ++start;
  return start;
}

// Reads the number that starts at `start`, a word that ends at a blank or
// `end`; the end of the word, or nullptr when it is not a finite number.
const char* read_finite(const char* start, const char* end, double& value) {
  // from_chars takes no leading '+', which free format allows before a
  // digit or a point.
  const char* digits = start;
  if (end - start > 1 && *start == '+' &&
      (start[1] == '.' || (start[1] >= '0' && start[1] <= '9')))
    ++digits;
  const auto [ptr, ec] = std::from_chars(digits, end, value);
  if (ec != std::errc() || (ptr != end && !is_blank(*ptr)) ||
      !std::isfinite(value))
    return nullptr;
  return ptr;
}

// Reads the text line by line, keeping the numbers of the four arrays.
class Parser {
 public:
  explicit Parser(std::string_view file) { result_.file = file; }

  P372Coefficients parse(std::string_view text) {
    const char* const text_end = text.data() + text.size();
    const char* at = text.data();
    while (at != text_end) {
      ++line_;
      const char* end = static_cast<const char*>(
          std::memchr(at, '\n', static_cast<std::size_t>(text_end - at)));
      const bool last = end == nullptr;
      if (last) end = text_end;
      const char* const first = at;
      at = last ? text_end : end + 1;
      const std::string_view content = trimmed({first, end});
      if (is_header(content)) {
        close_array();
        open_array(content);
      } else if (open_) {
        read_numbers(content);
        // A last line without a line end that ends in a number may have
        // been cut inside it.
        if (last && !content.empty() &&
            content.data() + content.size() == text_end)
          refuse(std::string(open_->header) + ": the file ends inside " +
                 quoted(content.substr(content.find_last_of(" \t\f\v") + 1)) +
                 ", with no line end after it: is it cut short?");
      }
    }
    close_array();
    for (std::size_t i = 0; i < kArrayCount; ++i)
      if (!seen_[i])
        throw P372DataError{result_.file,
                            ": no array " + std::string(kArrays[i].header)};
    return std::move(result_);
  }

 private:
  [[noreturn]] void refuse(const std::string& what) const {
    throw P372DataError{result_.file,
                        " line " + std::to_string(line_) + ": " + what};
  }

  void open_array(std::string_view header) {
    for (std::size_t i = 0; i < kArrayCount; ++i) {
      if (kArrays[i].header != header) continue;
      if (seen_[i]) refuse("a second array " + std::string(header));
      seen_[i] = true;
      open_ = &kArrays[i];
      values_ = &(result_.*open_->array);
      values_->reserve(open_->size);
      last_number_line_ = line_;
    }
  }

  // The open array must have all its numbers by now.
  void close_array() {
    if (open_ && values_->size() < open_->size) {
      line_ = last_number_line_;
      refuse(std::string(open_->header) + " ends after " +
             std::to_string(values_->size()) + " of its " +
             std::to_string(open_->size) + " numbers");
    }
    open_ = nullptr;
  }

  // The numbers of one line, blanks at either end trimmed.
  void read_numbers(std::string_view content) {
    const char* at = content.data();
    const char* const end = at + content.size();
    while (at != end) {
      double value = 0.0;
      const char* const next = read_finite(at, end, value);
      if (next == nullptr)
        refuse(std::string(open_->header) + ": " +
               quoted({at, word_end(at, end)}) + " is not a number");
      if (!(std::fabs(value) <= open_->most))
        refuse(std::string(open_->header) + ": " + quoted({at, next}) +
               " is outside " + bound_text(open_->most) +
               ", the bound of this array");
      if (values_->size() == open_->size)
        refuse(std::string(open_->header) + " has more than its " +
               std::to_string(open_->size) + " numbers");
      values_->push_back(value);
      last_number_line_ = line_;
      at = next;
      while (at != end && is_blank(*at)) ++at;
    }
  }

  P372Coefficients result_;
  bool seen_[kArrayCount] = {};
  const ArrayLayout* open_ = nullptr;
  std::vector<double>* values_ = nullptr;
  std::size_t line_ = 0;
  std::size_t last_number_line_ = 0;  // of the open array, or its header's
};

}  // namespace

P372Coefficients parse_p372_coefficients(std::string_view text,
                                         std::string_view file_name) {
  return Parser(file_name).parse(text);
}

}  // namespace looprange
