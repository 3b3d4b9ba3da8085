// looprange.noise: the radio noise of an environment, or at a place from
// the ITU-R P.372 files, over NumPy arrays: the broadcaster over the noise
// query's runner.
#include <string>
#include <vector>

#include "python/calls.h"

namespace looprange::python {

py::dict noise(const py::sequence& values) {
  static const std::size_t kEnvironment =
      index_of(Function::noise, "noise_environment");
  static const std::size_t kLatitude = index_of(Function::noise, "latitude");
  static const std::size_t kP372Data = index_of(Function::noise, "p372_data");
  const std::vector<ArgumentArray> all = convert(Function::noise, values);
  check_given(Function::noise, all, values);
  const std::string folder = folder_text(values[kP372Data]);
  const bool at_place = all[kLatitude].given();
  // The number arguments first; at a place, then, every environment given
  // must be man-made, the first that is not named in its own shape.
  const auto first_checks = [&] {
    std::string error = first_refusal(all);
    if (!error.empty() || !at_place) return error;
    const ArgumentArray& env = all[kEnvironment];
    const Shape own(env.array.shape(), env.array.shape() + env.array.ndim());
    ElementWalk names(own, {&env, 1});
    for (std::size_t i = 0; i < element_count(own); ++i, names.next()) {
      const std::string why =
          man_made_refusal(static_cast<std::size_t>(names.name(0)));
      if (!why.empty())
        return env.argument->keyword + index_text(own, i) + ": " + why;
    }
    return error;
  };
  return broadcast(Function::noise, all, folder, std::nullopt,
                   record_columns(Function::noise, at_place), first_checks);
}

}  // namespace looprange::python
