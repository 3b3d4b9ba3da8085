// The ground-wave curves and messages of the Python module's groundwave and
// e1kw: the studies tool's ground-wave query.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "python/studies.h"
#include "studies/query/groundwave_curves.h"
#include "studies/query/groundwave_query.h"

namespace looprange::python {

// Forwards to the studies tool, so that the wording stays the same as its own.
std::string no_field_over_ground(const std::string& from,
                                 std::string_view refusal) {
  return studies::no_field_over_ground(from, refusal);
}

std::string no_field_along_path(std::string_view refusal) {
  return studies::no_field_along_path(refusal);
}

// Defined here so that the types of the studies tool's curves stay out of the class's declaration.
struct GroundwaveCurves::State {
  studies::GroundCurves grounds;
  std::optional<studies::PathCurves> path;
};

// Without sections no path curves are made, and along() must then not be called, as it
// dereferences them.
GroundwaveCurves::GroundwaveCurves(std::vector<PathSection> path_sections)
    : state_(std::make_unique<State>()) {
  if (!path_sections.empty()) state_->path.emplace(std::move(path_sections));
}

// Defaulted here, where State is complete: unique_ptr needs the full type to delete it.
GroundwaveCurves::~GroundwaveCurves() = default;

const GroundwaveCurve& GroundwaveCurves::over(const GroundwaveInputs& in) {
  return state_->grounds.at(in);
}

// Uses the same store of curves as over(); among_many is passed on unchanged.
GroundwaveField GroundwaveCurves::field(const GroundwaveInputs& in,
                                        double distance_m, bool among_many) {
  return state_->grounds.field(in, distance_m, among_many);
}

// Requires an object constructed with at least one section.
const MixedPathCurve& GroundwaveCurves::along(double freq_Hz,
                                              double refractivity) {
  return state_->path->at(freq_Hz, refractivity);
}

}  // namespace looprange::python
