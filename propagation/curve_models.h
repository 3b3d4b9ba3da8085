// The table of the models of a field curve (field_curve.h): each
// alternative of CurveModel is one model's parameters, which say which curve
// it is (the curve cache's key, compared with == and hashed with hash())
// and name the curve that implements it (Curve, built from them). A new
// model is its file, with its parameters and its curve, and one entry here.
#ifndef LOOPRANGE_PROPAGATION_CURVE_MODELS_H_
#define LOOPRANGE_PROPAGATION_CURVE_MODELS_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>

#include "propagation/field_curve.h"
#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"

namespace looprange {

using CurveModel =
    std::variant<GroundwaveInputs, MixedPathInputs, GroundwaveHeightsInputs>;

// The curve of `model` (its roots found, its tables built).
std::shared_ptr<const FieldCurve> make_curve(const CurveModel& model);

// The antennas' heights of a model above the ground, none at ground level
// (both 0, or a model without heights).
std::optional<AntennaHeights> raised_heights(const CurveModel& model);

struct CurveModelHash {
  std::size_t operator()(const CurveModel& model) const;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_CURVE_MODELS_H_
