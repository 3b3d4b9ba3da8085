// looprange.noise: the radio noise of an environment, or at a place from
// the ITU-R P.372 files, over NumPy arrays.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "propagation/noise.h"
#include "python/calls.h"
#include "python/interruption.h"

namespace looprange::python {

py::dict noise(const py::sequence& values) {
  // Where the arguments stand in the input table's order.
  static const std::size_t kFrequency = index_of(Function::noise, "frequency");
  static const std::size_t kEnvironment =
      index_of(Function::noise, "noise_environment");
  static const std::size_t kLatitude = index_of(Function::noise, "latitude");
  static const std::size_t kLongitude = index_of(Function::noise, "longitude");
  static const std::size_t kMonth = index_of(Function::noise, "month");
  static const std::size_t kLocalHour = index_of(Function::noise, "local_hour");
  static const std::size_t kNoGalactic =
      index_of(Function::noise, "no_galactic");
  static const std::size_t kP372Data = index_of(Function::noise, "p372_data");
  static const std::size_t kBandwidth = index_of(Function::noise, "bandwidth");
  const std::vector<ArgumentArray> all = convert(Function::noise, values);
  check_given(Function::noise, all, values);
  const std::string folder = folder_text(values[kP372Data]);
  const bool at_place = all[kLatitude].given();
  const GivenArrays given = given_arrays(all);
  const Shape shape = broadcast_shape(given.arrays);
  const std::size_t count = element_count(shape);
  const Argument& environment = *all[kEnvironment].argument;

  // The keys of looprange-batch noise, in its order.
  const std::vector<const char*> keys =
      at_place
          ? std::vector<const char*>{"freq", "latitude", "longitude", "month",
                                     "FaA",  "DuA",      "DlA",       "FaM",
                                     "DuM",  "DlM",      "FaG",       "FamT",
                                     "DuT",  "DlT",      "E_noise",   "BW"}
          : std::vector<const char*>{"freq", "Fam", "E_noise", "BW"};
  std::unordered_map<std::string, py::array_t<double>> numbers;
  std::unordered_map<std::string, double*> at;
  for (const char* key : keys) {
    numbers.emplace(key, py::array_t<double>(shape));
    at[key] = numbers.at(key).mutable_data();
  }
  py::array_t<bool> galactic(shape), extrapolated(shape);
  // Indices of the size NumPy indexes with: take() converts none.
  py::array_t<std::ptrdiff_t> environment_ids(shape), block_ids(shape);
  TextValues environment_texts, block_texts;
  ElementWalk walk(shape, given.arrays);

  std::string error;
  Interruption interruption;
  {
    py::gil_scoped_release release;
    error = first_refusal(all);
    // At a place the environment is the man-made noise.
    if (error.empty() && at_place) {
      const ArgumentArray& env = all[kEnvironment];
      const Shape own(env.array.shape(), env.array.shape() + env.array.ndim());
      ElementWalk names(own, {&env, 1});
      for (std::size_t i = 0; i < element_count(own); ++i, names.next()) {
        const std::string why =
            man_made_refusal(static_cast<std::size_t>(names.name(0)));
        if (why.empty()) continue;
        error = environment.keyword + index_text(own, i) + ": " + why;
        break;
      }
    }
    try {
      std::optional<PlaceNoiseFiles> files;
      if (at_place) files.emplace(folder);
      for (std::size_t i = 0;
           error.empty() && i < count && !interruption.poll();
           ++i, walk.next()) {
        const double f = walk.number(given.slot[kFrequency]);
        const double bw = walk.number(given.slot[kBandwidth]);
        const std::int32_t env = walk.name(given.slot[kEnvironment]);
        const bool with_galactic = !walk.flag(given.slot[kNoGalactic]);
        const std::string_view name = environment.names[env];
        at["freq"][i] = f;
        at["BW"][i] = bw;
        environment_ids.mutable_data()[i] = environment_texts.id({&name, 1});
        galactic.mutable_data()[i] = with_galactic;
        extrapolated.mutable_data()[i] = f < noise_fit_lowest_Hz;
        if (!at_place) {
          const NoiseEnvironment& e = *find_noise_environment(name);
          at["Fam"][i] = noise_figure_Fam(e, f);
          at["E_noise"][i] = noise_field(e, f, bw);
          continue;
        }
        const double latitude = walk.number(given.slot[kLatitude]);
        const double longitude = walk.number(given.slot[kLongitude]);
        const double month = walk.number(given.slot[kMonth]);
        const PlaceNoiseFigures p = files->at(
            latitude, longitude, month, walk.number(given.slot[kLocalHour]),
            static_cast<std::size_t>(env), with_galactic, f);
        at["latitude"][i] = latitude;
        at["longitude"][i] = longitude;
        at["month"][i] = month;
        const std::string block = block_text(p.block);
        const std::string_view block_view = block;
        block_ids.mutable_data()[i] = block_texts.id({&block_view, 1});
        at["FaA"][i] = p.FaA;
        at["DuA"][i] = p.DuA;
        at["DlA"][i] = p.DlA;
        at["FaM"][i] = p.FaM;
        at["DuM"][i] = p.DuM;
        at["DlM"][i] = p.DlM;
        at["FaG"][i] = p.FaG ? *p.FaG : std::nan("");
        at["FamT"][i] = p.FamT;
        at["DuT"][i] = p.DuT;
        at["DlT"][i] = p.DlT;
        at["E_noise"][i] = noise_field_from_figure(p.FamT, f, bw);
      }
    } catch (const ArgumentError& e) {
      error = e.message;
    }
  }
  interruption.raise_if_stopped();
  if (!error.empty()) throw ArgumentError{error};

  py::dict record;
  const auto put = [&](const char* key) {
    record[key] = scalar_or_array(numbers.at(key));
  };
  put("freq");
  record["environment"] =
      text_column(environment_texts, environment_ids, false);
  put("BW");
  if (at_place) {
    put("latitude");
    put("longitude");
    put("month");
    record["block"] = text_column(block_texts, block_ids, false);
    record["galactic"] = scalar_or_array(galactic);
    for (const char* key : {"FaA", "DuA", "DlA", "FaM", "DuM", "DlM", "FaG",
                            "FamT", "DuT", "DlT"})
      put(key);
  } else {
    put("Fam");
  }
  put("E_noise");
  record["extrapolated"] = scalar_or_array(extrapolated);
  return record;
}

}  // namespace looprange::python
