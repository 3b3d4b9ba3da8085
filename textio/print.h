// printf-style report lines, checked when the program is compiled.
//
// A format is always a literal of the program: a stored answer is passed as
// an argument and printed as data. The conversions are those of the reports:
// %W.Pf and %W.Pe for numbers (see number_format.h) and %s for text. Each
// format is checked at compile time against its arguments, so a wrong
// conversion or a missing argument does not build.
#ifndef LOOPRANGE_TEXTIO_PRINT_H_
#define LOOPRANGE_TEXTIO_PRINT_H_

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "textio/text_output.h"

namespace looprange {

namespace print_detail {

enum class ArgKind { number, text };

struct Arg {
  ArgKind kind;
  double number;
  std::string_view text;
};

template <typename T>
consteval ArgKind kind_of() {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return ArgKind::text;
  } else {
    static_assert(std::is_convertible_v<const T&, double>,
                  "print takes numbers and text only");
    return ArgKind::number;
  }
}

inline Arg make_arg(std::string_view text) { return {ArgKind::text, 0, text}; }
inline Arg make_arg(double number) { return {ArgKind::number, number, {}}; }

// True when `format` holds exactly one conversion per argument, each of the
// matching kind: %W.Pf or %W.Pe (width and precision optional) for numbers,
// %s for text.
template <std::size_t N>
consteval bool conversions_match(std::string_view format,
                                 const std::array<ArgKind, N>& kinds) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    }
    if (i >= format.size() || next >= N) return false;
    const ArgKind want = format[i] == 's' ? ArgKind::text
                         : (format[i] == 'f' || format[i] == 'e')
                             ? ArgKind::number
                             : ArgKind{99};
    if (want != kinds[next++]) return false;
  }
  return next == N;
}

// Writes `format` with its conversions replaced by `args`, in order.
void format_into(std::string& out, std::string_view format, const Arg* args);

}  // namespace print_detail

template <typename... Args>
class Format {
 public:
  template <typename S>
  requires std::is_convertible_v<const S&, std::string_view>
  consteval Format(const S& text) : text_(text) {
    constexpr std::array<print_detail::ArgKind, sizeof...(Args)> kinds{
        print_detail::kind_of<Args>()...};
    if (!print_detail::conversions_match(text_, kinds)) {
      throw "format does not match its arguments";
    }
  }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// Appends `format` with its conversions replaced by `args` to `out`.
template <typename... Args>
void append_formatted(std::string& out,
                      Format<std::type_identity_t<Args>...> format,
                      const Args&... args) {
  const print_detail::Arg list[sizeof...(Args) + 1] = {
      print_detail::make_arg(args)..., {}};
  print_detail::format_into(out, format.text(), list);
}

// Writes one formatted piece of a report line to a channel; a closed channel
// costs no formatting.
template <typename... Args>
void print(TextOutput& out, Format<std::type_identity_t<Args>...> format,
           const Args&... args) {
  if (!out.is_open()) return;
  append_formatted<Args...>(out.buffer(), format, args...);
  out.commit();
}

// The same, into a string.
template <typename... Args>
std::string sprint(Format<std::type_identity_t<Args>...> format,
                   const Args&... args) {
  std::string out;
  append_formatted<Args...>(out, format, args...);
  return out;
}

}  // namespace looprange

#endif  // LOOPRANGE_TEXTIO_PRINT_H_
