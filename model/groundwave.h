// Ground-wave field strength over flat, homogeneous ground.
//
// Model: a short vertical monopole at ground level radiating 1 kW
// (cymomotive force 300 V, i.e. 300 mV/m = 109.54 dBuV/m at 1 km over
// perfect ground), received at ground level with vertical polarisation.
// The perfect-ground field is multiplied by the Sommerfeld-Norton
// attenuation function |F(w)| of the numerical distance w.
//
// Limits: the earth is taken as flat, which holds while the distance is well
// below 80 / f(MHz)^(1/3) km (see flat_earth_limit_m). Sky wave is not
// included.
#pragma once

#include <span>
#include <string_view>

namespace looprange {

struct Ground {
  std::string_view name;         // kebab-case key for --ground
  std::string_view description;  // ITU-R P.368 wording
  double sigma;                  // conductivity, S/m
  double epsilon_r;              // relative permittivity
};

// The ITU-R P.368 standard grounds, best conductor first.
std::span<const Ground> standard_grounds();

// nullptr when the name is unknown; names are matched exactly.
const Ground* find_ground(std::string_view name);

// Field strength in dBuV/m for 1 kW radiated, at distance_m over ground
// (sigma in S/m, epsilon_r) at freq_Hz. The caller validates the inputs:
// freq_Hz > 0, distance_m > 0, sigma >= 0, epsilon_r >= 1.
double groundwave_field(double freq_Hz, double sigma, double epsilon_r,
                        double distance_m);

// Distance in m up to which the flat-earth model is an approximation worth
// using at freq_Hz (80 / f(MHz)^(1/3) km); results should stay well inside it.
double flat_earth_limit_m(double freq_Hz);

}  // namespace looprange
