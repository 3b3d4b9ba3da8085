#include "propagation/atmospheric_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace looprange {
namespace {

constexpr int kLatitudeTerms = 29;   // sine terms in colatitude
constexpr int kLongitudeTerms = 15;  // sine terms in half the longitude

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// sin x, sin 2x, .. sin nx, by rotating the phasor e^(ikx): std::sin for
// every term was most of the map's cost. Two chains, the odd and the even
// multiples, each stepped by 2x from the exact sines and cosines of x and
// 2x, so that one does not wait on the other and each takes half the
// steps; over 0..pi the sines stay within 1e-14 of std::sin's for n = 29.
template <int n>
void sines_of_multiples(double x, double (&sines)[n]) {
  const double cos_2x = std::cos(2.0 * x), sin_2x = std::sin(2.0 * x);
  double odd_cos = std::cos(x), odd_sin = std::sin(x);
  double even_cos = cos_2x, even_sin = sin_2x;
  sines[0] = odd_sin;
  if constexpr (n > 1) sines[1] = even_sin;
  for (int k = 2; k < n; k += 2) {
    const double next_odd_cos = odd_cos * cos_2x - odd_sin * sin_2x;
    odd_sin = odd_sin * cos_2x + odd_cos * sin_2x;
    odd_cos = next_odd_cos;
    sines[k] = odd_sin;
    if (k + 1 == n) break;
    const double next_even_cos = even_cos * cos_2x - even_sin * sin_2x;
    even_sin = even_sin * cos_2x + even_cos * sin_2x;
    even_cos = next_even_cos;
    sines[k + 1] = even_sin;
  }
}

// Fa at 1 MHz: a double Fourier sine series in colatitude theta (0..pi) and
// half the longitude measured eastwards from Greenwich, q (0..pi), plus a
// term linear in theta.
double map_Fa_1MHz(const P372Coefficients& co, const NoisePlaceTime& place) {
  const double longitude = radians(place.longitude_deg);
  const double q = longitude >= 0.0
                       ? longitude / 2.0
                       : (longitude + 2.0 * std::numbers::pi) / 2.0;
  const double theta = radians(place.latitude_deg) + std::numbers::pi / 2.0;
  const int b = place.block;

  double sin_kq[kLongitudeTerms];
  sines_of_multiples(q, sin_kq);
  double sin_jtheta[kLatitudeTerms];
  sines_of_multiples(theta, sin_jtheta);

  double Fa1 = 0.0;
  for (int j = 0; j < kLatitudeTerms; ++j) {
    double Z = 0.0;
    for (int k = 0; k < kLongitudeTerms; ++k)
      Z += sin_kq[k] * co.fakp_at(j, k, b);
    Z += co.fakp_at(j, kLongitudeTerms, b);
    Fa1 += sin_jtheta[j] * Z;
  }
  return Fa1 + co.fakabp_at(0, b) + co.fakabp_at(1, b) * theta;
}

}  // namespace

NoisePlaceTime noise_place_time(double latitude_deg, double longitude_deg,
                                int month, int local_hour) {
  // Written so that a NaN fails each check.
  if (!(latitude_deg >= -90.0 && latitude_deg <= 90.0))
    throw NoiseInputError{"latitude must be -90 to 90 degrees"};
  if (!(longitude_deg >= -180.0 && longitude_deg <= 180.0))
    throw NoiseInputError{"longitude must be -180 to 180 degrees"};
  if (month < 1 || month > 12) throw NoiseInputError{"month must be 1 to 12"};
  if (local_hour < 0 || local_hour > 23)
    throw NoiseInputError{"local hour must be 0 to 23"};
  return {latitude_deg, longitude_deg, month, local_hour / 4};
}

AtmosphericNoiseAtPlace::AtmosphericNoiseAtPlace(
    const P372Coefficients& coefficients, const NoisePlaceTime& place)
    : coefficients_(&coefficients),
      place_(place),
      column_(place.latitude_deg >= 0.0 ? place.block : place.block + 6),
      Fa_1MHz_(map_Fa_1MHz(coefficients, place)) {
  // The weight of the first sextic for this place, as the fit defines it
  // from the values of both sextics at 1 MHz (u = -0.75, see at()).
  cz_ = Fa_1MHz_ * (2.0 - sextic(-0.75, 0)) - sextic(-0.75, 7);
}

double AtmosphericNoiseAtPlace::sextic(double u, int offset) const {
  double sum = 0.0;
  for (int i = 0; i < 7; ++i)
    sum = sum * u + coefficients_->fam_at(offset + i, column_);
  return sum;
}

double AtmosphericNoiseAtPlace::decile(double x, int side) const {
  double sum = 0.0;
  for (int i = 0; i < 5; ++i)
    sum = sum * x + coefficients_->dud_at(i, column_, side);
  return sum;
}

AtmosphericNoise AtmosphericNoiseAtPlace::at(double freq_Hz) const {
  const double log_f = std::log10(freq_Hz / 1e6);
  // The fits' frequency variable: u = -0.75 at 1 MHz.
  const double u = (8.0 * std::pow(2.0, log_f) - 11.0) / 4.0;
  const double x = std::log10(std::min(freq_Hz, 20e6) / 1e6);
  const AtmosphericNoise noise{cz_ * sextic(u, 0) + sextic(u, 7), decile(x, 0),
                               decile(x, 1)};
  check_figure("FaA", noise.Fa, kMedianBounds, freq_Hz);
  check_figure("DuA", noise.Du, kDecileBounds, freq_Hz);
  check_figure("DlA", noise.Dl, kDecileBounds, freq_Hz);
  return noise;
}

void AtmosphericNoiseAtPlace::check_figure(std::string_view name, double value,
                                           const NoiseFigureBounds& bounds,
                                           double freq_Hz) const {
  if (value >= bounds.lowest_dB && value <= bounds.highest_dB) return;
  char what[96];
  if (std::isfinite(value))
    std::snprintf(what, sizeof what, " of %g dB", value);
  else
    std::snprintf(what, sizeof what, " that is not finite");
  char where[160];
  std::snprintf(where, sizeof where,
                " at %g Hz, latitude %g, longitude %g, %02d-%02d h local time",
                freq_Hz, place_.latitude_deg, place_.longitude_deg,
                4 * place_.block, 4 * place_.block + 4);
  std::string problem =
      ": its coefficients give a " + std::string(name) + what + where;
  if (std::isfinite(value)) {
    std::snprintf(what, sizeof what,
                  ", outside %g to %g dB, what the ITU's maps give with a "
                  "margin of %g dB",
                  bounds.lowest_dB, bounds.highest_dB, kNoiseFigureMargin_dB);
    problem += what;
  }
  throw P372DataError{coefficients_->file, problem};
}

}  // namespace looprange
