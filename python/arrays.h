// The arguments of a call as NumPy arrays: converted from what Python gave
// (numbers to float64, flags to bool, names to their index in the table's
// list), checked against the input table element by element, broadcast
// against each other as NumPy broadcasts, and walked element by element
// while the GIL is released.
#ifndef LOOPRANGE_PYTHON_ARRAYS_H_
#define LOOPRANGE_PYTHON_ARRAYS_H_

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "python/studies.h"

namespace looprange::python {

namespace py = pybind11;

using Shape = std::vector<py::ssize_t>;

// One argument of a call: float64 for a number, bool for a flag, int32 for
// a name (the index in argument->names), when given.
struct ArgumentArray {
  const Argument* argument;
  py::array array;
  bool is_given = false;

  bool given() const { return is_given; }
};

// Converts what Python gave for `argument`, None being not given; needs the
// GIL. Throws ArgumentError for a value of the wrong type, or a name that
// is not in the list ("ground[2]: 'wet' is not a standard ground; ...").
ArgumentArray to_array(const Argument& argument, py::handle value);

// The first element, in C order, that a number argument's table entry
// refuses: "frequency[3]: 5000 is outside the accepted range, 9 kHz to 30
// MHz"; empty when there is none (and for other kinds). Needs no GIL.
std::string first_refusal(const ArgumentArray& argument);

// The shape of the given arrays broadcast together, as NumPy broadcasts
// them. Throws ArgumentError naming two arguments that cannot be.
Shape broadcast_shape(std::span<const ArgumentArray> arguments);

// The number of elements of a shape.
std::size_t element_count(const Shape& shape);

// "[3]", "[1, 2]": the index of the element at `flat` in C order; empty
// for the one element of a 0-d shape.
std::string index_text(const Shape& shape, std::size_t flat);

// The elements of arrays broadcast to one shape, in C order: where each
// array's element is. Made with the GIL held (it reads the arrays' shapes
// and strides), used without it.
class ElementWalk {
 public:
  ElementWalk(const Shape& shape, std::span<const ArgumentArray> arguments);

  // The current element of argument k, which must be given.
  double number(std::size_t k) const { return *as<double>(k); }
  bool flag(std::size_t k) const { return *as<bool>(k); }
  std::int32_t name(std::size_t k) const { return *as<std::int32_t>(k); }

  // Argument k's element as Runner::set takes it.
  double value(std::size_t k) const;

  // On to the next element.
  void next();

 private:
  template <typename T>
  const T* as(std::size_t k) const {
    return reinterpret_cast<const T*>(at_[k]);
  }

  Shape shape_;
  std::vector<py::ssize_t> index_;
  std::vector<ArgumentKind> kinds_;
  std::vector<const char*> at_;
  // strides_[k * ndim + d]: the step of argument k along dimension d of the
  // broadcast shape, 0 where it is broadcast.
  std::vector<py::ssize_t> strides_;
};

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_ARRAYS_H_
