// looprange.groundwave and looprange.e1kw: the ground wave over a ground or
// along a path, and its 40 dB/decade intercept, over NumPy arrays.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "python/calls.h"
#include "python/interruption.h"

namespace looprange::python {
namespace {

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

}  // namespace

py::object groundwave(const py::sequence& values) {
  // Where the arguments stand in the input table's order.
  static const std::size_t kFrequency =
      index_of(Function::groundwave, "frequency");
  static const std::size_t kDistance =
      index_of(Function::groundwave, "distance");
  static const std::size_t kGround = index_of(Function::groundwave, "ground");
  static const std::size_t kSigma = index_of(Function::groundwave, "sigma");
  static const std::size_t kEpsilon = index_of(Function::groundwave, "epsilon");
  static const std::size_t kRefractivity =
      index_of(Function::groundwave, "refractivity");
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
      E[i] = field.E_dBuV_m ? *field.E_dBuV_m : std::nan("");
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
      // One element alone is not worth a curve either: one evaluation finds
      // the roots its distance needs.
      const GroundwaveField field =
          same || (count > 1 && d >= switch_distance_m(in.freq_Hz))
              ? curves.at(in).field(d)
              : groundwave_field(in, d);
      previous = in;
      E[i] = field.E_dBuV_m ? *field.E_dBuV_m : std::nan("");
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

// E_1kW, the intercept at 1 km of the 40 dB/decade tangent to the curve over
// each ground (or along the path) and frequency, where it touches, and the
// field at 1 km: the figures looprange-batch groundwave shows.
py::dict e1kw(const py::sequence& values) {
  static const std::size_t kFrequency = index_of(Function::e1kw, "frequency");
  static const std::size_t kGround = index_of(Function::e1kw, "ground");
  static const std::size_t kSigma = index_of(Function::e1kw, "sigma");
  static const std::size_t kEpsilon = index_of(Function::e1kw, "epsilon");
  static const std::size_t kRefractivity =
      index_of(Function::e1kw, "refractivity");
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

}  // namespace looprange::python
