#include "python/arrays.h"

#include <algorithm>
#include <optional>

namespace looprange::python {

using namespace pybind11::literals;

namespace {

// "(3,)", "(2, 3)", "()": a shape as Python writes it.
std::string shape_text(const Shape& shape) {
  std::string text = "(";
  for (std::size_t d = 0; d < shape.size(); ++d) {
    if (d > 0) text += ", ";
    text += std::to_string(shape[d]);
  }
  if (shape.size() == 1) text += ",";
  return text + ")";
}

Shape shape_of(const py::array& array) {
  return Shape(array.shape(), array.shape() + array.ndim());
}

// What Python's repr() says of a value, cut short for a message.
std::string repr_text(py::handle value) {
  std::string text = py::repr(value);
  constexpr std::size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// numpy.asarray, looked up once: an import a call would cost a scalar call
// more than its computation.
py::handle asarray() {
  static const py::handle function =
      py::object(py::module_::import("numpy").attr("asarray")).release();
  return function;
}

// A float, or an int that a double holds exactly: the 0-d array NumPy
// would make of it, made without asking NumPy to convert it.
std::optional<double> plain_number(py::handle value) {
  if (PyFloat_CheckExact(value.ptr())) return PyFloat_AS_DOUBLE(value.ptr());
  if (!PyLong_CheckExact(value.ptr())) return std::nullopt;
  int overflow = 0;
  const long long whole = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
  constexpr long long kExact = 1LL << 53;
  if (overflow != 0 || whole > kExact || whole < -kExact) return std::nullopt;
  return static_cast<double>(whole);
}

py::array numbers(const Argument& argument, py::handle value) {
  if (const std::optional<double> number = plain_number(value)) {
    py::array_t<double> array(Shape{});
    *array.mutable_data() = *number;
    return array;
  }
  try {
    return asarray()(value, "dtype"_a = "float64");
  } catch (py::error_already_set& e) {
    throw ArgumentError{argument.keyword + ": " +
                        std::string(py::str(e.value()))};
  }
}

py::array flags(const Argument& argument, py::handle value) {
  py::array array = asarray()(value);
  if (array.dtype().kind() != 'b')
    throw ArgumentError{argument.keyword +
                        ": True or False, or an array of them, not " +
                        repr_text(value)};
  return array;
}

// Each name's index in the argument's list, in an array of the same shape.
py::array names(const Argument& argument, py::handle value) {
  // One name: its index, looked up as for an element of an array.
  if (PyUnicode_CheckExact(value.ptr())) {
    const std::string text = py::str(value);
    const auto found =
        std::find(argument.names.begin(), argument.names.end(), text);
    if (found == argument.names.end())
      throw ArgumentError{argument.keyword + ": " +
                          name_refusal(argument, text)};
    py::array_t<std::int32_t> index(Shape{});
    *index.mutable_data() =
        static_cast<std::int32_t>(found - argument.names.begin());
    return index;
  }
  const py::array objects = asarray()(value, "dtype"_a = "object");
  const Shape shape = shape_of(objects);
  const py::array flat = objects.attr("ravel")();
  py::array_t<std::int32_t> indices(shape);
  std::int32_t* out = indices.mutable_data();
  const py::ssize_t count = flat.size();
  for (py::ssize_t i = 0; i < count; ++i) {
    const py::object element = flat.attr("item")(i);
    const std::string where =
        argument.keyword + index_text(shape, static_cast<std::size_t>(i));
    if (!py::isinstance<py::str>(element))
      throw ArgumentError{where + ": " + repr_text(element) + " is not a name"};
    const std::string text = py::str(element);
    const auto found =
        std::find(argument.names.begin(), argument.names.end(), text);
    if (found == argument.names.end())
      throw ArgumentError{where + ": " + name_refusal(argument, text)};
    out[i] = static_cast<std::int32_t>(found - argument.names.begin());
  }
  return indices;
}

}  // namespace

ArgumentArray to_array(const Argument& argument, py::handle value) {
  // One empty array for every argument not given: a call on scalars would
  // spend more on making them than on its scenario.
  static const py::handle none_given = py::array().release();
  if (value.is_none())
    return {&argument, py::reinterpret_borrow<py::array>(none_given), false};
  switch (argument.kind) {
    case ArgumentKind::number:
    case ArgumentKind::whole_number:
      return {&argument, numbers(argument, value), true};
    case ArgumentKind::flag:
      return {&argument, flags(argument, value), true};
    case ArgumentKind::name:
      return {&argument, names(argument, value), true};
    case ArgumentKind::text:
      break;
  }
  throw std::logic_error("a text argument is not an array");
}

std::string first_refusal(const ArgumentArray& argument) {
  const Argument& a = *argument.argument;
  if (!argument.given() ||
      (a.kind != ArgumentKind::number && a.kind != ArgumentKind::whole_number))
    return {};
  const Shape shape = shape_of(argument.array);
  ElementWalk walk(shape, {&argument, 1});
  const std::size_t count = element_count(shape);
  for (std::size_t i = 0; i < count; ++i, walk.next()) {
    const double value = walk.number(0);
    if (!accepts(a, value))
      return a.keyword + index_text(shape, i) + ": " + number_refusal(a, value);
  }
  return {};
}

Shape broadcast_shape(std::span<const ArgumentArray> arguments) {
  Shape shape;
  // The argument that set each dimension, counted from the last.
  std::vector<const ArgumentArray*> set_by;
  for (const ArgumentArray& argument : arguments) {
    if (!argument.given()) continue;
    const Shape own = shape_of(argument.array);
    if (own.size() > shape.size()) {
      shape.insert(shape.begin(), own.size() - shape.size(), 1);
      set_by.resize(own.size(), nullptr);
    }
    for (std::size_t back = 0; back < own.size(); ++back) {
      py::ssize_t& size = shape[shape.size() - 1 - back];
      const py::ssize_t mine = own[own.size() - 1 - back];
      if (mine == size || mine == 1) continue;
      if (size != 1)
        throw ArgumentError{argument.argument->keyword + ": its shape " +
                            shape_text(own) + " does not broadcast with " +
                            set_by[back]->argument->keyword + "'s " +
                            shape_text(shape_of(set_by[back]->array))};
      size = mine;
      set_by[back] = &argument;
    }
  }
  return shape;
}

std::size_t element_count(const Shape& shape) {
  std::size_t count = 1;
  for (py::ssize_t size : shape) count *= static_cast<std::size_t>(size);
  return count;
}

std::string index_text(const Shape& shape, std::size_t flat) {
  if (shape.empty()) return {};
  std::vector<std::size_t> index(shape.size());
  for (std::size_t d = shape.size(); d-- > 0;) {
    const auto size = static_cast<std::size_t>(shape[d]);
    index[d] = flat % size;
    flat /= size;
  }
  std::string text = "[";
  for (std::size_t d = 0; d < index.size(); ++d) {
    if (d > 0) text += ", ";
    text += std::to_string(index[d]);
  }
  return text + "]";
}

ElementWalk::ElementWalk(const Shape& shape,
                         std::span<const ArgumentArray> arguments)
    : shape_(shape), index_(shape.size(), 0) {
  const std::size_t ndim = shape.size();
  for (const ArgumentArray& argument : arguments) {
    kinds_.push_back(argument.argument->kind);
    at_.push_back(static_cast<const char*>(argument.array.data()));
    // Dimensions are matched from the last; a size of 1 is broadcast.
    const auto own = static_cast<std::size_t>(argument.array.ndim());
    for (std::size_t d = 0; d < ndim; ++d) {
      py::ssize_t stride = 0;
      if (d + own >= ndim) {
        const std::size_t mine = d + own - ndim;
        if (argument.array.shape(mine) != 1)
          stride = argument.array.strides(mine);
      }
      strides_.push_back(stride);
    }
  }
}

double ElementWalk::value(std::size_t k) const {
  switch (kinds_[k]) {
    case ArgumentKind::flag:
      return flag(k) ? 1 : 0;
    case ArgumentKind::name:
      return name(k);
    default:
      return number(k);
  }
}

void ElementWalk::next() {
  const std::size_t ndim = shape_.size();
  for (std::size_t d = ndim; d-- > 0;) {
    const bool carry = ++index_[d] == shape_[d];
    for (std::size_t k = 0; k < at_.size(); ++k)
      at_[k] += carry ? -strides_[k * ndim + d] * (shape_[d] - 1)
                      : strides_[k * ndim + d];
    if (!carry) return;
    index_[d] = 0;
  }
}

}  // namespace looprange::python
