// looprange._core, the compiled part of the Python package looprange: the
// ground wave, the noise and the interference range over NumPy arrays,
// computed by the libraries of looprange-batch while the GIL is released.
// The package's __init__.py gives the functions their signatures and
// docstrings; here each takes its arguments in that order.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/convention_texts.h"
#include "propagation/groundwave.h"
#include "propagation/groundwave_power.h"
#include "propagation/mixed_path.h"
#include "propagation/noise.h"
#include "propagation/tangent_intercept.h"
#include "python/arrays.h"
#include "python/interruption.h"
#include "python/studies.h"

namespace looprange::python {
namespace {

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

// The given arguments only, and where each argument stands among them (-1:
// not given).
struct GivenArrays {
  std::vector<ArgumentArray> arrays;
  std::vector<int> slot;
};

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

// A 0-d result as a NumPy scalar (or the object it holds), as NumPy's own
// functions give for scalar arguments.
py::object scalar_or_array(const py::array& array) {
  if (array.ndim() == 0) return array.attr("__getitem__")(py::tuple());
  return array;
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

// Numbers as the studies tool writes them in messages, in few digits.
std::string short_number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// --- groundwave -----------------------------------------------------------

// The ground-wave curves met in a call, by ground, frequency and N_s: their
// residue series' roots are found once.
class Curves {
 public:
  const GroundwaveCurve& at(const GroundwaveInputs& in) {
    const Key key{in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity};
    if (last_ && key == last_key_) return *last_;
    // A bound on the memory of a call over many frequencies.
    if (curves_.size() >= kCapacity) curves_.clear();
    std::unique_ptr<GroundwaveCurve>& curve = curves_[key];
    if (!curve) curve = std::make_unique<GroundwaveCurve>(in);
    last_key_ = key;
    last_ = curve.get();
    return *curve;
  }

 private:
  struct Key {
    double freq_Hz, sigma, epsilon_r, refractivity;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      const std::hash<double> h;
      return h(k.freq_Hz) ^ (h(k.sigma) << 1) ^ (h(k.epsilon_r) << 2) ^
             (h(k.refractivity) << 3);
    }
  };
  static constexpr std::size_t kCapacity = 4096;
  std::unordered_map<Key, std::unique_ptr<GroundwaveCurve>, KeyHash> curves_;
  Key last_key_{};
  const GroundwaveCurve* last_ = nullptr;
};

// The curves along one path met in a call, by frequency and N_s: the roots
// of each ground's residue series are found once.
class PathCurves {
 public:
  explicit PathCurves(std::vector<PathSection> sections)
      : sections_(std::move(sections)) {}

  const MixedPathCurve& at(double freq_Hz, double refractivity) {
    const Key key{freq_Hz, refractivity};
    if (last_ && key == last_key_) return *last_;
    if (curves_.size() >= kCapacity) curves_.clear();
    std::unique_ptr<MixedPathCurve>& curve = curves_[key];
    if (!curve)
      curve =
          std::make_unique<MixedPathCurve>(freq_Hz, refractivity, sections_);
    last_key_ = key;
    last_ = curve.get();
    return *curve;
  }

 private:
  struct Key {
    double freq_Hz, refractivity;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      const std::hash<double> h;
      return h(k.freq_Hz) ^ (h(k.refractivity) << 1);
    }
  };
  static constexpr std::size_t kCapacity = 1024;
  std::vector<PathSection> sections_;
  std::unordered_map<Key, std::unique_ptr<MixedPathCurve>, KeyHash> curves_;
  Key last_key_{};
  const MixedPathCurve* last_ = nullptr;
};

// Where in a call the element whose rules refuse it stands: " (at [1, 2]
// of the broadcast arguments)".
std::string at_element(const Shape& shape, std::size_t i) {
  return " (at " + index_text(shape, i) + " of the broadcast arguments)";
}

// The first distance beyond the end of a path, in the distance argument's
// own shape, as looprange-batch groundwave refuses it; empty when none is.
std::string first_beyond(const ArgumentArray& distance, double end_m) {
  const Shape shape = broadcast_shape({&distance, 1});
  ElementWalk walk(shape, {&distance, 1});
  const std::size_t count = element_count(shape);
  for (std::size_t i = 0; i < count; ++i, walk.next())
    if (!lies_on_path(walk.number(0), end_m))
      return distance.argument->keyword + index_text(shape, i) + ": " +
             beyond_path_end(walk.number(0), end_m);
  return {};
}

py::object groundwave(const py::sequence& values) {
  enum {
    kFrequency,
    kDistance,
    kGround,
    kSigma,
    kEpsilon,
    kPath,
    kRefractivity,
    kPower
  };
  const std::vector<ArgumentArray> all = convert(Function::groundwave, values);
  check_given(Function::groundwave, all, values);
  const std::optional<std::string> path_given =
      path_text(arguments(Function::groundwave), values);
  const GivenArrays given = given_arrays(all);
  const Shape shape = broadcast_shape(given.arrays);
  const std::size_t count = element_count(shape);
  py::array_t<double> out(shape);
  double* E = out.mutable_data();
  const Argument& ground_argument = *all[kGround].argument;
  const bool by_name = all[kGround].given();
  ElementWalk walk(shape, given.arrays);

  std::string error, refusal;
  double refused_from = 0;
  Interruption interruption;
  {
    py::gil_scoped_release release;
    error = first_refusal(all);
    // Along a path: Millington's field, at distances within the path.
    std::optional<PathCurves> path;
    if (error.empty() && path_given) {
      try {
        PathOfGrounds grounds = read_path(*path_given);
        error = first_beyond(all[kDistance], grounds.end_m);
        path.emplace(std::move(grounds.sections));
      } catch (const ArgumentError& e) {
        error = e.message;
      }
    }
    for (std::size_t i = 0;
         path && error.empty() && i < count && !interruption.poll();
         ++i, walk.next()) {
      const PathField field = path->at(walk.number(given.slot[kFrequency]),
                                       walk.number(given.slot[kRefractivity]))
                                  .field(walk.number(given.slot[kDistance]));
      E[i] = field.E_dBuV_m
                 ? *field.E_dBuV_m +
                       groundwave_power_gain_dB(walk.number(given.slot[kPower]))
                 : std::nan("");
      if (!field.E_dBuV_m && refusal.empty()) refusal = field.refusal;
    }
    Curves curves;
    std::optional<GroundwaveInputs> previous;
    for (std::size_t i = 0;
         !path && error.empty() && i < count && !interruption.poll();
         ++i, walk.next()) {
      GroundwaveInputs in{walk.number(given.slot[kFrequency]), 0, 0,
                          walk.number(given.slot[kRefractivity])};
      if (by_name) {
        const Ground& g =
            *find_ground(ground_argument.names[walk.name(given.slot[kGround])]);
        in.sigma = g.sigma;
        in.epsilon_r = g.epsilon_r;
      } else {
        in.sigma = walk.number(given.slot[kSigma]);
        in.epsilon_r = walk.number(given.slot[kEpsilon]);
        // A vacuum, or a ground near one, is no ground: refused as
        // looprange-batch refuses it.
        error = ground_constants_refusal(in.sigma, in.epsilon_r);
        if (!error.empty()) {
          if (count > 1) error += at_element(shape, i);
          break;
        }
      }
      const double d = walk.number(given.slot[kDistance]);
      // The flat formula needs no roots: a ground met once is not worth a
      // curve below the switch distance. The field is the same either way.
      const bool same = previous && previous->freq_Hz == in.freq_Hz &&
                        previous->sigma == in.sigma &&
                        previous->epsilon_r == in.epsilon_r &&
                        previous->refractivity == in.refractivity;
      const GroundwaveField field = same || d >= switch_distance_m(in.freq_Hz)
                                        ? curves.at(in).field(d)
                                        : groundwave_field(in, d);
      previous = in;
      E[i] = field.E_dBuV_m
                 ? *field.E_dBuV_m +
                       groundwave_power_gain_dB(walk.number(given.slot[kPower]))
                 : std::nan("");
      if (!field.E_dBuV_m && refusal.empty()) {
        refusal = field.refusal;
        refused_from = switch_distance_m(in.freq_Hz);
      }
    }
  }
  interruption.raise_if_stopped();
  if (!error.empty()) throw ArgumentError{error};
  if (!refusal.empty() && path_given)
    PyErr_WarnEx(PyExc_RuntimeWarning,
                 ("no ground-wave field along this path: " + refusal +
                  "; E is NaN there")
                     .c_str(),
                 1);
  else if (!refusal.empty())
    PyErr_WarnEx(
        PyExc_RuntimeWarning,
        ("no ground-wave field over this ground from " +
         short_number(refused_from) + " m on: " + refusal + "; E is NaN there")
            .c_str(),
        1);
  return scalar_or_array(out);
}

// --- e1kw -----------------------------------------------------------------

// E_1kW, the intercept at 1 km of the 40 dB/decade tangent to the curve over
// each ground (or along the path) and frequency, where it touches, and the
// field at 1 km: the figures looprange-batch groundwave shows.
py::dict e1kw(const py::sequence& values) {
  enum { kFrequency, kGround, kSigma, kEpsilon, kPath, kRefractivity };
  const std::vector<ArgumentArray> all = convert(Function::e1kw, values);
  check_given(Function::e1kw, all, values);
  const std::optional<std::string> path_given =
      path_text(arguments(Function::e1kw), values);
  const GivenArrays given = given_arrays(all);
  const Shape shape = broadcast_shape(given.arrays);
  const std::size_t count = element_count(shape);
  py::array_t<double> E_1kW(shape), d_tangent(shape), E_1km(shape);
  double* intercept = E_1kW.mutable_data();
  double* touch = d_tangent.mutable_data();
  double* at_1km = E_1km.mutable_data();
  const Argument& ground_argument = *all[kGround].argument;
  const bool by_name = all[kGround].given();
  ElementWalk walk(shape, given.arrays);

  std::string error, refusal;
  {
    py::gil_scoped_release release;
    error = first_refusal(all);
    std::optional<PathCurves> path;
    if (error.empty() && path_given) {
      try {
        path.emplace(read_path(*path_given).sections);
      } catch (const ArgumentError& e) {
        error = e.message;
      }
    }
    Curves curves;
    // Consecutive elements mostly share their curve: its tangent is found
    // once.
    std::optional<GroundwaveInputs> previous;
    TangentIntercept tangent;
    double field_1km = NAN;
    for (std::size_t i = 0; error.empty() && i < count; ++i, walk.next()) {
      GroundwaveInputs in{walk.number(given.slot[kFrequency]), 0, 0,
                          walk.number(given.slot[kRefractivity])};
      if (path) {
        // One path: the ground's constants stay 0.
      } else if (by_name) {
        const Ground& g =
            *find_ground(ground_argument.names[walk.name(given.slot[kGround])]);
        in.sigma = g.sigma;
        in.epsilon_r = g.epsilon_r;
      } else {
        in.sigma = walk.number(given.slot[kSigma]);
        in.epsilon_r = walk.number(given.slot[kEpsilon]);
        error = ground_constants_refusal(in.sigma, in.epsilon_r);
        if (!error.empty()) {
          if (count > 1) error += at_element(shape, i);
          break;
        }
      }
      const bool same = previous && previous->freq_Hz == in.freq_Hz &&
                        previous->sigma == in.sigma &&
                        previous->epsilon_r == in.epsilon_r &&
                        previous->refractivity == in.refractivity;
      if (!same && path) {
        const MixedPathCurve& curve = path->at(in.freq_Hz, in.refractivity);
        tangent = tangent_intercept(curve);
        field_1km = curve.end_m() >= 1000.0
                        ? curve.field(1000.0).E_dBuV_m.value_or(NAN)
                        : NAN;
      } else if (!same) {
        tangent = tangent_intercept(curves.at(in));
        field_1km = groundwave_E_1km(in);
      }
      previous = in;
      intercept[i] = tangent.E_1kW_dBuV_m.value_or(NAN);
      touch[i] = tangent.E_1kW_dBuV_m ? tangent.d_tangent_m : NAN;
      at_1km[i] = field_1km;
      if (!tangent.E_1kW_dBuV_m && refusal.empty()) refusal = tangent.refusal;
    }
  }
  if (!error.empty()) throw ArgumentError{error};
  if (!refusal.empty())
    PyErr_WarnEx(
        PyExc_RuntimeWarning,
        ("no E_1kW: " + refusal + "; E_1kW and d_tangent are NaN there")
            .c_str(),
        1);
  py::dict record;
  record["E_1kW"] = scalar_or_array(E_1kW);
  record["d_tangent"] = scalar_or_array(d_tangent);
  record["E_1km"] = scalar_or_array(E_1km);
  return record;
}

// --- noise ----------------------------------------------------------------

py::dict noise(const py::sequence& values) {
  enum {
    kFrequency,
    kEnvironment,
    kLatitude,
    kLongitude,
    kMonth,
    kLocalHour,
    kNoGalactic,
    kP372Data,
    kBandwidth
  };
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

// --- interference_range ---------------------------------------------------

// interference_range and limit: the scenarios of the broadcast arguments,
// one record.
// A share of the elements of a call, run on a thread of its own.
struct Slice {
  std::size_t begin = 0, end = 0;
  std::vector<ColumnOutput> outputs;  // the call's buffers, its own texts
  std::exception_ptr failure;
};

// Fewer elements than this are not worth a thread.
constexpr std::size_t kLeastSlice = 20000;

// The elements cut into as many slices as the machine has cores, each of
// at least kLeastSlice elements (one slice for fewer).
std::vector<Slice> slices_of(std::size_t count,
                             const std::vector<ColumnOutput>& outputs) {
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t n = std::clamp<std::size_t>(count / kLeastSlice, 1, cores);
  std::vector<Slice> slices(n);
  for (std::size_t t = 0; t < n; ++t) {
    slices[t].begin = count * t / n;
    slices[t].end = count * (t + 1) / n;
    slices[t].outputs = outputs;
  }
  return slices;
}

// Each slice's text values into the call's, its rows' indices renumbered:
// in the order of the elements, as one runner would have numbered them.
void join_texts(std::vector<Slice>& slices,
                std::vector<ColumnOutput>& outputs) {
  for (std::size_t c = 0; c < outputs.size(); ++c) {
    if (!outputs[c].ids) continue;
    for (Slice& slice : slices) {
      std::vector<std::ptrdiff_t> joined;
      for (const std::vector<std::string>& value :
           slice.outputs[c].texts.values()) {
        const std::vector<std::string_view> views(value.begin(), value.end());
        joined.push_back(outputs[c].texts.id(views));
      }
      for (std::size_t i = slice.begin; i < slice.end; ++i)
        if (outputs[c].ids[i] >= 0)
          outputs[c].ids[i] =
              joined[static_cast<std::size_t>(outputs[c].ids[i])];
    }
  }
}

py::dict run_scenarios(Function function, const py::sequence& values) {
  const std::span<const Argument> list = arguments(function);
  const std::vector<ArgumentArray> all = convert(function, values);
  const std::string folder = folder_text(values[list.size() - 1]);
  const std::optional<std::string> path = path_text(list, values);
  const GivenArrays given = given_arrays(all);
  const Shape shape = broadcast_shape(given.arrays);
  const std::size_t count = element_count(shape);

  // Whether the rules can differ from one element to the next: they depend
  // on which inputs are given, on the flags and on the environment.
  // With a preset of the library they can differ with any argument (a
  // frequency outside the limit mask).
  bool rules_vary = false;
  bool preset = false;
  for (const ArgumentArray& a : given.arrays) {
    rules_vary = rules_vary || (a.array.ndim() > 0 &&
                                (a.argument->kind == ArgumentKind::flag ||
                                 a.argument->kind == ArgumentKind::name));
    preset = preset || a.argument->preset;
  }

  const std::span<const Column> columns =
      function == Function::limit ? limit_columns() : range_columns();
  std::vector<py::array> arrays;
  std::vector<ColumnOutput> outputs(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    switch (columns[c].type) {
      case ColumnType::number: {
        py::array_t<double> numbers(shape);
        outputs[c].numbers = numbers.mutable_data();
        arrays.push_back(numbers);
        break;
      }
      case ColumnType::flag: {
        py::array_t<bool> flags(shape);
        outputs[c].flags = flags.mutable_data();
        arrays.push_back(flags);
        break;
      }
      case ColumnType::text:
      case ColumnType::texts: {
        py::array_t<std::ptrdiff_t> ids(shape);
        outputs[c].ids = ids.mutable_data();
        arrays.push_back(ids);
        break;
      }
    }
  }

  std::string error;
  Interruption interruption;
  {
    py::gil_scoped_release release;
    error = first_refusal(all);
    try {
      const auto make_runner = [&] {
        auto runner = std::make_unique<RangeRunner>(folder, function);
        if (path) runner->set_path(*path);
        return runner;
      };
      const auto set_element = [&](RangeRunner& runner,
                                   const ElementWalk& walk) {
        runner.clear();
        for (std::size_t k = 0; k < given.arrays.size(); ++k)
          if (given.arrays[k].argument->kind != ArgumentKind::text)
            runner.set(static_cast<std::size_t>(given.arrays[k].argument -
                                                list.data()),
                       walk.value(k));
      };
      const std::unique_ptr<RangeRunner> checker = make_runner();
      // The rules first, for every element where they can differ (and
      // with none, on which inputs are given), then the scenarios.
      ElementWalk check_walk(shape, given.arrays);
      const std::size_t checked =
          rules_vary || preset ? count : std::min<std::size_t>(count, 1);
      for (std::size_t i = 0;
           error.empty() && i < checked && !interruption.poll();
           ++i, check_walk.next()) {
        set_element(*checker, check_walk);
        error = checker->check();
        if (!error.empty() && (rules_vary || (preset && count > 1)))
          error += at_element(shape, i);
      }
      // No element: the rules on which inputs are given, all the same.
      if (error.empty() && count == 0) {
        checker->clear();
        for (std::size_t k = 0; k < list.size(); ++k)
          if (all[k].given() && list[k].kind != ArgumentKind::text)
            checker->set(k, 0);
        error = checker->check();
      }
      if (error.empty() && !interruption.stopped()) {
        // The elements in slices run side by side, each with its own
        // runner (curves, files) and its own text values, joined in order
        // after: the same values as one after another. The calling thread
        // runs the first slice and asks whether to stop; the others see
        // the stop. Once its slice is done it waits for the others, still
        // asking.
        std::vector<Slice> slices = slices_of(count, outputs);
        std::atomic<std::size_t> done{0};
        const auto run_slice = [&](Slice& slice, bool calling_thread) {
          try {
            const std::unique_ptr<RangeRunner> runner = make_runner();
            ElementWalk walk(shape, given.arrays);
            for (std::size_t i = 0; i < slice.begin; ++i) walk.next();
            for (std::size_t i = slice.begin;
                 i < slice.end && !(calling_thread ? interruption.poll()
                                                   : interruption.stopped());
                 ++i, walk.next()) {
              set_element(*runner, walk);
              runner->run(i, slice.outputs);
            }
          } catch (...) {
            slice.failure = std::current_exception();
          }
          ++done;
        };
        std::vector<std::thread> threads;
        for (std::size_t t = 1; t < slices.size(); ++t)
          threads.emplace_back(run_slice, std::ref(slices[t]), false);
        run_slice(slices.front(), true);
        while (done < slices.size()) {
          interruption.check_now();
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (std::thread& thread : threads) thread.join();
        // The first element that failed is the one reported, unless the
        // call was interrupted, which is.
        if (!interruption.stopped()) {
          for (const Slice& slice : slices)
            if (slice.failure) std::rethrow_exception(slice.failure);
          join_texts(slices, outputs);
        }
      }
    } catch (const ArgumentError& e) {
      error = e.message;
    }
  }
  interruption.raise_if_stopped();
  if (!error.empty()) throw ArgumentError{error};

  py::dict record;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const py::str key(std::string(columns[c].key));
    switch (columns[c].type) {
      case ColumnType::number:
      case ColumnType::flag:
        record[key] = scalar_or_array(arrays[c]);
        break;
      case ColumnType::text:
      case ColumnType::texts:
        record[key] = text_column(outputs[c].texts, arrays[c],
                                  columns[c].type == ColumnType::texts);
        break;
    }
  }
  return record;
}

py::dict interference_range(const py::sequence& values) {
  return run_scenarios(Function::interference_range, values);
}

// --- limit ----------------------------------------------------------------

py::dict limit(const py::sequence& values) {
  return run_scenarios(Function::limit, values);
}

// --- what the package's docstrings are made of ----------------------------

Function function_named(const std::string& name) {
  if (name == "groundwave") return Function::groundwave;
  if (name == "e1kw") return Function::e1kw;
  if (name == "noise") return Function::noise;
  if (name == "interference_range") return Function::interference_range;
  if (name == "limit") return Function::limit;
  throw ArgumentError{"no function " + name};
}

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
  return "text";
}

py::list keys_of(std::span<const Column> columns) {
  py::list keys;
  for (const Column& c : columns) keys.append(std::string(c.key));
  return keys;
}

py::list argument_list(const std::string& function) {
  py::list list;
  for (const Argument& a : arguments(function_named(function))) {
    py::dict entry;
    entry["keyword"] = a.keyword;
    entry["kind"] = kind_name(a.kind);
    entry["label"] = std::string(a.label);
    entry["unit"] = std::string(a.unit);
    entry["range"] = a.range;
    entry["default"] = a.default_number
                           ? py::object(py::float_(*a.default_number))
                           : py::none();
    entry["required"] = a.required;
    py::list names;
    for (std::string_view name : a.names) names.append(std::string(name));
    entry["names"] = names;
    list.append(entry);
  }
  return list;
}

}  // namespace
}  // namespace looprange::python

PYBIND11_MODULE(_core, m) {
  namespace py = pybind11;
  using namespace looprange::python;
  m.doc() =
      "The compiled part of looprange: call the functions of the package "
      "looprange, which give them their signatures.";
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const ArgumentError& e) {
      PyErr_SetString(PyExc_ValueError, e.message.c_str());
    } catch (const ModelFault& e) {
      PyErr_SetString(PyExc_ArithmeticError, e.message.c_str());
    }
  });
  m.def("groundwave", &groundwave, "values"_a);
  m.def("e1kw", &e1kw, "values"_a);
  m.def("noise", &noise, "values"_a);
  m.def("interference_range", &interference_range, "values"_a);
  m.def("limit", &limit, "values"_a);
  m.def(
      "spectrum",
      [](const std::vector<std::pair<std::string, std::string>>& options) {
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
      },
      "options"_a,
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
        return std::unordered_map<std::string, std::string>{
            {"monopole", std::string(looprange::kMonopoleConvention)},
            {"E_1kW", std::string(looprange::kE1kWDefinition)},
            {"path", std::string(looprange::kPathSyntax)},
            {"p372_files", std::string(looprange::kP372FilesSource)}};
      },
      "The conventions the tool states, each as its one text.");
  m.def(
      "rules",
      [](const std::string& function) {
        return rules_doc(function_named(function));
      },
      "function"_a, "The rules that join a function's arguments, in words.");
  m.def(
      "range_keys", [] { return keys_of(range_columns()); },
      "The keys of interference_range's record, in their order.");
  m.def(
      "limit_keys", [] { return keys_of(limit_columns()); },
      "The keys of limit's record, in their order.");
}
