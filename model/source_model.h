// The loop source model: the loop is a magnetic dipole. From the field
// strength limit at the measuring distance it finds the dipole moment, in
// the direction where the field at the measuring point is the larger, and
// from the moment the effective radiated power.
#ifndef LOOPRANGE_MODEL_SOURCE_MODEL_H_
#define LOOPRANGE_MODEL_SOURCE_MODEL_H_

#include "dialogue/calc_record.h"
#include "textio/channels.h"

namespace looprange {

// The direction, seen from the loop, in which the field at the measuring
// point is the larger.
enum class Direction { coaxial, coplanar };

// The coaxial field of a dipole, m / (2 pi r^3) x sqrt(1 + (kr)^2), is the
// larger up to kr = 2.354, where it equals the coplanar field,
// m / (4 pi r^3) x sqrt(1 - (kr)^2 + (kr)^4): the positive root of
// (kr)^4 - 5 (kr)^2 - 3 = 0. At the boundary itself the direction is coaxial.
Direction field_direction(Real r, Real lab_rad);

// Effective radiated power in W of a dipole of moment K x H at freq (Hz):
// 3.848e-30 x f^4 x m^2, multiplied left to right.
Real radiated_power(Real freq, Real K, Real H);

// Computes H, lab_rad, K_coaxial, K_coplanar, K, m, P_erp, P_erp_dB and
// P_erp_nW from freq, H_dBuA and r, writing the report block as it goes:
// the direction first, then the source lines, then the power. Returns the
// direction. Faults stop the run where they occur (ArithmeticFault).
Direction source_model(CalcRecord& rec, Channels out);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_SOURCE_MODEL_H_
