// The columns an output shows when --columns chooses them: a list of keys
// separated by commas, in the order the user wants them.
#ifndef LOOPRANGE_STUDIES_REPORT_COLUMN_CHOICE_H_
#define LOOPRANGE_STUDIES_REPORT_COLUMN_CHOICE_H_

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace looprange::studies {

// The positions in `keys` of the keys `list` names, in its order (blanks
// around a name are ignored). Throws an input_error() "--columns: <reason>" for
// a name that is no key (with the nearest key, and the keys), a name given
// twice or an empty one.
std::vector<std::size_t> choose_columns(std::string_view list,
                                        std::span<const std::string_view> keys);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_COLUMN_CHOICE_H_
