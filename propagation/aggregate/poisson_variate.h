// A Poisson-distributed count from a stream of uniform numbers: the number
// of a population's devices in one trial.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_POISSON_VARIATE_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_POISSON_VARIATE_H_

#include <cstdint>

#include "propagation/aggregate/philox.h"

namespace looprange {

// A count of mean mean >= 0: by inversion of the distribution below a mean
// of 10, by Hoermann's transformed rejection (PTRS, 1993) from 10 on, which
// takes some 2.3 uniform numbers whatever the mean.
std::uint64_t poisson_variate(double mean, PhiloxStream& stream);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_POISSON_VARIATE_H_
