// The loop's field at a distance over the slope model: the piecewise law
// whose crossings the range model (model/interference.h) solves, as a field
// in dBuV/m at any distance, the building block of a population's aggregate.
//
// From the loop outwards, with c = kCrossover_kr lab_rad:
//   d <= lab_rad             H = m / (2 pi d^3)              (1/d^3)
//   lab_rad < d <= c         H = m / (2 pi lab_rad d^2)      (1/d^2)
//   c < d <= d_transition    E = P_erp_dB + 169.5 - 20 log10(d)
//   d > max(c, d_transition) E = E_1kW + P_erp_dB - 40 log10(d / 1 km)
// and in free space the 20 dB/decade line goes on beyond c. A magnetic
// field H in A/m is E = 20 log10(H) + 171.5 dBuV/m, as the threshold's
// H_int is. The bounds are those of the range model, strict as its are:
// a distance on a bound takes the inner regime.
//
// Where the regimes meet (the field just outside minus just inside):
//   at lab_rad       0 dB (both near-field laws give m / (2 pi lab_rad^3));
//   at c            +4.3977 dB for a loop whose P_erp_dB is the source
//                   model's (3.848e-30 f^4 m^2 W): the 20 dB/decade line
//                   lies above the 1/d^2 law there at any frequency and
//                   moment, so the field steps up;
//   at d_transition  0 dB when it lies beyond c (the two far-field lines
//                   meet there by the definition of d_transition);
//   when d_transition <= c, the field steps at c straight from 1/d^2 to the
//                   40 dB/decade line, by 4.3977 - 20 log10(c / d_transition)
//                   dB.
// The law is one field at each distance. The range model agrees with it
// (its range is where the law's field is E_int) in every regime but one
// case, the regime gap: when d_transition < c and E_int lies between the
// two far-field lines at c, the range model takes the 20 dB/decade line
// beyond c, where the law, and the field, follow the 40 dB/decade line.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_SLOPE_FIELD_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_SLOPE_FIELD_H_

#include <vector>

#include "model/calculation.h"

namespace looprange {

// What the slope law needs of a loop and the path to the victim.
struct SlopeSource {
  double m_Am2;         // magnetic dipole moment
  double P_erp_dBkW;    // effective radiated power
  double E_1kW_dBuV_m;  // ground wave of 1 kW at 1 km (ground level only)
  double lab_rad_m;     // radian wavelength
  bool groundwave;      // receiver at ground level; false: free space
};

// The source of a calculation whose source model has run.
SlopeSource slope_source(const Calculation& calc);

// The 20/40 dB/decade transition distance of the source, m, by the model's
// formula (derived_inputs.h).
double slope_transition_m(const SlopeSource& src);

// The regime of the law at d_m > 0.
Regime slope_regime(const SlopeSource& src, double d_m);

// The loop's field at d_m > 0, dBuV/m.
double slope_field_dBuV_m(const SlopeSource& src, double d_m);

// The distances where the law steps or changes slope, ascending: lab_rad,
// c and, at ground level when it lies beyond c, d_transition.
std::vector<double> slope_boundaries_m(const SlopeSource& src);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_SLOPE_FIELD_H_
