#include "model/derived_inputs.h"

#include "model/math_functions.h"

namespace looprange {

Real transition_distance(Real E_1kW) {
  return 1000 * pow(10, (E_1kW - 109.5) / 20);
}

Real reference_bandwidth(Real freq) { return freq > 150000 ? 9000 : 200; }

Real bandwidth_ratio(Real freq, Real BW) {
  return 10 * log10(reference_bandwidth(freq) / BW);
}

void derive_transition_distance(Calculation& calc) {
  calc.d_transition = transition_distance(calc.E_1kW);
}

void derive_bandwidth_ratio(Calculation& calc) {
  calc.BW_ratio = bandwidth_ratio(calc.freq, calc.BW);
}

void derive_broadband_correction(Calculation& calc) {
  calc.MaxINR = calc.broadband ? calc.BW_ratio : Real(0);
}

}  // namespace looprange
