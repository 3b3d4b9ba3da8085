// The functions of looprange._core, each taking its arguments as a tuple in
// the order of its signature (the input table's), and what they share: the
// arguments converted and checked, and the record's values made Python
// objects.
#ifndef LOOPRANGE_PYTHON_CALLS_H_
#define LOOPRANGE_PYTHON_CALLS_H_

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "python/arrays.h"
#include "python/studies.h"

namespace looprange::python {

py::object groundwave(const py::sequence& values);
py::dict e1kw(const py::sequence& values);
py::dict noise(const py::sequence& values);
py::dict interference_range(const py::sequence& values);
py::dict limit(const py::sequence& values);
py::dict field(const py::sequence& values);

// The record of a call over its converted arguments: each element of the
// broadcast arguments set on the function's runner (make_runner()),
// checked and run, in slices side by side for a large call, its row
// written into `columns`. `first_checks`, run without the GIL before any
// element, gives the first refusal of the call as a whole, or empty;
// `warning`, where given, receives the runner's (Runner::warning()).
py::dict broadcast(Function function, const std::vector<ArgumentArray>& all,
                   const std::string& folder,
                   const std::optional<std::string>& path,
                   std::span<const Column> columns,
                   const std::function<std::string()>& first_checks,
                   std::string* warning = nullptr);

// The arguments given in `values` (in the order of the function's
// arguments), converted; text arguments are left out (not given). None
// takes the argument's default where it has one.
std::vector<ArgumentArray> convert(Function function,
                                   const py::sequence& values);

// The folder given for a text argument (a str, bytes or a path object), or
// empty.
std::string folder_text(py::handle value);

// The path of grounds given (a str, the same for every element), or none.
std::optional<std::string> path_text(std::span<const Argument> list,
                                     const py::sequence& values);

// The rules of groundwave and noise, on which arguments are given: a flag
// only where it is true somewhere, as a flag left out is false; a text
// (a path, a folder) where it is not None. Throws ArgumentError.
void check_given(Function function, const std::vector<ArgumentArray>& arrays,
                 const py::sequence& values);

// The given arguments only, and where each argument stands among them (-1:
// not given).
struct GivenArrays {
  std::vector<ArgumentArray> arrays;
  std::vector<int> slot;
};

GivenArrays given_arrays(const std::vector<ArgumentArray>& all);

// The first refusal among the number arguments, in their order.
std::string first_refusal(const std::vector<ArgumentArray>& arrays);

// The scenarios of `function` (interference_range, limit, field) broadcast
// over the arguments, a refused path reported before a refused number;
// `folder` that of the P.372 files (empty: none).
py::dict broadcast_scenarios(Function function, const py::sequence& values,
                             const std::string& folder);

// A text column's value of one row from its index in the distinct values
// (-1: None); a list of texts as a tuple.
py::object text_value(const TextValues& texts, std::ptrdiff_t id, bool lists);

// The objects of a text column from the rows' indices.
py::object text_column(const TextValues& texts, const py::array& ids,
                       bool lists);

// Where in a call the element whose rules refuse it stands: " (at [1, 2]
// of the broadcast arguments)".
std::string at_element(const Shape& shape, std::size_t i);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_CALLS_H_
