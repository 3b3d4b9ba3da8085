#include "propagation/impedance_plane_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "propagation/flat_earth_attenuation.h"
#include "propagation/ground.h"
#include "propagation/groundwave.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

double dB(Complex W) { return 20.0 * std::log10(std::abs(W)); }

GroundwavePath path_over(const char* ground, double freq_Hz) {
  const Ground& g = *find_ground(ground);
  return groundwave_path({freq_Hz, g.sigma, g.epsilon_r});
}

// Over a perfect conductor (Delta = 0) the reflection is total and the
// surface wave vanishes: the two rays of a dipole and its image,
//   W = [cos^2 psi1 d/R1 e^(-ik(R1 - d)) + cos^2 psi2 d/R2 e^(-ik(R2 - d))]
//       / 2.
TEST(ImpedancePlaneField, TwoRaysOverAPerfectConductor) {
  const double k = 2.0 * std::numbers::pi * 10e6 / 299792458.0;
  const struct {
    double h_tx, h_rx, d;
  } cases[] = {
      {10, 50, 1}, {10, 50, 30}, {1.5, 30, 200}, {0, 50, 10}, {50, 50, 2000}};
  for (const auto& c : cases) {
    const double R1 =
        std::sqrt(c.d * c.d + (c.h_rx - c.h_tx) * (c.h_rx - c.h_tx));
    const double R2 =
        std::sqrt(c.d * c.d + (c.h_rx + c.h_tx) * (c.h_rx + c.h_tx));
    const Complex expected =
        0.5 * (std::pow(c.d / R1, 3) * std::exp(-1i * k * (R1 - c.d)) +
               std::pow(c.d / R2, 3) * std::exp(-1i * k * (R2 - c.d)));
    const Complex W = impedance_plane_attenuation(k, 0.0, c.h_tx, c.h_rx, c.d);
    EXPECT_LT(std::abs(W - expected), 1e-9 * std::abs(expected))
        << c.h_tx << '/' << c.h_rx << " m, " << c.d << " m";
  }
}

// At both heights the flat-earth ground wave, F of u = ((-1 + i)/2)
// sqrt(k d) Delta; with one antenna up the ray geometry alone, cos^2 psi
// d / R: a receiver 50 m above a loop on the sea 10 m away gets
// (10 / 51.0)^3, -42.4 dB, at 10 kHz to 1 MHz, where the sea reflects it
// whole.
TEST(ImpedancePlaneField, GroundLevelAndSteepGeometry) {
  for (double f : {10e3, 1e6, 30e6}) {
    const GroundwavePath path = path_over("land-3ms", f);
    for (double d : {10.0, 1e3, 30e3}) {
      const Complex F = sommerfeld_norton(
          Complex(-0.5, 0.5) * std::sqrt(path.k_per_m * d) * path.delta);
      const Complex W =
          impedance_plane_attenuation(path.k_per_m, path.delta, 0, 0, d);
      EXPECT_LT(std::abs(W - F), 1e-12) << f << " Hz, " << d << " m";
    }
  }
  const double geometry_dB = 60.0 * std::log10(10.0 / std::sqrt(2600.0));
  EXPECT_NEAR(geometry_dB, -42.45, 0.01);
  for (double f : {10e3, 100e3, 1e6}) {
    const GroundwavePath path = path_over("sea-average-salinity", f);
    EXPECT_NEAR(
        dB(impedance_plane_attenuation(path.k_per_m, path.delta, 0, 50, 10)),
        geometry_dB, 0.05)
        << f;
  }
}

// Far out, where the heights are small against the distance and against
// d |Delta|, the rays and the surface wave make Norton's surface wave with
// one height-gain factor 1 + i k h Delta per antenna (the leading terms of
// the expansion in (h_tx + h_rx) / (d Delta) and 1 / (k d Delta^2)): what
// is left falls off as 1 / d, below 0.015 dB at 80 km and 0.004 dB at
// 320 km.
TEST(ImpedancePlaneField, FarOutTheSurfaceWaveTimesTheHeightGains) {
  const struct {
    const char* ground;
    double freq_Hz, h_tx, h_rx;
  } cases[] = {{"land-3ms", 1e6, 10, 50},
               {"very-dry-ground", 30e6, 10, 50},
               {"sea-average-salinity", 1e6, 1.5, 10},
               {"wet-ground", 10e6, 0, 30}};
  for (const auto& c : cases)
    for (const double d : {80e3, 320e3}) {
      const GroundwavePath path = path_over(c.ground, c.freq_Hz);
      const Complex F = sommerfeld_norton(
          Complex(-0.5, 0.5) * std::sqrt(path.k_per_m * d) * path.delta);
      const Complex gains = (1.0 + 1i * path.k_per_m * c.h_tx * path.delta) *
                            (1.0 + 1i * path.k_per_m * c.h_rx * path.delta);
      EXPECT_NEAR(dB(impedance_plane_attenuation(path.k_per_m, path.delta,
                                                 c.h_tx, c.h_rx, d)),
                  dB(F * gains), d == 80e3 ? 0.015 : 0.004)
          << c.ground << ' ' << c.freq_Hz << ' ' << d;
    }
}

TEST(ImpedancePlaneField, ReciprocalToTheLastBit) {
  const GroundwavePath path = path_over("fresh-water", 13.56e6);
  for (double d : {1.0, 37.0, 1234.5, 25e3}) {
    const Complex a =
        impedance_plane_attenuation(path.k_per_m, path.delta, 1.5, 37.25, d);
    const Complex b =
        impedance_plane_attenuation(path.k_per_m, path.delta, 37.25, 1.5, d);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.real()),
              std::bit_cast<std::uint64_t>(b.real()));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.imag()),
              std::bit_cast<std::uint64_t>(b.imag()));
  }
}

}  // namespace
}  // namespace looprange
