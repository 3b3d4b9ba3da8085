// The loop as its designer knows it: its magnetic dipole moment m (A.m2),
// of which the model's source step makes the field limit at the measuring
// distance r by the model's own ratio K = m / H (source_model.h), so that a
// moment given is the field limit H = m / K given, every other value as
// with that limit. A coil of N turns carrying I over an area A makes
// m = N I A.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_
#define LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_

#include <string>

namespace looprange::studies {

// The loop's coil: turns, current in A, area in m2, each positive and
// finite; `text` is how output shows it ("5,0.1,0.02").
struct LoopCoil {
  double turns = 0;
  double current_A = 0;
  double area_m2 = 0;
  std::string text;

  double moment_Am2() const { return turns * current_A * area_m2; }
};

// K in m3 at freq_Hz and r_m, as the model's source step finds it (the
// coaxial or coplanar ratio, whichever direction is the larger's there).
double moment_ratio_K(double freq_Hz, double r_m);

// A coil's winding without its current: what turns a moment into the
// current that makes it, I = m / (N A).
struct CoilWinding {
  double turns = 0;
  double area_m2 = 0;

  double current_A(double m_Am2) const { return m_Am2 / (turns * area_m2); }
};

// The field limit in dBuA/m at r_m of a loop of moment m_Am2 (> 0):
// 20 log10(m / K / 1 uA/m).
double field_limit_of_moment(double m_Am2, double freq_Hz, double r_m);

// Its inverse: the moment in A.m2 whose field at r_m is H_dBuA,
// K 10^(H_dBuA / 20) 1 uA/m.
double moment_of_field_limit(double H_dBuA, double freq_Hz, double r_m);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LOOP_MOMENT_H_
