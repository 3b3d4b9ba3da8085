// The radio noise at a place, season and hour: atmospheric noise from the
// P.372 maps, man-made noise of an environment and, unless the ionosphere
// keeps it out, galactic noise, each with its deciles, and their sum.
#ifndef LOOPRANGE_PROPAGATION_PLACE_NOISE_H_
#define LOOPRANGE_PROPAGATION_PLACE_NOISE_H_

#include <optional>

#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/noise_combination.h"

namespace looprange {

// Noise figures in dB above kT0b; D* are decile distances from the median.
struct PlaceNoise {
  double FaA, DuA, DlA;       // atmospheric
  double FaM, DuM, DlM;       // man-made
  std::optional<double> FaG;  // galactic (deciles 2 dB), when included
  double FamT, DuT, DlT;      // the sum (noise_combination.h)
};

// The noise at freq_Hz (> 0) from `atmospheric` and the man-made
// environment `man_made`, with galactic noise when `galactic` is true.
// Throws P372DataError when a figure of the atmospheric noise or the sum is
// not one a noise can have (AtmosphericNoiseAtPlace::check_figure).
PlaceNoise place_noise(const AtmosphericNoiseAtPlace& atmospheric,
                       const NoiseEnvironment& man_made, bool galactic,
                       double freq_Hz);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_PLACE_NOISE_H_
