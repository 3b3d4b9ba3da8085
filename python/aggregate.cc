// looprange._core.aggregate: the study of looprange-batch aggregate, one a
// call (not broadcast: a study is many trials already). The arguments come
// in the order of aggregate_arguments(), None where not given, and are
// handed to the command's options as it would read them typed; the record
// comes back as a dict with JSON's keys and values, and on request each
// trial's aggregate in dBuV/m as a NumPy array.
#include "python/aggregate.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "python/argument_dict.h"
#include "python/studies.h"

namespace looprange::python {

namespace py = pybind11;

namespace {

// A value as the command line types it: numbers in full (Python's repr
// reads back to the same double, and so does the option's parser), flags
// given only when true.
std::optional<std::string> typed(const Argument& argument,
                                 const py::handle& value) {
  if (value.is_none()) return std::nullopt;
  switch (argument.kind) {
    case ArgumentKind::flag:
      if (!value.cast<bool>()) return std::nullopt;
      return "yes";
    case ArgumentKind::number:
      return py::repr(py::float_(value.cast<double>())).cast<std::string>();
    case ArgumentKind::whole_number: {
      const double x = value.cast<double>();
      if (x != std::floor(x))
        throw ArgumentError{argument.keyword + ": " +
                            number_refusal(argument, x)};
      return std::to_string(static_cast<long long>(x));
    }
    case ArgumentKind::name:
    case ArgumentKind::text:
      break;
  }
  // A tuple of factors (coil=(N, I, A)) as the option types it: "N,I,A".
  if (!py::isinstance<py::str>(value) && py::isinstance<py::sequence>(value)) {
    std::string text;
    for (const py::handle factor : value.cast<py::sequence>()) {
      if (!text.empty()) text += ',';
      text += py::repr(py::float_(factor.cast<double>())).cast<std::string>();
    }
    return text;
  }
  return value.cast<std::string>();
}

py::object python_value(const RecordValue& v) {
  switch (v.type) {
    case RecordValue::Type::number:
      return py::float_(v.number);
    case RecordValue::Type::count:
      return py::int_(v.count);
    case RecordValue::Type::flag:
      return py::bool_(v.flag);
    case RecordValue::Type::text:
      return py::str(v.texts.front());
    case RecordValue::Type::texts:
      return py::cast(v.texts);
    case RecordValue::Type::none:
      break;
  }
  return py::none();
}

py::object aggregate(const py::sequence& values, bool trials) {
  const std::span<const Argument> arguments = aggregate_arguments();
  if (values.size() != arguments.size())
    throw ArgumentError{"aggregate: " + std::to_string(arguments.size()) +
                        " arguments expected"};
  std::vector<std::optional<std::string>> given;
  for (std::size_t i = 0; i < arguments.size(); ++i)
    given.push_back(typed(arguments[i], values[i]));
  AggregateOutcome outcome;
  {
    const py::gil_scoped_release released;
    outcome = run_aggregate(given, trials);
  }
  py::dict record;
  for (const auto& [key, value] : outcome.record)
    record[py::str(key)] = python_value(value);
  if (!trials) return record;
  py::array_t<double> levels(
      static_cast<py::ssize_t>(outcome.trial_levels_dBuV_m.size()));
  std::copy(outcome.trial_levels_dBuV_m.begin(),
            outcome.trial_levels_dBuV_m.end(), levels.mutable_data());
  return py::make_tuple(record, levels);
}

// As _core.arguments() gives those of the other functions.
py::list argument_list() { return argument_dicts(aggregate_arguments()); }

}  // namespace

void register_aggregate(py::module_& m) {
  using namespace pybind11::literals;
  m.def("aggregate", &aggregate, "values"_a, "trials"_a = false);
  m.def("aggregate_arguments", &argument_list,
        "The arguments of aggregate, in the order it takes them.");
}

}  // namespace looprange::python
