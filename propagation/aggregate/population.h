// Where the devices of one kind stand around the victim, and how often
// each is active.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_POPULATION_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_POPULATION_H_

#include <variant>
#include <vector>

namespace looprange {

// A Poisson population of density_per_km2 devices per km^2 in the annulus
// r_min_m..r_max_m around the victim (r_min_m: the nearest a device can
// be), 0 < r_min_m < r_max_m.
struct PoissonAnnulus {
  double density_per_km2;
  double r_min_m, r_max_m;

  double area_km2() const;
};

// Devices at given distances from the victim, m (> 0).
struct DevicePositions {
  std::vector<double> distances_m;
};

struct Population {
  std::variant<PoissonAnnulus, DevicePositions> devices;
  double activity;  // the probability that a device is active, 0..1
};

// The mean number of active devices of a Poisson population of density
// density_per_km2 over the annulus of `where`.
double mean_active_devices(const PoissonAnnulus& where, double activity,
                           double density_per_km2);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_POPULATION_H_
