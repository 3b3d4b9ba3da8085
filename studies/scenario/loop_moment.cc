#include "studies/scenario/loop_moment.h"

#include <cmath>

#include "model/calculation.h"
#include "model/source_model.h"
#include "textio/channels.h"

namespace looprange::studies {

double moment_ratio_K(double freq_Hz, double r_m) {
  // The model's own step, whose K does not depend on the field.
  Calculation calc;
  calc.freq = freq_Hz;
  calc.r = r_m;
  calc.H_dBuA = 0.0;
  TextOutput none;  // closed: the step's report lines are not wanted
  source_model(calc, {none, none});
  return calc.K.value();
}

double field_limit_of_moment(double m_Am2, double freq_Hz, double r_m) {
  return 20.0 * std::log10(m_Am2 / moment_ratio_K(freq_Hz, r_m) * 1e6);
}

double moment_of_field_limit(double H_dBuA, double freq_Hz, double r_m) {
  // H in A/m first, as the source step makes m = K H.
  return moment_ratio_K(freq_Hz, r_m) * (std::pow(10.0, H_dBuA / 20.0) * 1e-6);
}

}  // namespace looprange::studies
