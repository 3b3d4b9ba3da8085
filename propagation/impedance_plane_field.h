// The field of a short vertical dipole over a flat plane of surface
// impedance Delta (vertical polarisation) at short range, where the antenna
// heights are not small against the distance: the direct ray, the ray
// reflected with the plane-wave coefficient, and Norton's surface wave,
// valid for k R >> 1. As an attenuation factor against the ground wave of
// perfect ground at ground level, E0 / d with d the horizontal distance:
//   R1 = sqrt(d^2 + (h_rx - h_tx)^2),  R2 = sqrt(d^2 + (h_rx + h_tx)^2),
//   c_i = d / R_i,  sin psi = (h_tx + h_rx) / R2,
//   R_v = (sin psi - Delta) / (sin psi + Delta),
//   u2 = ((-1 + i) / 2) sqrt(k R2) (sin psi + Delta),
//   W = [c1^3 e^(-ik(R1 - d)) + c2^3 e^(-ik(R2 - d)) (R_v + (1 - R_v) F(u2))]
//       / 2,
// F the Sommerfeld-Norton function (flat_earth_attenuation.h); c^3 is the
// dipole's pattern cos^2 psi times d / R. At both heights 0 it is F, the
// flat-earth ground wave; over perfect ground (Delta = 0), the two rays.
#ifndef LOOPRANGE_PROPAGATION_IMPEDANCE_PLANE_FIELD_H_
#define LOOPRANGE_PROPAGATION_IMPEDANCE_PLANE_FIELD_H_

#include <complex>

namespace looprange {

// W at horizontal distance d_m > 0, antennas h_tx_m and h_rx_m >= 0 above
// the plane; k in rad/m, Delta with Re Delta >= 0 and Im Delta >= 0 (time
// factor e^(+i omega t)). Symmetric in the two heights to the last bit.
std::complex<double> impedance_plane_attenuation(double k_per_m,
                                                 std::complex<double> delta,
                                                 double h_tx_m, double h_rx_m,
                                                 double d_m);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_IMPEDANCE_PLANE_FIELD_H_
