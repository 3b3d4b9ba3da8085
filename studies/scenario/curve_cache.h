// The ground-wave curves a study has met, each with its solver for the
// range on the curve (propagation/curve_range.h), so that the rows over one
// ground at one frequency share one: building a solver (the roots of the
// residue series and a table of the field) costs about 0.07 ms, using it a
// few microseconds.
#ifndef LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
#define LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "propagation/curve_range.h"

namespace looprange::studies {

class CurveCache {
 public:
  // The solver over `in` from start_m, built on first use. The reference
  // holds until the next call. When kCapacity solvers are held, a new one
  // starts the cache afresh: a 2-D sweep with frequency as its inner axis
  // meets up to its COUNT curves again and again, and they all fit.
  const CurveRangeSolver& solver(const GroundwaveInputs& in, double start_m);

  static constexpr std::size_t kCapacity = 4096;

 private:
  struct Key {
    double freq_Hz, sigma, epsilon_r, refractivity, start_m;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, std::unique_ptr<CurveRangeSolver>, KeyHash> solvers_;
  // The last one used: consecutive rows mostly share their curve.
  Key last_key_{};
  const CurveRangeSolver* last_ = nullptr;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
