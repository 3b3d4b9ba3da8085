// A value of a result as the writers take it, and numbers as the batch
// front end writes them, the same on every machine and in every locale: in
// full (CSV, JSON, messages) or rounded for reading (text output).
#ifndef LOOPRANGE_BATCH_OUTPUT_VALUE_TEXT_H_
#define LOOPRANGE_BATCH_OUTPUT_VALUE_TEXT_H_

#include <string>
#include <string_view>
#include <variant>

namespace looprange::batch {

// A number, a yes/no, a text, or nothing where a quantity does not apply
// (E_1kW of an airborne receiver). Texts are views: the result they belong
// to outlives the write.
using Value = std::variant<std::monostate, double, bool, std::string_view>;

// A visitor of a Value made of one lambda per kind: std::visit(Overloaded{
// [](double) {...}, [](bool) {...}, ...}, value).
template <typename... Kinds>
struct Overloaded : Kinds... {
  using Kinds::operator()...;
};

// The shortest text that reads back to the same double: "0.1", "125000",
// "1e+20", "-3.5e-07".
void append_shortest(std::string& out, double value);
std::string shortest_text(double value);

// Six significant digits, without trailing zeros: fixed point from 1e-3 to
// below 1e9 ("94.2133", "13560000", "0.00125"), exponent form outside it
// ("3.84671e-12").
void append_readable(std::string& out, double value);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_OUTPUT_VALUE_TEXT_H_
