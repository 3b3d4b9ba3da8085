// looprange.groundwave and looprange.e1kw: the ground wave over a ground or
// along a path, and its 40 dB/decade intercept, over NumPy arrays, on the
// studies tool's ground-wave curves.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "python/calls.h"
#include "python/interruption.h"

namespace looprange::python {
namespace {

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

// The arguments of groundwave and e1kw that make an element's inputs.
class GroundArguments {
 public:
  GroundArguments(Function function, const std::vector<ArgumentArray>& all,
                  const GivenArrays& given)
      : frequency_(slot(given, function, "frequency")),
        ground_(slot(given, function, "ground")),
        sigma_(slot(given, function, "sigma")),
        epsilon_(slot(given, function, "epsilon")),
        refractivity_(slot(given, function, "refractivity")),
        names_(all[index_of(function, "ground")].argument->names) {}

  // The element's frequency and N_s over its ground (none along a path:
  // sigma and epsilon_r 0), or none with `error` set: a vacuum, or a ground
  // near one, is no ground, refused as looprange-batch refuses it.
  std::optional<GroundwaveInputs> inputs(const ElementWalk& walk, bool path,
                                         std::string& error) const {
    GroundwaveInputs in{walk.number(frequency_), 0, 0,
                        walk.number(refractivity_)};
    if (path) return in;
    if (ground_ >= 0) {
      const Ground& g = *find_ground(names_[walk.name(ground_)]);
      in.sigma = g.sigma;
      in.epsilon_r = g.epsilon_r;
      return in;
    }
    in.sigma = walk.number(sigma_);
    in.epsilon_r = walk.number(epsilon_);
    error = ground_constants_refusal(in.sigma, in.epsilon_r);
    if (!error.empty()) return std::nullopt;
    return in;
  }

 private:
  static int slot(const GivenArrays& given, Function function,
                  std::string_view keyword) {
    return given.slot[index_of(function, keyword)];
  }
  int frequency_, ground_, sigma_, epsilon_, refractivity_;
  const std::vector<std::string_view>& names_;
};

bool same_inputs(const std::optional<GroundwaveInputs>& a,
                 const GroundwaveInputs& b) {
  return a && a->freq_Hz == b.freq_Hz && a->sigma == b.sigma &&
         a->epsilon_r == b.epsilon_r && a->refractivity == b.refractivity;
}

// A call of groundwave or e1kw: its arguments converted, the rules on which
// are given checked, broadcast.
struct GroundCall {
  GroundCall(Function function, const py::sequence& values)
      : all(convert(function, values)) {
    check_given(function, all, values);
    path = path_text(arguments(function), values);
    given = given_arrays(all);
    shape = broadcast_shape(given.arrays);
    count = element_count(shape);
  }
  std::vector<ArgumentArray> all;
  std::optional<std::string> path;
  GivenArrays given;
  Shape shape;
  std::size_t count;
};

}  // namespace

py::object groundwave(const py::sequence& values) {
  static const std::size_t kDistance =
      index_of(Function::groundwave, "distance");
  const GroundCall call(Function::groundwave, values);
  const auto& [all, path, given, shape, count] = call;
  // The numbers first; along a path, then, the path and every distance on
  // it (in the distance's own shape).
  const auto first_checks = [&] {
    std::string error = first_refusal(all);
    if (!error.empty() || !path) return error;
    try {
      return first_beyond(all[kDistance], read_path(*path).end_m);
    } catch (const ArgumentError& e) {
      return e.message;
    }
  };
  std::string warning;
  const py::dict record =
      broadcast(Function::groundwave, all, "", path,
                record_columns(Function::groundwave), first_checks, &warning);
  if (!warning.empty())
    PyErr_WarnEx(PyExc_RuntimeWarning, (warning + "; E is NaN there").c_str(),
                 1);
  return record["E"];
}

// E_1kW, the intercept at 1 km of the 40 dB/decade tangent to the curve over
// each ground (or along the path) and frequency, where it touches, and the
// field at 1 km: the figures looprange-batch groundwave shows.
py::dict e1kw(const py::sequence& values) {
  const GroundCall call(Function::e1kw, values);
  const auto& [all, path_given, given, shape, count] = call;
  py::array_t<double> E_1kW(shape), d_tangent(shape), E_1km(shape);
  double* intercept = E_1kW.mutable_data();
  double* touch = d_tangent.mutable_data();
  double* at_1km = E_1km.mutable_data();
  const GroundArguments ground(Function::e1kw, all, given);
  ElementWalk walk(shape, given.arrays);

  std::string error, refusal;
  {
    py::gil_scoped_release release;
    error = first_refusal(all);
    std::optional<GroundwaveCurves> curves;
    if (error.empty() && path_given) {
      try {
        curves.emplace(read_path(*path_given).sections);
      } catch (const ArgumentError& e) {
        error = e.message;
      }
    } else {
      curves.emplace();
    }
    // Consecutive elements mostly share their curve: its tangent is found
    // once.
    std::optional<GroundwaveInputs> previous;
    TangentIntercept tangent;
    double field_1km = NAN;
    for (std::size_t i = 0; error.empty() && i < count; ++i, walk.next()) {
      const std::optional<GroundwaveInputs> in =
          ground.inputs(walk, path_given.has_value(), error);
      if (!in) {
        if (count > 1) error += at_element(shape, i);
        break;
      }
      if (!same_inputs(previous, *in) && path_given) {
        const MixedPathCurve& curve =
            curves->along(in->freq_Hz, in->refractivity);
        tangent = tangent_intercept(curve);
        field_1km = curve.end_m() >= 1000.0
                        ? curve.field(1000.0).E_dBuV_m.value_or(NAN)
                        : NAN;
      } else if (!same_inputs(previous, *in)) {
        tangent = tangent_intercept(curves->over(*in));
        field_1km = groundwave_E_1km(*in);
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
