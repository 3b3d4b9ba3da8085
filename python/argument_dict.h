// An argument of a function as Python sees it in _core.arguments() and
// _core.aggregate_arguments(): a dict of its keyword, kind, label, unit,
// range, default, whether it is required or keyword-only, and its names.
#ifndef LOOPRANGE_PYTHON_ARGUMENT_DICT_H_
#define LOOPRANGE_PYTHON_ARGUMENT_DICT_H_

#include <pybind11/pybind11.h>

#include <span>

#include "python/studies.h"

namespace looprange::python {

pybind11::list argument_dicts(std::span<const Argument> arguments);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_ARGUMENT_DICT_H_
