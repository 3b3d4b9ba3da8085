// The noise model against the example of the ITU's P.372 software
// (tests/data/p372/itu_example.h): each figure the ITU's program prints
// beside the tool's.
#ifndef LOOPRANGE_VALIDATION_P372_EXAMPLE_H_
#define LOOPRANGE_VALIDATION_P372_EXAMPLE_H_

#include <vector>

#include "propagation/p372_data.h"
#include "validation/reference_figure.h"

namespace looprange {

// The atmospheric, man-made and galactic noise and their sum, median and
// deciles, in dB above kT0b, from the coefficient files in `data`. Throws
// P372DataError where the files cannot be read.
std::vector<ReferenceFigure> compare_with_itu_p372_example(P372Data& data);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_P372_EXAMPLE_H_
