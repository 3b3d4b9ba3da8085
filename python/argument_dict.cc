/*
 * Copies the argument table into plain Python objects, one dict per argument in table order, so
 * that Python can read it without a binding for the C++ struct. The enum kind passes through a
 * local helper that gives it a fixed string.
 */
#include "python/argument_dict.h"

#include <string>
#include <string_view>

namespace looprange::python {
namespace {

namespace py = pybind11;

const char* kind_name(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::number:
      return "number";
    case ArgumentKind::whole_number:
      return "whole_number";
    case ArgumentKind::flag:
      return "flag";
    case ArgumentKind::name:
      return "name";
    case ArgumentKind::text:
      break;
  }
  // Text leaves the switch by break; with no default label, a compiler can warn of an enumerator
  // left out.
  return "text";
}

}  // namespace

py::list argument_dicts(std::span<const Argument> arguments) {
  py::list list;
  for (const Argument& a : arguments) {
    py::dict entry;
    entry["keyword"] = a.keyword;
    entry["kind"] = kind_name(a.kind);
    entry["label"] = std::string(a.label);
    entry["unit"] = std::string(a.unit);
    entry["range"] = a.range;
    // None marks an argument without a default, which keeps it distinct from a default of 0.
    entry["default"] = a.default_number
                           ? py::object(py::float_(*a.default_number))
                           : py::none();
    entry["required"] = a.required;
    entry["keyword_only"] = a.keyword_only;
    entry["part"] = a.part;
    py::list names;
    for (std::string_view name : a.names) names.append(std::string(name));
    entry["names"] = names;
    list.append(entry);
  }
  return list;
}

}  // namespace looprange::python
