// The name a user most likely meant when what they typed is none of a list.
// Typing slips are a letter left out, added or changed, or two neighbours
// swapped ("rnage" for "range"); each counts as one edit.
#ifndef LOOPRANGE_STUDIES_MESSAGES_CLOSEST_NAME_H_
#define LOOPRANGE_STUDIES_MESSAGES_CLOSEST_NAME_H_

#include <optional>
#include <span>
#include <string_view>

namespace looprange::studies {

// The fewest slips that turn `a` into `b`.
int typing_distance(std::string_view a, std::string_view b);

// The name of `names` nearest to `typed`, the first of equals; nothing when
// even that one needs more slips than a short word is likely to hold: one
// for up to 4 letters, two for up to 8, three beyond.
std::optional<std::string_view> closest_name(
    std::string_view typed, std::span<const std::string_view> names);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_CLOSEST_NAME_H_
