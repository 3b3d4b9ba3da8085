// A user's text as messages show it: in single quotes.
#ifndef LOOPRANGE_BATCH_IN_QUOTES_H_
#define LOOPRANGE_BATCH_IN_QUOTES_H_

#include <string>
#include <string_view>

namespace looprange::batch {

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "'" + string.
inline std::string in_quotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  out += text;
  out += '\'';
  return out;
}

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_IN_QUOTES_H_
