#include "studies/scenario/curve_cache.h"

#include <functional>

namespace looprange::studies {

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
    found =
        solvers_.emplace(key, std::make_unique<CurveRangeSolver>(in, start_m))
            .first;
  }
  last_key_ = key;
  last_ = found->second.get();
  return *last_;
}

}  // namespace looprange::studies
