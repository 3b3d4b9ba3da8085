// The step between an electric and a magnetic field strength in dB, as the
// interference model takes it: the impedance of free space, 20 log10(377
// ohm) = 51.53 dB, rounded to 51.5 dB as the model's 171.5 dB (120 dB from
// uV to V plus 51.5) has it. FCC limits are E fields, CEPT limits H
// fields; at the distances of these limits the measuring point can lie in
// the near field, where no such fixed step holds, and the rule texts define
// no conversion of their own.
#ifndef LOOPRANGE_STUDIES_SCENARIO_FIELD_IMPEDANCE_H_
#define LOOPRANGE_STUDIES_SCENARIO_FIELD_IMPEDANCE_H_

namespace looprange::studies {

inline constexpr double kFreeSpaceImpedance_dB = 51.5;

inline constexpr double H_dBuA_m_of_E(double E_dBuV_m) {
  return E_dBuV_m - kFreeSpaceImpedance_dB;
}
inline constexpr double E_dBuV_m_of_H(double H_dBuA_m) {
  return H_dBuA_m + kFreeSpaceImpedance_dB;
}

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_FIELD_IMPEDANCE_H_
