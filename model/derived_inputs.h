// The two quantities the dialogue derives as soon as their inputs are known.
#ifndef LOOPRANGE_MODEL_DERIVED_INPUTS_H_
#define LOOPRANGE_MODEL_DERIVED_INPUTS_H_

#include "model/real.h"

namespace looprange {

// The distance in m where the ground-wave decay of the loop's field turns
// from 20 to 40 dB/decade: there the 20 dB/decade field of 1 kW,
// 169.5 - 20 log10(d) dBuV/m (109.5 at 1 km), meets a field falling
// 40 dB/decade from E_1kW at 1 km. E_1kW = 109.5 gives 1000 m, and every
// 20 dB more multiplies it by 10.
Real transition_distance(Real E_1kW);

// The ratio in dB of the reference measuring bandwidth to the receiver's
// bandwidth BW (Hz): 9 kHz above 150 kHz, 200 Hz up to and including it.
// A BW of 0 stops the run with a division by zero.
Real bandwidth_ratio(Real freq, Real BW);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_DERIVED_INPUTS_H_
