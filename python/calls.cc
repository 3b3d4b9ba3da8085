#include "python/calls.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace looprange::python {

using namespace pybind11::literals;

// The arguments given in `values` (in the order of the function's
// arguments), converted; text arguments are left out (not given). None
// takes the argument's default where it has one.
std::vector<ArgumentArray> convert(Function function,
                                   const py::sequence& values) {
  const std::span<const Argument> list = arguments(function);
  if (values.size() != list.size())
    throw std::logic_error("arguments out of step with the input table");
  std::vector<ArgumentArray> arrays;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Argument& a = list[i];
    py::object value = values[i];
    if (value.is_none() && a.default_number)
      value = py::float_(*a.default_number);
    // A flag left out is false.
    if (value.is_none() && a.kind == ArgumentKind::flag)
      value = py::bool_(false);
    if (a.kind == ArgumentKind::text) value = py::none();
    arrays.push_back(to_array(a, value));
  }
  return arrays;
}

// The folder given for a text argument (a str, bytes or a path object), or
// empty.
std::string folder_text(py::handle value) {
  if (value.is_none()) return {};
  // The bytes the system is to be given, as Python's own open() encodes a
  // str or a path object (the file system encoding, surrogates escaped);
  // bytes as they are. A str of its repr would name another folder.
  return py::bytes(py::module_::import("os").attr("fsencode")(value));
}

// The path of grounds given (a str, the same for every element), or none.
std::optional<std::string> path_text(std::span<const Argument> list,
                                     const py::sequence& values) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].keyword != "path") continue;
    const py::object value = values[i];
    if (value.is_none()) return std::nullopt;
    if (!py::isinstance<py::str>(value))
      throw ArgumentError{
          "path: a str as --path takes it, such as "
          "'land-3ms:20k,sea-average-salinity'"};
    return std::string(py::str(value));
  }
  return std::nullopt;
}

// The rules of groundwave and noise, on which arguments are given: a flag
// only where it is true somewhere, as a flag left out is false; a text
// (a path, a folder) where it is not None.
void check_given(Function function, const std::vector<ArgumentArray>& arrays,
                 const py::sequence& values) {
  std::vector<bool> given;
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    const ArgumentArray& a = arrays[i];
    bool is_given = a.given();
    if (is_given && a.argument->kind == ArgumentKind::flag)
      is_given = py::bool_(a.array.attr("any")());
    if (a.argument->kind == ArgumentKind::text)
      is_given = !py::object(values[i]).is_none();
    given.push_back(is_given);
  }
  const std::string refusal = check_rules(function, given);
  if (!refusal.empty()) throw ArgumentError{refusal};
}

GivenArrays given_arrays(const std::vector<ArgumentArray>& all) {
  GivenArrays given;
  for (const ArgumentArray& a : all) {
    given.slot.push_back(a.given() ? static_cast<int>(given.arrays.size())
                                   : -1);
    if (a.given()) given.arrays.push_back(a);
  }
  return given;
}

// The first refusal among the number arguments, in their order.
std::string first_refusal(const std::vector<ArgumentArray>& arrays) {
  for (const ArgumentArray& a : arrays)
    if (std::string refusal = first_refusal(a); !refusal.empty())
      return refusal;
  return {};
}

// A text column's value of one row from its index in the distinct values
// (-1: None); a list of texts as a tuple.
py::object text_value(const TextValues& texts, std::ptrdiff_t id, bool lists) {
  if (id < 0) return py::none();
  const std::vector<std::string>& value =
      texts.values()[static_cast<std::size_t>(id)];
  if (!lists) return py::str(value.front());
  py::tuple tuple(value.size());
  for (std::size_t j = 0; j < value.size(); ++j) tuple[j] = py::str(value[j]);
  return tuple;
}

// The objects of a text column: each row's value from its index in the
// distinct values (-1: None); a list of texts becomes a tuple, which rows
// can share. Filled here rather than by NumPy's take(), which would release
// the GIL on its own.
py::object text_column(const TextValues& texts, const py::array& ids,
                       bool lists) {
  std::vector<py::object> items;
  for (const std::vector<std::string>& value : texts.values()) {
    if (!lists) {
      items.push_back(py::str(value.front()));
      continue;
    }
    py::tuple tuple(value.size());
    for (std::size_t j = 0; j < value.size(); ++j) tuple[j] = py::str(value[j]);
    items.push_back(tuple);
  }
  const auto* index = static_cast<const std::ptrdiff_t*>(ids.data());
  const auto item = [&](py::ssize_t i) {
    return index[i] < 0 ? py::object(py::none()) : items[index[i]];
  };
  if (ids.ndim() == 0) return item(0);
  py::array objects(py::dtype("O"),
                    Shape(ids.shape(), ids.shape() + ids.ndim()));
  auto** slots = static_cast<PyObject**>(objects.mutable_data());
  for (py::ssize_t i = 0; i < objects.size(); ++i) {
    Py_XDECREF(slots[i]);
    slots[i] = item(i).release().ptr();
  }
  return objects;
}

// Where in a call the element whose rules refuse it stands: " (at [1, 2]
// of the broadcast arguments)".
std::string at_element(const Shape& shape, std::size_t i) {
  return " (at " + index_text(shape, i) + " of the broadcast arguments)";
}

}  // namespace looprange::python
