// The loop source model: the loop is a magnetic dipole. From the field
// strength limit at the measuring distance it finds the dipole moment, in
// the direction where the field at the measuring point is the larger, and
// from the moment the effective radiated power.
#ifndef LOOPRANGE_MODEL_SOURCE_MODEL_H_
#define LOOPRANGE_MODEL_SOURCE_MODEL_H_

#include "model/calculation.h"
#include "textio/channels.h"

namespace looprange {

// The distance, in radian wavelengths (kr = r / lab_rad), where the fields
// of a dipole of moment m in its two directions are equal. On the axis the
// field is m / (2 pi r^3) x sqrt(1 + (kr)^2), in the plane it is
// m / (4 pi r^3) x sqrt(1 - (kr)^2 + (kr)^4); squared and equated,
// 4 (1 + (kr)^2) = 1 - (kr)^2 + (kr)^4, that is (kr)^4 - 5 (kr)^2 - 3 = 0,
// whose positive root kr = sqrt((5 + sqrt(37)) / 2) = 2.35401... the model
// takes to four figures. Nearer the loop the coaxial field is the larger,
// farther out the coplanar one. The range model (interference.h) takes the
// same distance as the inner bound of its far-field regimes.
inline constexpr double kCrossover_kr = 2.354;

// Coplanar when r lies beyond kCrossover_kr radian wavelengths, coaxial
// otherwise (the boundary itself included).
Direction field_direction(Real r, Real lab_rad);

// Effective radiated power in W of a dipole of moment K x H at freq (Hz):
// 3.848e-30 x f^4 x m^2, multiplied left to right.
Real radiated_power(Real freq, Real K, Real H);

// Computes H, lab_rad, K_coaxial, K_coplanar, K, m, P_erp, P_erp_dB and
// P_erp_nW from freq, H_dBuA and r, writing the report block as it goes:
// the direction first, then the source lines, then the power (a closed
// channel gets none of it). Returns the direction. Faults stop the
// calculation where they occur (ArithmeticFault).
Direction source_model(Calculation& calc, Channels out);

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_SOURCE_MODEL_H_
