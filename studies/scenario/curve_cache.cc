#include "studies/scenario/curve_cache.h"

namespace looprange::studies {

CurveCache::Entry& CurveCache::entry(const CurveModel& model) {
  if (last_ && model == last_model_) return *last_;
  auto found = entries_.find(model);
  if (found == entries_.end()) {
    if (entries_.size() >= kCapacity) entries_.clear();
    found = entries_
                .emplace(model, std::make_unique<Entry>(
                                    Entry{make_curve(model), std::nullopt, {}}))
                .first;
  }
  last_model_ = model;
  last_ = found->second.get();
  return *last_;
}

const CurveRangeSolver& CurveCache::solver(const CurveModel& model,
                                           double start_m) {
  Entry& e = entry(model);
  for (const auto& [start, solver] : e.solvers)
    if (start == start_m) return *solver;
  // The solver shares the curve, its roots found.
  e.solvers.emplace_back(start_m,
                         std::make_unique<CurveRangeSolver>(e.curve, start_m));
  return *e.solvers.back().second;
}

const GroundIntercept& CurveCache::intercept(const CurveModel& model) {
  Entry& e = entry(model);
  if (!e.intercept)
    e.intercept =
        GroundIntercept{tangent_intercept(*e.curve), e.curve->E_1km_dBuV_m()};
  return *e.intercept;
}

}  // namespace looprange::studies
