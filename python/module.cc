// looprange._core, the compiled part of the Python package looprange: the
// ground wave, the noise and the interference range over NumPy arrays,
// computed by the libraries of looprange-batch while the GIL is released.
// The package's __init__.py gives the functions their signatures and
// docstrings; here each takes its arguments in that order
// (calls.h).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <exception>
#include <span>
#include <string>
#include <unordered_map>

#include "propagation/convention_texts.h"
#include "python/aggregate.h"
#include "python/argument_dict.h"
#include "python/calls.h"
#include "python/spectrum_call.h"

namespace looprange::python {
namespace {

using namespace pybind11::literals;

// --- what the package's docstrings are made of ----------------------------

Function function_named(const std::string& name) {
  if (name == "groundwave") return Function::groundwave;
  if (name == "e1kw") return Function::e1kw;
  if (name == "noise") return Function::noise;
  if (name == "interference_range") return Function::interference_range;
  if (name == "limit") return Function::limit;
  if (name == "field") return Function::field;
  // Any name outside the list above ends here, spectrum included; the module's translator makes a
  // ValueError of it.
  throw ArgumentError{"no function " + name};
}

// The keys are copied into Python strings, in the order of the span, so the list does not lean on
// the columns' storage.
py::list keys_of(std::span<const Column> columns) {
  py::list keys;
  for (const Column& c : columns) keys.append(std::string(c.key));
  return keys;
}

// The name is resolved first, so an unknown one throws before the argument lists are asked for.
py::list argument_list(const std::string& function) {
  return argument_dicts(arguments(function_named(function)));
}

}  // namespace
}  // namespace looprange::python

PYBIND11_MODULE(_core, m) {
  namespace py = pybind11;
  using namespace looprange::python;
  m.doc() =
      "The compiled part of looprange: call the functions of the package "
      "looprange, which give them their signatures.";
  // An exception that neither catch matches leaves the lambda again, and pybind11 hands it to the
  // next translator: std::out_of_range still becomes an IndexError. PyErr_SetString() makes its
  // own string of the message, so the exception may end after it.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const ArgumentError& e) {
      PyErr_SetString(PyExc_ValueError, e.message.c_str());
    } catch (const ModelFault& e) {
      PyErr_SetString(PyExc_ArithmeticError, e.message.c_str());
    }
  });
  // One sequence carries all the arguments, and an item's place in it is its meaning: index_of()
  // gives that place, as noise() uses it to find the folder.
  m.def("groundwave", &groundwave, "values"_a);
  register_aggregate(m);
  m.def("e1kw", &e1kw, "values"_a);
  m.def("noise", &noise, "values"_a);
  m.def("interference_range", &interference_range, "values"_a);
  m.def("limit", &limit, "values"_a);
  m.def("field", &field, "values"_a);
  // The pairs are C++ strings by the time spectrum() runs, converted by pybind11/stl.h, which is
  // what lets it release the GIL while it works on them.
  m.def("spectrum", &spectrum, "options"_a,
        "spectrum's rows for its options as (name, text) pairs: (key, kind, "
        "values) per column.");
  m.def("set_library_folder", &set_library_folder, "folder"_a,
        "Where the library's data files are, unless LOOPRANGE_LIBRARY_DATA "
        "says.");
  m.def("arguments", &argument_list, "function"_a,
        "The arguments of a function as the input table describes them.");
  m.def(
      "conventions",
      [] {
        // Built anew at each call and handed to Python as a dict; an unordered_map promises no
        // order, so a text is to be found by its key.
        return std::unordered_map<std::string, std::string>{
            {"monopole", std::string(looprange::kMonopoleConvention)},
            {"E_1kW", std::string(looprange::kE1kWDefinition)},
            {"heights", std::string(looprange::kHeightsConvention)},
            {"path", std::string(looprange::kPathSyntax)},
            {"p372_files", std::string(looprange::kP372FilesSource)}};
      },
      "The conventions the tool states, each as its one text.");
  m.def(
      "rules",
      [](const std::string& function) {
        // An unknown function raises ValueError here just as it does in arguments.
        return rules_doc(function_named(function));
      },
      "function"_a, "The rules that join a function's arguments, in words.");
  // broadcast_scenarios() fills its record from the same record_columns() call, so these keys
  // match those of a result as long as both ask it.
  m.def(
      "range_keys",
      [] { return keys_of(record_columns(Function::interference_range)); },
      "The keys of interference_range's record, in their order.");
  m.def(
      "limit_keys", [] { return keys_of(record_columns(Function::limit)); },
      "The keys of limit's record, in their order.");
}
