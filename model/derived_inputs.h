// The quantities derived from the inputs as soon as these are known: the
// ground-wave transition distance and the bandwidth ratio, and from the
// ratio the broadband correction.
#ifndef LOOPRANGE_MODEL_DERIVED_INPUTS_H_
#define LOOPRANGE_MODEL_DERIVED_INPUTS_H_

#include "model/calculation.h"
#include "model/real.h"

namespace looprange {

// The distance in m where the ground-wave decay of the loop's field turns
// from 20 to 40 dB/decade: there the 20 dB/decade field of 1 kW,
// 169.5 - 20 log10(d) dBuV/m (109.5 at 1 km), meets a field falling
// 40 dB/decade from E_1kW at 1 km. E_1kW = 109.5 gives 1000 m, and every
// 20 dB more multiplies it by 10.
Real transition_distance(Real E_1kW);

// The reference measuring bandwidth (Hz) at freq (Hz), that of emission
// measurements: 9 kHz above 150 kHz, 200 Hz up to and including it.
Real reference_bandwidth(Real freq);

// The ratio in dB of the reference measuring bandwidth to the receiver's
// bandwidth BW (Hz). A BW of 0 stops the calculation with a division by
// zero.
Real bandwidth_ratio(Real freq, Real BW);

// Sets d_transition from E_1kW. Only a ground-level receiver needs it.
void derive_transition_distance(Calculation& calc);

// Sets BW_ratio from freq and BW, whatever the broadband choice will be: a
// BW of 0 stops the calculation here (ArithmeticFault).
void derive_bandwidth_ratio(Calculation& calc);

// The broadband rule: MaxINR, the correction added to the threshold, is
// BW_ratio for broadband interference and 0 for a single frequency.
void derive_broadband_correction(Calculation& calc);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_DERIVED_INPUTS_H_
