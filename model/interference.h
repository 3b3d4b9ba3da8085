// The interference threshold and range: the field the victim receiver
// tolerates, and how far from the loop its field stays above it, after the
// propagation model of ERC Report 69.
#ifndef LOOPRANGE_MODEL_INTERFERENCE_H_
#define LOOPRANGE_MODEL_INTERFERENCE_H_

#include "dialogue/calc_record.h"
#include "textio/channels.h"

namespace looprange {

// The propagation regime that decides the range, from the far field inwards.
enum class Regime {
  regime_40dB,         // ground wave decaying 40 dB/decade from E_int_1km
  regime_20dB,         // decaying 20 dB/decade from the ERP
  regime_near_close,   // 1/d^2 from the moment: the dipole's transition zone
  regime_near_inside,  // 1/d^3: the near field of the dipole on its axis
};

// Computes E_int_1km, E_noise_BW (noise-limited only), E_int and H_int.
void interference_threshold(CalcRecord& rec);

// Finds the first regime whose condition holds (the 40 dB/decade one only
// for ground-wave propagation), sets d_interference to its range and writes
// the report block. Every bound is strict: a range equal to its bound falls
// through to the next regime.
Regime interference_range(CalcRecord& rec, Channels out);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_INTERFERENCE_H_
