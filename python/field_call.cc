// looprange._core.field: the loop's field at distances, broadcast over the
// scenario's arguments and the distances.
#include <optional>
#include <string>
#include <vector>

#include "python/calls.h"

namespace looprange::python {

py::dict field(const py::sequence& values) {
  const std::vector<ArgumentArray> all = convert(Function::field, values);
  const std::optional<std::string> path =
      path_text(arguments(Function::field), values);
  // A refused path is reported before a refused number.
  const auto first_checks = [&] {
    if (path) try {
        read_path(*path);
      } catch (const ArgumentError& e) {
        return e.message;
      }
    return first_refusal(all);
  };
  return broadcast(Function::field, all, std::string(), path,
                   record_columns(Function::field), first_checks);
}

}  // namespace looprange::python
