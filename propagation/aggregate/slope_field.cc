/*
 * Evaluates a field made of power laws joined at regime boundaries. slope_regime() picks the law
 * for a distance, slope_field_dBuV_m() applies it, and slope_boundaries_m() lists where the choice
 * changes. The last must follow any change to the first, or a table built from these boundaries
 * misses a step.
 */
#include "propagation/aggregate/slope_field.h"

#include <cmath>

#include "model/derived_inputs.h"
#include "model/source_model.h"

namespace looprange {

namespace {

// dBuV/m of a magnetic field in A/m: 20 log10(377 ohm) + 120 dB.
double E_of_H_dBuV_m(double H_A_m) { return 20 * std::log10(H_A_m) + 171.5; }

}  // namespace

SlopeSource slope_source(const Calculation& calc) {
  return {calc.m.value(), calc.P_erp_dB.value(), calc.E_1kW.value(),
          calc.lab_rad.value(), calc.groundwave};
}

double slope_transition_m(const SlopeSource& src) {
  return transition_distance(src.E_1kW_dBuV_m).value();
}

Regime slope_regime(const SlopeSource& src, double d_m) {
  const double c_m = kCrossover_kr * src.lab_rad_m;
  // A transition inside the crossover has no effect of its own: the 40 dB law then starts at c_m.
  // The strict comparisons leave each boundary distance to the inner regime.
  if (src.groundwave && d_m > c_m && d_m > slope_transition_m(src))
    return Regime::regime_40dB;
  if (d_m > c_m) return Regime::regime_20dB;
  if (d_m > src.lab_rad_m) return Regime::regime_near_close;
  return Regime::regime_near_inside;
}

double slope_field_dBuV_m(const SlopeSource& src, double d_m) {
  // The range model's constants as it has them: 6.2831852 for 2 pi.
  switch (slope_regime(src, d_m)) {
    case Regime::regime_40dB:
      return src.E_1kW_dBuV_m + src.P_erp_dBkW - 40 * std::log10(d_m / 1000);
    case Regime::regime_20dB:
      // 169.5 dBuV/m is the field at 1 m of 0 dBkW.
      return src.P_erp_dBkW + 169.5 - 20 * std::log10(d_m);
    case Regime::regime_near_close:
      // Equals the inverse-cube law below at d_m = lab_rad_m, so the field has no step there.
      return E_of_H_dBuV_m(src.m_Am2 /
                           (src.lab_rad_m * 2 * 3.1415926 * d_m * d_m));
    case Regime::regime_near_inside:
      break;
  }
  return E_of_H_dBuV_m(src.m_Am2 / (6.2831852 * d_m * d_m * d_m));
}

std::vector<double> slope_boundaries_m(const SlopeSource& src) {
  const double c_m = kCrossover_kr * src.lab_rad_m;
  std::vector<double> bounds{src.lab_rad_m, c_m};
  if (src.groundwave && slope_transition_m(src) > c_m)
    bounds.push_back(slope_transition_m(src));
  return bounds;
}

}  // namespace looprange
