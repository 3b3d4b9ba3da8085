// looprange._core.field: the loop's field at distances, broadcast over the
// scenario's arguments and the distances.
#include <string>

#include "python/calls.h"

namespace looprange::python {

py::dict field(const py::sequence& values) {
  return broadcast_scenarios(Function::field, values, std::string());
}

}  // namespace looprange::python
