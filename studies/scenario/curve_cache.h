// The ground-wave curves a study has met, each with its solver for the
// range on the curve (propagation/curve_range.h), so that the rows over one
// ground, or along one path, at one frequency share one: building a solver
// (the roots of the residue series and a table of the field) costs about
// 0.07 ms over a ground and 0.4 ms along a path of three sections, using
// it a few microseconds. E_1kW, the intercept of the 40 dB/decade tangent
// to a curve, is kept beside it, found once per ground or path and
// frequency.
#ifndef LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
#define LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/curve_range.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"

namespace looprange::studies {

// What a ground or path gives the slope model: E_1kW, the intercept at 1 km
// of the 40 dB/decade tangent to its 1 kW curve, where the tangent touches,
// and the field at 1 km itself.
struct GroundIntercept {
  TangentIntercept tangent;
  double E_1km_dBuV_m;
};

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

  // The intercept over a ground (N_s as `in` gives it), and along a path
  // that reaches 1 km (N_s 315), found on first use; kCapacity grounds are
  // held as solvers are. The reference holds until the next call.
  const GroundIntercept& intercept(const GroundwaveInputs& in);
  const GroundIntercept& path_intercept(double freq_Hz,
                                        std::span<const PathSection> sections);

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
    std::optional<GroundIntercept> intercept;
  };
  PathEntry& path_entry(double freq_Hz, std::span<const PathSection> sections);

  std::unordered_map<Key, std::unique_ptr<CurveRangeSolver>, KeyHash> solvers_;
  // The last one used: consecutive rows mostly share their curve.
  Key last_key_{};
  const CurveRangeSolver* last_ = nullptr;

  // A ground at a frequency: its curve, whose roots its solvers copy, and
  // its intercept.
  struct GroundEntry {
    GroundwaveCurve curve;
    GroundIntercept intercept;
  };
  GroundEntry& ground_entry(const GroundwaveInputs& in);
  std::unordered_map<Key, GroundEntry, KeyHash> grounds_;
  Key last_ground_key_{};
  GroundEntry* last_ground_ = nullptr;

  std::unordered_map<PathKey, std::unique_ptr<PathEntry>, PathKeyHash> paths_;
  PathEntry* last_path_ = nullptr;
  PathKey last_path_key_{};
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_CURVE_CACHE_H_
