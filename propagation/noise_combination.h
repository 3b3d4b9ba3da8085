// The sum of noise sources whose powers are log-normal, as ITU-R P.372 adds
// atmospheric, man-made and galactic noise: the sum is taken as log-normal
// again, with the moments of the sources' powers. Each side of the
// distribution (upper deciles, then lower) is summed on its own.
#ifndef LOOPRANGE_PROPAGATION_NOISE_COMBINATION_H_
#define LOOPRANGE_PROPAGATION_NOISE_COMBINATION_H_

#include <span>

namespace looprange {

// One source: median noise figure and deciles, dB.
struct NoiseSource {
  double F;   // median, dB above kT0b
  double Du;  // upper decile minus median
  double Dl;  // median minus lower decile
};

// The sum of the sources, dB.
struct CombinedNoise {
  double FamT;  // median: the lower of the two sides' medians
  double DuT;   // upper decile minus median
  double DlT;   // median minus lower decile
};

// The sum of one or more sources (none gives NaN). Each side gives its own
// median; the lower is kept, since less noise is the conservative side for
// an interference range.
CombinedNoise combine_noise(std::span<const NoiseSource> sources);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_NOISE_COMBINATION_H_
