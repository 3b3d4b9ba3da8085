// The calculation: the inputs of one interference calculation, the choices
// that select its formulas, and every value the stages of the calculation
// cycle (calculation_cycle.h) derive from them. Every value starts at 0; the
// stages write each value only when its inputs call for it, so a front end
// that keeps one calculation across cycles (the calculator) sees the last
// cycle's values where the current one does not set them.
#ifndef LOOPRANGE_MODEL_CALCULATION_H_
#define LOOPRANGE_MODEL_CALCULATION_H_

#include "model/real.h"

namespace looprange {

struct Calculation {
  // Inputs.
  Real freq;       // Hz, operating frequency (entered and shown in kHz)
  Real H_dBuA;     // dBuA/m, field strength limit at the measuring distance
  Real r;          // m, measuring distance
  Real E_1kW;      // dBuV/m, ground-wave field of 1 kW at 1 km (ITU-R P.368)
  Real Max_E_int;  // dBuV/m, acceptable interference level of the service
  Real E_noise;    // dBuV/m, noise field in 2.7 kHz (ITU-R P.372)
  Real BW;         // Hz, bandwidth of the victim receiver
  // dB added to the threshold where non-zero, before the broadband
  // correction: the interference tolerated against the noise (I/N) of a
  // study. The calculator never sets it.
  Real threshold_offset;

  // Choices.
  bool groundwave = false;  // receiver at ground level: ground-wave propagation
  bool NotNoise = false;    // limited by Max_E_int, not by noise
  bool broadband = false;   // the interference is broadband

  // Derived values.
  Real d_transition;    // m, 20 to 40 dB/decade ground-wave transition
  Real BW_ratio;        // dB, reference bandwidth over BW
  Real MaxINR;          // dB, broadband correction: BW_ratio or 0
  Real H;               // A/m, the field strength limit
  Real lab_rad;         // m, radian wavelength: wavelength / 2 pi
  Real K_coaxial;       // m3, moment over field on the loop's axis
  Real K_coplanar;      // m3, moment over field in the loop's plane
  Real K;               // m3, the one of the two for the direction
  Real m;               // A.m2, magnetic dipole moment
  Real P_erp;           // W, effective radiated power
  Real P_erp_dB;        // dBkW
  Real P_erp_nW;        // nW
  Real E_int_1km;       // dBuV/m, ground-wave field of the loop at 1 km
  Real E_noise_BW;      // dBuV/m, noise field in the receiver bandwidth
  Real E_int;           // dBuV/m, tolerated interference field
  Real H_int;           // A/m, the tolerated field as a magnetic field
  Real d_interference;  // m, the interference range
};

// The direction, seen from the loop, in which the field at the measuring
// point is the larger (source_model.h).
enum class Direction { coaxial, coplanar };

// The propagation regime that decides the range, from the far field inwards
// (interference.h).
enum class Regime {
  regime_40dB,         // ground wave decaying 40 dB/decade from E_int_1km
  regime_20dB,         // decaying 20 dB/decade from the ERP
  regime_near_close,   // 1/d^2 from the moment: the dipole's transition zone
  regime_near_inside,  // 1/d^3: the near field of the dipole on its axis
};

}  // namespace looprange

#endif  // LOOPRANGE_MODEL_CALCULATION_H_
