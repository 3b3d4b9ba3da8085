// The field curves a study has met (propagation/curve_models.h: which model
// with which parameters), each with its solvers for the range on the curve
// (propagation/curve_range.h) and E_1kW, the intercept of the 40 dB/decade
// tangent to it, so that the rows over one ground, or along one path, at
// one frequency share them: building a curve and a solver (the roots of
// the residue series and a table of the field) costs about 0.07 ms over a
// ground and 0.4 ms along a path of three sections, using it a few
// microseconds.
#ifndef LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
#define LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/curve_models.h"
#include "propagation/curve_range.h"
#include "propagation/field_curve.h"
#include "propagation/tangent_intercept.h"

namespace looprange::studies {

// What a curve gives the slope model: E_1kW, the intercept at 1 km of the
// 40 dB/decade tangent to its 1 kW curve, where the tangent touches, and
// the field at 1 km itself.
struct GroundIntercept {
  TangentIntercept tangent;
  double E_1km_dBuV_m;
};

class CurveCache {
 public:
  // The solver on the curve of `model` from start_m, built on first use.
  const CurveRangeSolver& solver(const CurveModel& model, double start_m);

  // The intercept of the curve of `model`, found on first use; where the
  // curve ends it must reach 1 km.
  const GroundIntercept& intercept(const CurveModel& model);

  // How many curves are held, and to hold none.
  std::size_t size() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    last_ = nullptr;
  }

  // The references hold until the next call. When kCapacity curves are
  // held, a new one starts the cache afresh: a 2-D sweep with frequency as
  // its inner axis meets up to its COUNT curves again and again, and they
  // all fit.
  static constexpr std::size_t kCapacity = 4096;

 private:
  // A curve, its intercept and its solvers by start.
  struct Entry {
    std::shared_ptr<const FieldCurve> curve;
    std::optional<GroundIntercept> intercept;
    std::vector<std::pair<double, std::unique_ptr<CurveRangeSolver>>> solvers;
  };
  Entry& entry(const CurveModel& model);

  std::unordered_map<CurveModel, std::unique_ptr<Entry>, CurveModelHash>
      entries_;
  // The last one used: consecutive rows mostly share their curve.
  CurveModel last_model_;
  Entry* last_ = nullptr;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
