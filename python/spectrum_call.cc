// looprange.spectrum: the rows of looprange-batch spectrum for options as
// (name, text) pairs, a column after another as (key, kind, values).
#include "python/spectrum_call.h"

#include <pybind11/stl.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "python/studies.h"

namespace looprange::python {

namespace py = pybind11;

py::list spectrum(
    const std::vector<std::pair<std::string, std::string>>& options) {
  std::vector<SpectrumColumn> columns;
  {
    py::gil_scoped_release release;
    columns = spectrum_record(options);
  }
  // (key, kind, values): numbers with NaN for none, flags, texts with
  // None for none, tuples of codes.
  py::list record;
  for (const SpectrumColumn& c : columns) {
    py::list values;
    for (std::size_t i = 0; i < c.none.size(); ++i) {
      switch (c.type) {
        case ColumnType::number:
          values.append(c.numbers[i]);
          break;
        case ColumnType::flag:
          values.append(static_cast<bool>(c.flags[i]));
          break;
        case ColumnType::texts:
          if (c.none[i])
            values.append(py::none());
          else
            values.append(py::tuple(py::cast(c.texts[i])));
          break;
        case ColumnType::text:
          if (c.none[i] || c.texts[i].empty())
            values.append(py::none());
          else
            values.append(c.texts[i].front());
          break;
      }
    }
    const char* kind = c.type == ColumnType::number ? "number"
                       : c.type == ColumnType::flag ? "flag"
                                                    : "text";
    record.append(py::make_tuple(c.key, kind, values));
  }
  return record;
}

}  // namespace looprange::python
