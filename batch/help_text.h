// Help texts: CLI11 prints descriptions and footers as given, so paragraphs
// are wrapped here to fit a terminal.
#ifndef LOOPRANGE_BATCH_HELP_TEXT_H_
#define LOOPRANGE_BATCH_HELP_TEXT_H_

#include <string>
#include <string_view>

namespace looprange::batch {

// `paragraph` broken between words into lines of at most 78 characters
// (a longer word stands alone); lines after the first start with `indent`.
// Ends with a newline.
std::string wrap(std::string_view paragraph, std::string_view indent = "");

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_HELP_TEXT_H_
