#include "studies/scenario/curve_cache.h"

#include <algorithm>
#include <functional>

namespace looprange::studies {
namespace {

bool same_sections(std::span<const PathSection> a,
                   std::span<const PathSection> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const PathSection& x, const PathSection& y) {
                      return x.sigma == y.sigma && x.epsilon_r == y.epsilon_r &&
                             x.length_m == y.length_m;
                    });
}

}  // namespace

std::size_t CurveCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = 0;
  for (double part :
       {key.freq_Hz, key.sigma, key.epsilon_r, key.refractivity, key.start_m})
    hash = hash * 1000003 ^ std::hash<double>{}(part);
  return hash;
}

const CurveRangeSolver& CurveCache::solver(const GroundwaveInputs& in,
                                           double start_m) {
  const Key key{in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity, start_m};
  if (last_ && key == last_key_) return *last_;
  auto found = solvers_.find(key);
  if (found == solvers_.end()) {
    if (solvers_.size() >= kCapacity) solvers_.clear();
    // The roots of the ground's curve, found for its intercept, serve the
    // solver too.
    found = solvers_
                .emplace(key, std::make_unique<CurveRangeSolver>(
                                  ground_entry(in).curve, start_m))
                .first;
  }
  last_key_ = key;
  last_ = found->second.get();
  return *last_;
}

CurveCache::GroundEntry& CurveCache::ground_entry(const GroundwaveInputs& in) {
  const Key key{in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity, 0.0};
  if (last_ground_ && key == last_ground_key_) return *last_ground_;
  auto found = grounds_.find(key);
  if (found == grounds_.end()) {
    if (grounds_.size() >= kCapacity) grounds_.clear();
    GroundwaveCurve curve(in);
    const GroundIntercept intercept{tangent_intercept(curve),
                                    groundwave_E_1km(in)};
    found =
        grounds_.emplace(key, GroundEntry{std::move(curve), intercept}).first;
  }
  last_ground_key_ = key;
  last_ground_ = &found->second;
  return *last_ground_;
}

const GroundIntercept& CurveCache::intercept(const GroundwaveInputs& in) {
  return ground_entry(in).intercept;
}

const GroundIntercept& CurveCache::path_intercept(
    double freq_Hz, std::span<const PathSection> sections) {
  PathEntry& entry = path_entry(freq_Hz, sections);
  if (!entry.intercept)
    entry.intercept =
        GroundIntercept{tangent_intercept(entry.curve),
                        entry.curve.field(1000.0).E_dBuV_m.value()};
  return *entry.intercept;
}

bool CurveCache::PathKey::operator==(const PathKey& other) const {
  return freq_Hz == other.freq_Hz && same_sections(sections, other.sections);
}

std::size_t CurveCache::PathKeyHash::operator()(const PathKey& key) const {
  std::size_t hash = std::hash<double>{}(key.freq_Hz);
  for (const PathSection& s : key.sections)
    for (double part : {s.sigma, s.epsilon_r, s.length_m})
      hash = hash * 1000003 ^ std::hash<double>{}(part);
  return hash;
}

CurveCache::PathEntry& CurveCache::path_entry(
    double freq_Hz, std::span<const PathSection> sections) {
  if (last_path_ && last_path_key_.freq_Hz == freq_Hz &&
      same_sections(last_path_key_.sections, sections))
    return *last_path_;
  PathKey key{freq_Hz, {sections.begin(), sections.end()}};
  auto found = paths_.find(key);
  if (found == paths_.end()) {
    if (paths_.size() >= kCapacity) paths_.clear();
    auto entry = std::make_unique<PathEntry>(
        PathEntry{MixedPathCurve(freq_Hz, kDefaultRefractivity, sections),
                  {},
                  std::nullopt});
    found = paths_.emplace(key, std::move(entry)).first;
  }
  last_path_key_ = std::move(key);
  last_path_ = found->second.get();
  return *last_path_;
}

const MixedPathCurve& CurveCache::path_curve(
    double freq_Hz, std::span<const PathSection> sections) {
  return path_entry(freq_Hz, sections).curve;
}

const CurveRangeSolver& CurveCache::path_solver(
    double freq_Hz, std::span<const PathSection> sections, double start_m) {
  PathEntry& entry = path_entry(freq_Hz, sections);
  for (const auto& [start, solver] : entry.solvers)
    if (start == start_m) return *solver;
  // The solver takes a copy of the curve, its roots included.
  entry.solvers.emplace_back(
      start_m, std::make_unique<CurveRangeSolver>(entry.curve, start_m));
  return *entry.solvers.back().second;
}

}  // namespace looprange::studies
