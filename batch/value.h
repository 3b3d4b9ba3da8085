// One value of a result as the writers take it: a number, a yes/no, a text,
// or nothing where a quantity does not apply (E_1kW of an airborne
// receiver). Texts are views: the result they belong to outlives the write.
#ifndef LOOPRANGE_BATCH_VALUE_H_
#define LOOPRANGE_BATCH_VALUE_H_

#include <string_view>
#include <variant>

namespace looprange::batch {

using Value = std::variant<std::monostate, double, bool, std::string_view>;

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_VALUE_H_
