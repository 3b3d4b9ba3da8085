/*
 * Words the refusal of ground constants too close to a vacuum, and gives an empty string for those
 * that pass.
 */
#include "studies/options/ground_constants.h"

#include <cstdio>

#include "propagation/groundwave.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

std::string vacuum_reason(double sigma, double epsilon) {
  if (!too_near_vacuum(sigma, epsilon)) return {};
  char distance[32];
  std::snprintf(distance, sizeof distance, "%.3g",
                distance_from_vacuum(sigma, epsilon));
  // Starts with a blank because the caller's text precedes it. The permittivity suggested is 1
  // plus the bound: its real part alone then lies far enough from 1, whatever the conductivity.
  return " is too near a vacuum to be a ground (the ground-wave model would "
         "give the field over a perfect conductor): its complex permittivity "
         "epsilon - j sigma/(omega epsilon0) lies " +
         std::string(distance) + " from a vacuum's, 1, at " +
         shortest_text(kVacuumCheckFrequency_Hz / 1e6) +
         " MHz; a ground's lies " + shortest_text(kLeastFromVacuum) +
         " or more from it: give the ground's conductivity, or a permittivity "
         "of " +
         shortest_text(1.0 + kLeastFromVacuum) + " or more";
}

}  // namespace looprange::studies
