#include "model/groundwave.h"

#include <cerf.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace looprange {
namespace {

constexpr std::array<Ground, 11> kGrounds{{
    {"sea-low-salinity", "Sea water, low salinity", 1.0, 80.0},
    {"sea-average-salinity", "Sea water, average salinity", 5.0, 70.0},
    {"fresh-water", "Fresh water", 3e-3, 80.0},
    {"land-30ms", "Land (30 mS/m)", 3e-2, 40.0},
    {"wet-ground", "Wet ground", 1e-2, 30.0},
    {"land-3ms", "Land (3 mS/m)", 3e-3, 22.0},
    {"medium-dry-ground", "Medium dry ground", 1e-3, 15.0},
    {"dry-ground", "Dry ground", 3e-4, 7.0},
    {"very-dry-ground", "Very dry ground", 1e-4, 3.0},
    {"ice-minus-1c", "Fresh water ice, -1 deg C", 3e-5, 3.0},
    {"ice-minus-10c", "Fresh water ice, -10 deg C", 1e-5, 3.0},
}};

constexpr double kSpeedOfLight = 299792458.0;  // m/s
// 300 mV/m at 1 km in dBuV/m: 20 log10(300e3).
const double kReferenceField_dBuV = 20.0 * std::log10(300e3);

// Faddeeva w(z) = exp(-z^2) erfc(-iz). libcerf speaks C99 complex; the
// conversion is kept here so the rest of the file stays standard C++.
std::complex<double> faddeeva(std::complex<double> z) {
  __extension__ double _Complex cz;
  __extension__ __real__ cz = z.real();
  __extension__ __imag__ cz = z.imag();
  __extension__ const double _Complex r = w_of_z(cz);
  return {__extension__ __real__ r, __extension__ __imag__ r};
}

}  // namespace

std::span<const Ground> standard_grounds() { return kGrounds; }

const Ground* find_ground(std::string_view name) {
  for (const Ground& g : kGrounds)
    if (g.name == name) return &g;
  return nullptr;
}

double groundwave_field(double freq_Hz, double sigma, double epsilon_r,
                        double distance_m) {
  using namespace std::complex_literals;
  const double lambda = kSpeedOfLight / freq_Hz;
  const double k = 2.0 * std::numbers::pi / lambda;
  const std::complex<double> eps_c(epsilon_r, -60.0 * sigma * lambda);
  // Delta^2 is formed directly so no square-root branch enters here.
  const std::complex<double> delta2 = (eps_c - 1.0) / (eps_c * eps_c);
  const std::complex<double> w = -1i * (k * distance_m / 2.0) * delta2;
  // For eps_r >= 1 and sigma >= 0, arg w lies in (-pi, 0], so the principal
  // root keeps -sqrt(w) in the upper half plane, where w_of_z is bounded
  // and F runs from 1 at short range to -1/(2w) far out.
  const std::complex<double> s = std::sqrt(w);
  const std::complex<double> F =
      1.0 - 1i * std::sqrt(std::numbers::pi) * s * faddeeva(-s);
  return kReferenceField_dBuV - 20.0 * std::log10(distance_m / 1000.0) +
         20.0 * std::log10(std::abs(F));
}

double flat_earth_limit_m(double freq_Hz) {
  return 80e3 / std::cbrt(freq_Hz / 1e6);
}

}  // namespace looprange
