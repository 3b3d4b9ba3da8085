// looprange._core.aggregate and its arguments (python/aggregate.cc).
#ifndef LOOPRANGE_PYTHON_AGGREGATE_H_
#define LOOPRANGE_PYTHON_AGGREGATE_H_

#include <pybind11/pybind11.h>

namespace looprange::python {

void register_aggregate(pybind11::module_& m);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_AGGREGATE_H_
