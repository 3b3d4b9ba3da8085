// The calculation record: every input, stored answer, flag and derived value
// of the program, kept for the whole run. It starts all zero and empty and is
// never reset, so each cycle's values are the next cycle's defaults.
#ifndef LOOPRANGE_DIALOGUE_CALC_RECORD_H_
#define LOOPRANGE_DIALOGUE_CALC_RECORD_H_

#include <string>

#include "model/real.h"

namespace looprange {

struct CalcRecord {
  // Inputs.
  Real freq;       // Hz, operating frequency (entered and shown in kHz)
  Real H_dBuA;     // dBuA/m, field strength limit at the measuring distance
  Real r;          // m, measuring distance
  Real E_1kW;      // dBuV/m, ground-wave field of 1 kW at 1 km (ITU-R P.368)
  Real Max_E_int;  // dBuV/m, acceptable interference level of the service
  Real E_noise;    // dBuV/m, noise field in 2.7 kHz (ITU-R P.372)
  Real BW;         // Hz, bandwidth of the victim receiver

  // Stored answers, as typed; shown as the defaults of their questions.
  std::string answer1;  // log file wanted
  std::string answer2;  // another calculation
  std::string answer3;  // receiver at ground level (or airborne)
  std::string answer4;  // broadband (or single-frequency) interference
  std::string answer5;  // range limited by a service level (or by noise)

  // Flags.
  bool printfile = false;   // the log file is in use
  bool groundwave = false;  // receiver at ground level: ground-wave propagation
  bool NotNoise = false;    // limited by Max_E_int, not by noise
  bool broadband = false;   // the interference is broadband
  bool repeat = false;      // another calculation was asked for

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

}  // namespace looprange

#endif  // LOOPRANGE_DIALOGUE_CALC_RECORD_H_
