// Whether a column name in a scenario file is a slip for an input's:
// "frequncy" for "frequency", "Field_Limit" for "field-limit", "freq" for
// "frequency". Stricter than closest_name(), since a column that is no
// slip is a label the file keeps beside its inputs ("notes" is not
// "noise").
#ifndef LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_
#define LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_

#include <optional>
#include <span>
#include <string_view>

namespace looprange::studies {

// The known name that `typed` is a slip for, or nothing when it is none.
// Case, and '_' or ' ' for '-', never count. A slip is one edit (a letter
// added, dropped, changed, or two swapped) in a name of up to 5 letters,
// two in a longer one, or the start of a name, 4 letters at least. Of
// several, the first in `known` at the fewest edits. An exact match is not
// a slip: the caller has looked for it already.
std::optional<std::string_view> near_miss(
    std::string_view typed, std::span<const std::string_view> known);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_
