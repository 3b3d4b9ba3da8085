// The slope model of ERC Report 69 (the model of ITU-R SM.2028) against its
// own closed forms: the constants and the identities the model is built on,
// each worked out from first principles beside the value the model's code
// gives.
#ifndef LOOPRANGE_VALIDATION_SLOPE_MODEL_IDENTITIES_H_
#define LOOPRANGE_VALIDATION_SLOPE_MODEL_IDENTITIES_H_

#include <vector>

#include "validation/reference_figure.h"

namespace looprange {

// The transition distance at E_1kW of 109.5, 129.5 and 89.5 dBuV/m, the two
// lines of the ground-wave regimes, the direction crossover of the dipole,
// the bandwidth ratio and noise scaling, the conversion from dBuV/m to A/m
// and the constant of the radiated power, each through the model's own
// functions (model/).
std::vector<ReferenceFigure> slope_model_identities();

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_SLOPE_MODEL_IDENTITIES_H_
