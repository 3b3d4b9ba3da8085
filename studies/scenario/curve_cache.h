// The ground-wave curves a study has met, each with its solver for the
// range on the curve (propagation/curve_range.h), so that the rows over one
// ground, or along one path, at one frequency share one: building a solver
// (the roots of the residue series and a table of the field) costs about
// 0.07 ms over a ground and 0.4 ms along a path of three sections, using
// it a few microseconds. E_1kW over the last ground met is kept too.
#ifndef LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
#define LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/curve_range.h"
#include "propagation/mixed_path.h"

namespace looprange::studies {

class CurveCache {
 public:
  // The solver over `in` from start_m, built on first use. The reference
  // holds until the next call. When kCapacity solvers are held, a new one
  // starts the cache afresh: a 2-D sweep with frequency as its inner axis
  // meets up to its COUNT curves again and again, and they all fit.
  const CurveRangeSolver& solver(const GroundwaveInputs& in, double start_m);

  // The field along a path at freq_Hz, N_s 315 (its roots found on first
  // use), and the solver along it from start_m, built from it on first
  // use. The references hold until the next call; kCapacity paths are
  // held as kCapacity grounds are.
  const MixedPathCurve& path_curve(double freq_Hz,
                                   std::span<const PathSection> sections);
  const CurveRangeSolver& path_solver(double freq_Hz,
                                      std::span<const PathSection> sections,
                                      double start_m);

  // groundwave_E_1kW(in), computed again only when the ground or the
  // frequency differs from the last call's.
  double E_1kW(const GroundwaveInputs& in);

  static constexpr std::size_t kCapacity = 4096;

 private:
  struct Key {
    double freq_Hz, sigma, epsilon_r, refractivity, start_m;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // A path at a frequency: its curve, and its solvers by start.
  struct PathKey {
    double freq_Hz;
    std::vector<PathSection> sections;
    bool operator==(const PathKey& other) const;
  };
  struct PathKeyHash {
    std::size_t operator()(const PathKey& key) const;
  };
  struct PathEntry {
    MixedPathCurve curve;
    std::vector<std::pair<double, std::unique_ptr<CurveRangeSolver>>> solvers;
  };
  PathEntry& path_entry(double freq_Hz, std::span<const PathSection> sections);

  std::unordered_map<Key, std::unique_ptr<CurveRangeSolver>, KeyHash> solvers_;
  // The last one used: consecutive rows mostly share their curve.
  Key last_key_{};
  const CurveRangeSolver* last_ = nullptr;

  Key last_E_1kW_key_{};
  double last_E_1kW_ = 0.0;
  bool has_E_1kW_ = false;

  std::unordered_map<PathKey, std::unique_ptr<PathEntry>, PathKeyHash> paths_;
  PathEntry* last_path_ = nullptr;
  PathKey last_path_key_{};
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
