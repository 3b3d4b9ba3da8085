// The E_1kW of the slope model (ERC Report 69, ITU-R SM.2028) over a known
// ground: not the field of 1 kW at 1 km, but the value at 1 km of the
// 40 dB/decade line that the ground wave follows far out, the line tangent
// to the 1 kW curve from above,
//   E_1kW = max over d of E(d) + 40 log10(d / 1 km),
// taken over the whole curve from 1 m (the touch point lies below 1 km over
// poor ground at HF), to 10 000 km or the end of a path. With it both lines
// of the slope model, 40 dB/decade from E_1kW and 20 dB/decade from
// 109.5 dBuV/m at 1 km, lie on or above the curve wherever |W| <= 1.
#ifndef LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_
#define LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_

#include <cmath>
#include <optional>
#include <string_view>

#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"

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

// Over one ground from 1 m to 10 000 km. 96 to 122 evaluations of the field:
// a scan over log d on each side of the switch distance, then Brent's
// method about every local maximum of the scan, to well within 0.001 dB.
TangentIntercept tangent_intercept(const GroundwaveCurve& curve);

// Along a path from 1 m to its end, or to 10 000 km: the same on each
// stretch between the boundaries and the distances where a ground's term
// changes formula, where the field bends or steps.
TangentIntercept tangent_intercept(const MixedPathCurve& path);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_TANGENT_INTERCEPT_H_
