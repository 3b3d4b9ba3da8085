#include "propagation/impedance_plane_field.h"

#include <cmath>

#include "propagation/flat_earth_attenuation.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

// One ray over height difference (or sum) h: c^3 e^(-ik(R - d)), with
// R - d = h^2 / (R + d), which keeps its digits where h << d.
Complex ray(double k_per_m, double h_m, double d_m, double R_m) {
  const double c = d_m / R_m;
  const double path_difference_m = h_m * h_m / (R_m + d_m);
  return c * c * c * std::polar(1.0, -k_per_m * path_difference_m);
}

}  // namespace

std::complex<double> impedance_plane_attenuation(double k_per_m,
                                                 std::complex<double> delta,
                                                 double h_tx_m, double h_rx_m,
                                                 double d_m) {
  // |h_rx - h_tx| and h_tx + h_rx do not depend on the order of the two.
  const double h_direct_m = std::abs(h_rx_m - h_tx_m);
  const double h_image_m = h_tx_m + h_rx_m;
  const double R1_m = std::hypot(d_m, h_direct_m);
  const double R2_m = std::hypot(d_m, h_image_m);
  const double sin_psi = h_image_m / R2_m;
  const Complex reflection = (sin_psi - delta) / (sin_psi + delta);
  const Complex u2 =
      Complex(-0.5, 0.5) * std::sqrt(k_per_m * R2_m) * (sin_psi + delta);
  const Complex ground =
      reflection + (1.0 - reflection) * sommerfeld_norton(u2);
  return 0.5 * (ray(k_per_m, h_direct_m, d_m, R1_m) +
                ray(k_per_m, h_image_m, d_m, R2_m) * ground);
}

}  // namespace looprange
