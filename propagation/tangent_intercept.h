// The E_1kW of the slope model (ERC Report 69, ITU-R SM.2028) over a known
// ground: not the field of 1 kW at 1 km, but the value at 1 km of the
// 40 dB/decade line that the ground wave follows far out, the line tangent
// to the 1 kW curve from above,
//   E_1kW = max over d of E(d) + 40 log10(d / 1 km),
// taken over the whole curve from 1 m (the touch point lies below 1 km over
// poor ground at HF), to 10 000 km or where the curve ends. With it both lines
// of the slope model, 40 dB/decade from E_1kW and 20 dB/decade from
// 109.5 dBuV/m at 1 km, lie on or above the curve wherever |W| <= 1.
#ifndef LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_
#define LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_

#include <cmath>
#include <optional>
#include <string_view>

#include "propagation/field_curve.h"

namespace looprange {

struct TangentIntercept {
  // The 40 dB/decade tangent's value at 1 km, dBuV/m; none where the model
  // has no value on part of the curve (refusal says why).
  std::optional<double> E_1kW_dBuV_m;
  // Where it touches the curve, m. Ill-conditioned where the curve bends
  // slowly: a few per cent of it move E_1kW by thousandths of a dB.
  double d_tangent_m = NAN;
  std::string_view refusal{};  // a static text
};

// Over a field curve (field_curve.h) from 1 m to where it ends, or to
// 10 000 km: a scan over log d on each stretch between the distances its
// hints name (switch distances, section ends, other breaks), where the
// field bends or steps, then Brent's method about every local maximum of
// the scan, to well within 0.001 dB. Over one ground 96 to 122
// evaluations of the field.
TangentIntercept tangent_intercept(const FieldCurve& curve);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_
