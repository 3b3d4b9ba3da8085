/*
 * Scales the ring's area by density and activity; the density is the argument, not the annulus's
 * own, so a caller can vary it.
 */
#include "propagation/aggregate/population.h"

namespace looprange {

double PoissonAnnulus::area_km2() const {
  constexpr double kPi = 3.14159265358979323846;
  return kPi * (r_max_m * r_max_m - r_min_m * r_min_m) * 1e-6;
}

double mean_active_devices(const PoissonAnnulus& where, double activity,
                           double density_per_km2) {
  return density_per_km2 * activity * where.area_km2();
}

}  // namespace looprange
