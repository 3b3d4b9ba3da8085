#include "propagation/groundwave.h"

#include <cmath>
#include <numbers>

#include "propagation/flat_earth_attenuation.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

constexpr double kSpeedOfLight = 299792458.0;            // m/s
constexpr double kVacuumPermittivity = 8.854187817e-12;  // F/m
constexpr double kEarthRadius_m = 6370e3;

// The effective earth radius of the surface refractivity:
// a_e = a0 / (1 - 0.04665 exp(0.005577 N_s)), 8729.28 km at N_s = 315.
double effective_earth_radius_m(double refractivity) {
  return kEarthRadius_m / (1.0 - 0.04665 * std::exp(0.005577 * refractivity));
}

GroundwaveAttenuation attenuation_of(GroundwaveMethod method, Complex W) {
  return {20.0 * std::log10(std::abs(W)), method, {}};
}

GroundwaveField field_of(double distance_m, const GroundwaveAttenuation& a) {
  if (!a.dB) return {std::nullopt, a.method, a.refusal};
  const double E = kGroundwaveReferenceField_dBuV -
                   20.0 * std::log10(distance_m / 1000.0) + *a.dB;
  return {E, a.method, {}};
}

// W over the path at distance_m, the flat formula from `flat`, the roots
// from `series`.
GroundwaveAttenuation attenuation_on(const GroundwavePath& path,
                                     const FlatEarthAttenuation& flat,
                                     const ResidueSeries& series,
                                     double distance_m) {
  const double x = path.x_per_m * distance_m;
  // The strict inequality is ITU-R P.368's: the switch distance itself
  // takes the residue series.
  if (distance_m < path.switch_distance_m)
    return attenuation_of(GroundwaveMethod::flat_earth, flat(x));
  if (!series.failure().empty())
    return {std::nullopt, GroundwaveMethod::residue_series, series.failure()};
  return attenuation_of(GroundwaveMethod::residue_series,
                        series.attenuation(x));
}

}  // namespace

std::string_view method_name(GroundwaveMethod method) {
  return method == GroundwaveMethod::flat_earth ? "flat_earth"
                                                : "residue_series";
}

std::complex<double> complex_permittivity(double freq_Hz, double sigma,
                                          double epsilon_r) {
  return {epsilon_r,
          -sigma / (2.0 * std::numbers::pi * freq_Hz * kVacuumPermittivity)};
}

double distance_from_vacuum(double sigma, double epsilon_r) {
  return std::abs(
      complex_permittivity(kVacuumCheckFrequency_Hz, sigma, epsilon_r) - 1.0);
}

bool too_near_vacuum(double sigma, double epsilon_r) {
  return !(distance_from_vacuum(sigma, epsilon_r) >= kLeastFromVacuum);
}

double switch_distance_m(double freq_Hz) {
  return 80e3 / std::cbrt(freq_Hz / 1e6);
}

GroundwavePath groundwave_path(const GroundwaveInputs& in) {
  const double k = 2.0 * std::numbers::pi * in.freq_Hz / kSpeedOfLight;
  const double a_e = effective_earth_radius_m(in.refractivity);
  const double nu = std::cbrt(k * a_e / 2.0);
  const Complex eta = complex_permittivity(in.freq_Hz, in.sigma, in.epsilon_r);
  // Normalised surface impedance for vertical polarisation, principal root.
  const Complex delta = std::sqrt(eta - 1.0) / eta;
  return {
      switch_distance_m(in.freq_Hz), nu / a_e, -1i * nu * delta, k, nu, delta};
}

GroundwaveField groundwave_field(const GroundwaveInputs& in,
                                 double distance_m) {
  const GroundwavePath path = groundwave_path(in);
  const double x = path.x_per_m * distance_m;
  if (distance_m < path.switch_distance_m)
    return field_of(distance_m,
                    attenuation_of(GroundwaveMethod::flat_earth,
                                   flat_earth_attenuation(path.q, x)));
  // The roots that this one distance needs, no more.
  return field_of(distance_m,
                  attenuation_on(path, FlatEarthAttenuation(path.q),
                                 ResidueSeries(path.q, x), distance_m));
}

double groundwave_E_1km(const GroundwaveInputs& in) {
  const GroundwavePath path = groundwave_path(in);
  return field_of(1000.0, attenuation_of(GroundwaveMethod::flat_earth,
                                         flat_earth_attenuation(
                                             path.q, path.x_per_m * 1000.0)))
      .E_dBuV_m.value();
}

GroundwaveCurve::GroundwaveCurve(const GroundwaveInputs& in)
    : in_(in),
      path_(groundwave_path(in)),
      flat_(path_.q),
      series_(path_.q, path_.x_per_m * path_.switch_distance_m) {}

GroundwaveField GroundwaveCurve::field(double distance_m) const {
  return field_of(distance_m, attenuation(distance_m));
}

CurveField GroundwaveCurve::at(double distance_m) const {
  const GroundwaveField f = field(distance_m);
  return {f.E_dBuV_m, f.refusal};
}

FieldCurveHints GroundwaveCurve::hints() const {
  FieldCurveHints hints;
  hints.switch_distances_m = {switch_distance_m()};
  return hints;
}

double GroundwaveCurve::E_1km_dBuV_m() const { return groundwave_E_1km(in_); }

GroundwaveAttenuation GroundwaveCurve::attenuation(double distance_m) const {
  return attenuation_on(path_, flat_, series_, distance_m);
}

}  // namespace looprange
