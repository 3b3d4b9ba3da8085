// Ground-wave field strength over a smooth, homogeneous spherical earth, as
// ITU-R P.368 computes it (Wait, Bremmer, Fock; in DeMinco's form).
//
// Model: 1 kW radiated by a short vertical monopole at ground level (gain
// 4.77 dBi), received at ground level with vertical polarisation:
//   E0 = sqrt(Z0 P G / 4 pi) / d = 299.854 mV/m at 1 km (109.5382 dBuV/m),
//   E = E0 |W|,
// W the attenuation factor over the ground: flat earth with a curvature
// correction below the switch distance 80 / f(MHz)^(1/3) km, the residue
// series from it on. The earth's radius is the effective one of the surface
// refractivity N_s. No sky wave; no spherical-spreading factor
// sqrt(theta / sin theta), which ITU-R P.368 leaves out too.
//
// Domain: 10 kHz to 30 MHz (P.368 starts at 10 kHz; 9 kHz is accepted as
// the lowest frequency of the studies), 1 m to 10 000 km, sigma 0 to 1e8
// S/m, epsilon_r 1 to 1000, N_s 250 to 400; not a vacuum nor a ground near
// one (too_near_vacuum()), whose surface impedance near 0 gives the field
// over a perfect conductor.
#ifndef LOOPRANGE_PROPAGATION_GROUNDWAVE_H_
#define LOOPRANGE_PROPAGATION_GROUNDWAVE_H_

#include <complex>
#include <cstddef>
#include <optional>
#include <string_view>

#include "propagation/field_curve.h"
#include "propagation/flat_earth_attenuation.h"
#include "propagation/ground.h"
#include "propagation/residue_series.h"

namespace looprange {

// The lowest frequency of the ITU-R P.368 curves, Hz; the model goes on
// down to the 9 kHz of the studies.
inline constexpr double kP368LowestFrequency_Hz = 10e3;

// N_s of the standard atmosphere.
inline constexpr double kDefaultRefractivity = 315.0;

// The field of 1 kW at 1 km over perfect ground in dBuV/m:
// 60 + 20 log10(E0 in mV/m), E0 = sqrt(Z0 P G / 4 pi) / 1 km with
// Z0 = 119.9169832 pi ohm, P = 1 kW, G = 10^0.477: 299.854 mV/m.
inline constexpr double kGroundwaveReferenceField_dBuV = 109.53820702927928;

class GroundwaveCurve;

// The parameters of the model, as a curve's key (curve_models.h).
struct GroundwaveInputs {
  double freq_Hz;
  double sigma;                                // conductivity, S/m
  double epsilon_r;                            // relative permittivity
  double refractivity = kDefaultRefractivity;  // N_s

  using Curve = GroundwaveCurve;
  bool operator==(const GroundwaveInputs&) const = default;
  std::size_t hash() const {
    return hash_of({freq_Hz, sigma, epsilon_r, refractivity});
  }
};

enum class GroundwaveMethod { flat_earth, residue_series };

// "flat_earth" or "residue_series".
std::string_view method_name(GroundwaveMethod method);

struct GroundwaveField {
  std::optional<double> E_dBuV_m;  // none where the model has no sound value
  GroundwaveMethod method;
  std::string_view refusal;  // why E is missing (a static text), else empty
};

// The attenuation factor W as a level: 20 log10 |W| in dB, what the ground
// takes from (or, rarely, adds to) the field E0 / d of perfect flat ground.
struct GroundwaveAttenuation {
  std::optional<double> dB;  // none where the model has no sound value
  GroundwaveMethod method;
  std::string_view refusal;  // why dB is missing (a static text), else empty
};

// The complex relative permittivity of a ground, with the time factor
// e^(+j omega t): eta = epsilon_r - j sigma / (omega epsilon0).
std::complex<double> complex_permittivity(double freq_Hz, double sigma,
                                          double epsilon_r);

// Near a vacuum (eta = 1) the surface impedance Delta = sqrt(eta - 1) / eta
// goes to 0, and the model gives the field over a perfect conductor, which
// no ground near a vacuum has. Delta cannot tell them apart: it is small
// over the sea, and smaller still for sigma = 1e8 S/m; |eta - 1| can. The
// bound holds at 30 MHz, the top of the domain, where sigma counts least
// (|eta - 1| only grows as the frequency falls), so that one ground is
// accepted or refused at every frequency. The grounds nearest a vacuum,
// very dry ground and ice (epsilon_r 3), have |eta - 1| = 2.0 at 30 MHz,
// dry ground 6.0, sea water 70 and more: 20 times the bound and more. A
// ground at the bound is epsilon_r 1.1 without conductivity, or epsilon_r 1
// with 0.17 mS/m.
inline constexpr double kLeastFromVacuum = 0.1;
inline constexpr double kVacuumCheckFrequency_Hz = 30e6;

// |eta - 1| at kVacuumCheckFrequency_Hz.
double distance_from_vacuum(double sigma, double epsilon_r);

// Whether a ground lies within kLeastFromVacuum of a vacuum (or its
// constants are NaN): no ground, to be refused.
bool too_near_vacuum(double sigma, double epsilon_r);

// The distance in m from which the residue series is used at freq_Hz (> 0):
// 80 / f(MHz)^(1/3) km. Below it, flat earth with the curvature correction.
double switch_distance_m(double freq_Hz);

// The field at distance_m. Inputs are the caller's to check (the domain
// above); for many distances over one ground, GroundwaveCurve finds the
// roots of the residue series once.
GroundwaveField groundwave_field(const GroundwaveInputs& in, double distance_m);

// The field at 1 km in dBuV/m (not the slope model's E_1kW, which is the
// intercept of tangent_intercept.h): always the flat formula with its
// correction (the switch distance is 25.8 km at 30 MHz), so always a value.
double groundwave_E_1km(const GroundwaveInputs& in);

// What the two formulas take from the ground and the frequency.
struct GroundwavePath {
  double switch_distance_m;
  double x_per_m;          // Fock's normalised distance per metre
  std::complex<double> q;  // normalised surface impedance
  // What antennas above the ground need besides: the wavenumber k in rad/m,
  // nu = (k a_e / 2)^(1/3) and the surface impedance Delta, q = -i nu Delta.
  double k_per_m;
  double nu;
  std::complex<double> delta;
};

// The path of inputs within the domain.
GroundwavePath groundwave_path(const GroundwaveInputs& in);

// The ground wave over one ground at one frequency for any number of
// distances: the roots of the residue series are found once, when it is
// built (about 0.05 ms). As a field curve it ends at 10 000 km and steps at
// the switch distance.
class GroundwaveCurve final : public FieldCurve {
 public:
  explicit GroundwaveCurve(const GroundwaveInputs& in);

  double switch_distance_m() const { return path_.switch_distance_m; }

  // The field at distance_m, the same as groundwave_field() gives.
  GroundwaveField field(double distance_m) const;

  CurveField at(double distance_m) const override;
  double end_m() const override { return kCurveEnd_m; }
  FieldCurveHints hints() const override;
  // groundwave_E_1km(), the flat formula.
  double E_1km_dBuV_m() const override;

  // 20 log10 |W| at distance_m >= 0 (0 dB at 0 m, where W = 1): the field
  // at distance_m is kGroundwaveReferenceField_dBuV - 20 log10(d / 1 km)
  // plus this, computed in that order.
  GroundwaveAttenuation attenuation(double distance_m) const;

 private:
  GroundwaveInputs in_;
  GroundwavePath path_;
  FlatEarthAttenuation flat_;
  ResidueSeries series_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_GROUNDWAVE_H_
