/*
 * Dispatches on the alternative a CurveModel holds, to build its curve, read its antenna heights
 * or hash it.
 */
#include "propagation/curve_models.h"

#include <type_traits>

namespace looprange {

std::shared_ptr<const FieldCurve> make_curve(const CurveModel& model) {
  // The lambda names its return type because std::visit needs the same one from every alternative.
  return std::visit(
      [](const auto& in) -> std::shared_ptr<const FieldCurve> {
        using Curve = typename std::decay_t<decltype(in)>::Curve;
        return std::make_shared<const Curve>(in);
      },
      model);
}

std::optional<AntennaHeights> raised_heights(const CurveModel& model) {
  AntennaHeights heights{};
  if (const auto* raised = std::get_if<GroundwaveHeightsInputs>(&model))
    heights = raised->heights;
  else if (const auto* path = std::get_if<MixedPathInputs>(&model))
    heights = path->heights;
  // One raised antenna is enough to return both heights.
  if (heights == AntennaHeights{}) return std::nullopt;
  return heights;
}

std::size_t CurveModelHash::operator()(const CurveModel& model) const {
  // Mixing in the index separates different alternatives whose own hashes coincide.
  return std::visit([](const auto& in) { return in.hash(); }, model) ^
         model.index();
}

}  // namespace looprange
