// The loop as its designer knows it: its magnetic dipole moment m (A.m2),
// of which the model's source step makes the field limit at the measuring
// distance r by the model's own ratio K = m / H (source_model.h), so that a
// moment given is the field limit H = m / K given, every other value as
// with that limit.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_
#define LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_

namespace looprange::studies {

// K in m3 at freq_Hz and r_m, as the model's source step finds it (the
// coaxial or coplanar ratio, whichever direction is the larger's there).
double moment_ratio_K(double freq_Hz, double r_m);

// The field limit in dBuA/m at r_m of a loop of moment m_Am2 (> 0):
// 20 log10(m / K / 1 uA/m).
double field_limit_of_moment(double m_Am2, double freq_Hz, double r_m);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_
