// The ground-wave field of another power than the 1 kW of groundwave.h's
// convention, radiated by the same short vertical monopole: the field
// scales with its square root, 10 log10(P / 1 kW) dB, exactly 0 at 1 kW.
#ifndef LOOPRANGE_PROPAGATION_GROUNDWAVE_POWER_H_
#define LOOPRANGE_PROPAGATION_GROUNDWAVE_POWER_H_

#include <cmath>

namespace looprange {

// The power of groundwave.h's fields, W.
inline constexpr double kGroundwaveReferencePower_W = 1000.0;

// What a field of 1 kW gains at power_W (> 0), dB.
inline double groundwave_power_gain_dB(double power_W) {
  return 10.0 * std::log10(power_W / kGroundwaveReferencePower_W);
}

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_GROUNDWAVE_POWER_H_
