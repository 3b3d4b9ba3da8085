#include "propagation/groundwave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace looprange {
namespace {

const Ground& ground(std::string_view name) {
  const Ground* g = find_ground(name);
  if (!g) throw std::invalid_argument(std::string(name));
  return *g;
}

GroundwaveInputs over(const Ground& g, double freq_Hz) {
  return {freq_Hz, g.sigma, g.epsilon_r};
}

TEST(Grounds, EveryNameIsUniqueAndFindsItsOwnEntry) {
  std::set<std::string_view> names;
  for (const Ground& g : standard_grounds()) {
    EXPECT_TRUE(names.insert(g.name).second) << "duplicate " << g.name;
    EXPECT_EQ(find_ground(g.name), &g) << g.name;
  }
  EXPECT_EQ(names.size(), 11u);
  for (const char* name : {"", "land", "Wet-Ground", "sea"})
    EXPECT_EQ(find_ground(name), nullptr) << name;
}

// A vacuum and its neighbourhood are refused by |eta - 1| at 30 MHz, where
// omega epsilon0 = 2 pi 30e6 * 8.854187817e-12 = 1.668975e-3 S/m; the
// grounds nearest a vacuum lie 20 times the bound from it, sea water, whose
// surface impedance is the smallest, thousands of times.
TEST(Grounds, OnlyGroundsNearAVacuumAreTooNearIt) {
  const double omega_epsilon0 = 1.668975084e-3;
  struct Case {
    double sigma, epsilon_r, from_vacuum;
  };
  const Case cases[] = {
      {0.0, 1.0, 0.0},
      {1e-300, 1.0, 1e-300 / omega_epsilon0},
      {1e-6, 1.05, std::hypot(0.05, 1e-6 / omega_epsilon0)},
      {0.0, 1.09, 0.09},
      {1.6e-4, 1.0, 1.6e-4 / omega_epsilon0},
      {0.0, 1.1, 0.1},
      {1.7e-4, 1.0, 1.7e-4 / omega_epsilon0},
      {1e8, 1.0, 1e8 / omega_epsilon0},
      {0.0, 1000.0, 999.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(distance_from_vacuum(c.sigma, c.epsilon_r), c.from_vacuum,
                1e-9 * c.from_vacuum)
        << c.sigma << " " << c.epsilon_r;
    EXPECT_EQ(too_near_vacuum(c.sigma, c.epsilon_r), c.from_vacuum < 0.0999)
        << c.sigma << " " << c.epsilon_r;
  }
  EXPECT_TRUE(too_near_vacuum(NAN, 1.0));
  double nearest = INFINITY;
  for (const Ground& g : standard_grounds())
    nearest = std::min(nearest, distance_from_vacuum(g.sigma, g.epsilon_r));
  EXPECT_GT(nearest, 20 * kLeastFromVacuum);
  EXPECT_NEAR(distance_from_vacuum(5.0, 70.0),
              std::hypot(69.0, 5.0 / omega_epsilon0), 1e-6);
}

// The check values of the ITU-R P.368 method (1 kW, N_s = 315).
TEST(GroundwaveField, AgreesWithTheCheckValues) {
  struct Case {
    double sigma, epsilon_r, freq_Hz, distance_km, expected_dBuV;
    GroundwaveMethod method;
  };
  constexpr auto flat = GroundwaveMethod::flat_earth;
  constexpr auto residue = GroundwaveMethod::residue_series;
  const Case cases[] = {
      {0.03, 40, 3e6, 1, 108.2242, flat},
      {1e-4, 3, 30e6, 10, 26.3031, flat},
      {0.01, 30, 10e6, 30, 34.2979, flat},
      {3e-3, 22, 1e6, 100, 37.8845, residue},
      {1e-3, 15, 100e3, 300, 51.8977, residue},
      {5, 70, 1e6, 1000, 22.8366, residue},
      {1e-5, 3, 10e3, 3000, -9.2062, residue},
      {1, 80, 30e3, 10000, -75.9333, residue},
  };
  for (const Case& c : cases) {
    const GroundwaveField field = groundwave_field(
        {c.freq_Hz, c.sigma, c.epsilon_r}, c.distance_km * 1e3);
    ASSERT_TRUE(field.E_dBuV_m) << c.distance_km << " km";
    EXPECT_NEAR(*field.E_dBuV_m, c.expected_dBuV, 0.02)
        << c.freq_Hz << " Hz, " << c.distance_km << " km";
    EXPECT_EQ(field.method, c.method) << c.distance_km << " km";
  }
}

// 1 kW into a short monopole over perfect ground: E0 = sqrt(Z0 P G / 4 pi)
// at 1 km with Z0 = 119.9169832 pi, G = 10^0.477: 299.854 mV/m. Over copper
// W stays 1 to within the curvature of the earth (0.003 dB at 1 km and
// 10 MHz), so E0 / d shows through.
TEST(GroundwaveField, InverseDistanceFromTheReferenceFieldOverCopper) {
  const double E0_mV =
      std::sqrt(119.9169832 * 1000.0 * std::pow(10.0, 0.477) / 4.0);
  EXPECT_NEAR(E0_mV, 299.854, 5e-4);
  EXPECT_NEAR(kGroundwaveReferenceField_dBuV, 60 + 20 * std::log10(E0_mV),
              1e-12);
  for (double d : {1.0, 10.0, 100.0, 1e3}) {
    const GroundwaveField field = groundwave_field({10e6, 5.8e7, 1.0}, d);
    EXPECT_NEAR(field.E_dBuV_m.value(),
                kGroundwaveReferenceField_dBuV - 20 * std::log10(d / 1e3),
                0.004)
        << d << " m";
  }
}

// 80 / f(MHz)^(1/3) km, the same Fock distance x = 0.41293 for every
// frequency at N_s = 315; the switch itself takes the residue series.
TEST(GroundwaveField, SwitchDistance) {
  const struct {
    double freq_Hz, expected_km;
  } cases[] = {{10e3, 371.3}, {1e6, 80.0}, {30e6, 25.75}};
  for (const auto& c : cases) {
    const double d = switch_distance_m(c.freq_Hz);
    EXPECT_NEAR(d / 1e3, c.expected_km, 0.05) << c.freq_Hz;
    const GroundwaveInputs in = over(ground("land-3ms"), c.freq_Hz);
    EXPECT_NEAR(groundwave_path(in).x_per_m * d, 0.41293, 5e-5) << c.freq_Hz;
    EXPECT_EQ(groundwave_field(in, std::nextafter(d, 0.0)).method,
              GroundwaveMethod::flat_earth);
    EXPECT_EQ(groundwave_field(in, d).method, GroundwaveMethod::residue_series);
    EXPECT_EQ(GroundwaveCurve(in).switch_distance_m(), d);
  }
}

// At the switch the two formulas differ by a few hundredths of a dB at
// most, the residue series giving the higher field.
TEST(GroundwaveField, SmallStepAtTheSwitch) {
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 100e3, 1e6, 10e6, 30e6}) {
      const GroundwaveCurve curve(over(g, f));
      const double d = curve.switch_distance_m();
      const double step = curve.field(d).E_dBuV_m.value() -
                          curve.field(std::nextafter(d, 0.0)).E_dBuV_m.value();
      EXPECT_GT(step, -0.005) << g.name << ' ' << f;
      EXPECT_LT(step, 0.03) << g.name << ' ' << f;
    }
}

// A curve finds its roots once; at every distance it gives exactly what a
// single evaluation does.
TEST(GroundwaveCurve, SameAsSingleEvaluations) {
  for (const Ground& g : {ground("sea-average-salinity"), ground("dry-ground")})
    for (double f : {9e3, 1e6, 30e6}) {
      const GroundwaveCurve curve(over(g, f));
      for (double d : {1.0, 1e3, 30e3, 100e3, 371.3e3, 1e6, 1e7}) {
        const GroundwaveField a = curve.field(d);
        const GroundwaveField b = groundwave_field(over(g, f), d);
        EXPECT_EQ(a.E_dBuV_m.value(), b.E_dBuV_m.value())
            << g.name << ' ' << f << ' ' << d;
        EXPECT_EQ(a.method, b.method);
      }
    }
}

// Over every standard ground, at 8 frequencies, the field falls steadily
// from 1 m to 10 000 km (10 points a decade, across the switch).
TEST(GroundwaveCurve, DecreasesWithDistanceOnEveryGround) {
  for (const Ground& g : standard_grounds())
    for (double f : {10e3, 30e3, 100e3, 300e3, 1e6, 3e6, 10e6, 30e6}) {
      const GroundwaveCurve curve(over(g, f));
      double previous = INFINITY;
      for (int i = 0; i <= 70; ++i) {
        const double d = std::pow(10.0, i / 10.0);
        const double E = curve.field(d).E_dBuV_m.value();
        ASSERT_TRUE(std::isfinite(E)) << g.name << ' ' << f << ' ' << d;
        EXPECT_LT(E, previous) << g.name << ' ' << f << " Hz, " << d << " m";
        previous = E;
      }
    }
}

// Every corner of the accepted inputs gives a finite field.
TEST(GroundwaveField, FiniteAtEveryCornerOfTheDomain) {
  for (double sigma : {0.0, 1e8})
    for (double epsilon_r : {1.0, 1000.0})
      for (double f : {9e3, 30e6})
        for (double refractivity : {250.0, 400.0}) {
          const GroundwaveInputs in{f, sigma, epsilon_r, refractivity};
          const GroundwaveCurve curve(in);
          for (double d : {1.0, 1e7}) {
            const GroundwaveField field = curve.field(d);
            ASSERT_TRUE(field.E_dBuV_m) << field.refusal;
            EXPECT_TRUE(std::isfinite(*field.E_dBuV_m))
                << sigma << ' ' << epsilon_r << ' ' << f << ' ' << d;
            EXPECT_TRUE(field.refusal.empty());
          }
        }
}

// Values far below any receiver's noise are ordinary numbers: very dry
// ground at 30 MHz, 10 000 km.
TEST(GroundwaveField, VeryLowValuesAreOrdinaryNumbers) {
  const GroundwaveField field =
      groundwave_field(over(ground("very-dry-ground"), 30e6), 1e7);
  ASSERT_TRUE(field.E_dBuV_m);
  EXPECT_LT(*field.E_dBuV_m, -2500.0);
  EXPECT_GT(*field.E_dBuV_m, -3500.0);
}

// N_s only sets the effective earth radius: a smaller one (N_s = 400 bends
// the rays more) carries the field further beyond the horizon.
TEST(GroundwaveField, RefractivityBendsTheWave) {
  const Ground& g = ground("land-3ms");
  EXPECT_GT(
      groundwave_field({1e6, g.sigma, g.epsilon_r, 400}, 1e6).E_dBuV_m.value(),
      groundwave_field({1e6, g.sigma, g.epsilon_r, 250}, 1e6).E_dBuV_m.value());
  EXPECT_EQ(groundwave_field({1e6, g.sigma, g.epsilon_r}, 1e6).E_dBuV_m,
            groundwave_field({1e6, g.sigma, g.epsilon_r, 315}, 1e6).E_dBuV_m);
}

TEST(GroundwaveField, MethodNames) {
  EXPECT_EQ(method_name(GroundwaveMethod::flat_earth), "flat_earth");
  EXPECT_EQ(method_name(GroundwaveMethod::residue_series), "residue_series");
}

}  // namespace
}  // namespace looprange
