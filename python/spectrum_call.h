// looprange.spectrum, its binding apart from the broadcaster's functions:
// one call, no broadcasting.
#ifndef LOOPRANGE_PYTHON_SPECTRUM_CALL_H_
#define LOOPRANGE_PYTHON_SPECTRUM_CALL_H_

#include <pybind11/pybind11.h>

#include <string>
#include <utility>
#include <vector>

namespace looprange::python {

// spectrum's rows for its options as (name, text) pairs: (key, kind,
// values) per column; numbers with NaN for none, flags, texts with None for
// none, tuples of codes.
pybind11::list spectrum(
    const std::vector<std::pair<std::string, std::string>>& options);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_SPECTRUM_CALL_H_
