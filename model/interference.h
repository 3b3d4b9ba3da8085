// The interference threshold and range: the field the victim receiver
// tolerates, and how far from the loop its field stays above it, after the
// propagation model of ERC Report 69.
#ifndef LOOPRANGE_MODEL_INTERFERENCE_H_
#define LOOPRANGE_MODEL_INTERFERENCE_H_

#include "model/calculation.h"
#include "textio/channels.h"

namespace looprange {

// The bandwidth noise levels are quoted in (an SSB voice channel), as the
// calculator asks for E_noise.
constexpr double noise_reference_bandwidth_Hz = 2.7e3;

// Computes E_int_1km, E_noise_BW (noise-limited only), E_int and H_int from
// the inputs, P_erp_dB and MaxINR. Faults stop the calculation
// (ArithmeticFault).
void interference_threshold(Calculation& calc);

// Finds the first regime whose condition holds (the 40 dB/decade one only
// for ground-wave propagation), sets d_interference to its range and writes
// the report block (a closed channel gets none of it). Every bound is
// strict: a range equal to its bound falls through to the next regime. The
// far-field regimes hold beyond kCrossover_kr radian wavelengths.
Regime interference_range(Calculation& calc, Channels out);

struct NearFieldRange {
  Real d;         // m
  Regime regime;  // regime_near_close or regime_near_inside
};

// The range by the two near-field regimes alone, the last two steps of
// interference_range(), on a calculation whose threshold is set; it does
// not change the calculation. Faults stop the calculation (ArithmeticFault).
NearFieldRange near_field_range(const Calculation& calc);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_INTERFERENCE_H_
