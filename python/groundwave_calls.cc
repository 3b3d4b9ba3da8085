// looprange.groundwave and looprange.e1kw: the ground wave over a ground or
// along a path, and its 40 dB/decade intercept, over NumPy arrays: the
// broadcaster over the runners of the studies tool's ground-wave curves.
#include <optional>
#include <string>
#include <vector>

#include "propagation/mixed_path.h"
#include "python/calls.h"

namespace looprange::python {
namespace {

// The first distance beyond the end of a path, in the distance argument's
// own shape, as looprange-batch groundwave refuses it; empty when none is.
std::string first_beyond(const ArgumentArray& distance, double end_m) {
  const Shape shape = broadcast_shape({&distance, 1});
  ElementWalk walk(shape, {&distance, 1});
  const std::size_t count = element_count(shape);
  for (std::size_t i = 0; i < count; ++i, walk.next())
    if (!lies_on_path(walk.number(0), end_m))
      return distance.argument->keyword + index_text(shape, i) + ": " +
             beyond_path_end(walk.number(0), end_m);
  return {};
}

// The record of a call of groundwave or e1kw: its arguments converted, the
// rules on which are given checked; the numbers refused first, then the
// path, then (groundwave) a distance beyond its end. The model's refusal
// is warned of, `consequence` after it.
py::dict ground_call(Function function, const py::sequence& values,
                     const char* consequence) {
  const std::vector<ArgumentArray> all = convert(function, values);
  check_given(function, all, values);
  const std::optional<std::string> path =
      path_text(arguments(function), values);
  const auto first_checks = [&] {
    std::string error = first_refusal(all);
    if (!error.empty() || !path) return error;
    try {
      const PathOfGrounds grounds = read_path(*path);
      if (function == Function::groundwave)
        return first_beyond(all[index_of(function, "distance")], grounds.end_m);
    } catch (const ArgumentError& e) {
      return e.message;
    }
    return error;
  };
  std::string warning;
  // The heights' columns where a height is given, as the command's.
  const bool at_heights = all[index_of(function, "receiver_height")].given() ||
                          all[index_of(function, "loop_height")].given();
  py::dict record =
      broadcast(function, all, "", path, record_columns(function, at_heights),
                first_checks, &warning);
  if (!warning.empty())
    PyErr_WarnEx(PyExc_RuntimeWarning, (warning + consequence).c_str(), 1);
  return record;
}

}  // namespace

// E alone over the ground, or a record with the heights' columns where a
// height is given.
py::object groundwave(const py::sequence& values) {
  py::dict record =
      ground_call(Function::groundwave, values, "; E is NaN there");
  if (record.size() > 1) return record;
  return record["E"];
}

py::dict e1kw(const py::sequence& values) {
  return ground_call(Function::e1kw, values,
                     "; E_1kW and d_tangent are NaN there");
}

}  // namespace looprange::python
