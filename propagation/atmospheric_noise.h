// Atmospheric radio noise at a place, season and time of day, from the
// ITU-R P.372 noise maps in their numerical form (P372Coefficients): the
// median external noise figure Fa and its upper and lower deciles Du, Dl,
// in dB above kT0b, from 10 kHz to 30 MHz.
//
// The map gives Fa at 1 MHz as a Fourier series over the globe; a pair of
// sextics per hemisphere and time block carries it to other frequencies, and
// quartics in log10(f) give the deciles (held constant above 20 MHz).
#ifndef LOOPRANGE_PROPAGATION_ATMOSPHERIC_NOISE_H_
#define LOOPRANGE_PROPAGATION_ATMOSPHERIC_NOISE_H_

#include <string>
#include <string_view>

#include "propagation/p372_coefficients.h"

namespace looprange {

// The range of a noise figure that a coefficient file may give, in dB.
struct NoiseFigureBounds {
  double lowest_dB, highest_dB;
};

// The ITU's maps give Fa from -59.8 to 174.6 dB and the deciles from -2.3
// to 19.0 dB over the globe, every month and block and 9 kHz to 30 MHz
// (sampled every 1.5 degrees and at 41 frequencies). A figure beyond these,
// rounded outwards, by more than the margin is no noise but a damaged file
// (one coefficient's sign flipped gives 460 dB): the margin leaves room for
// the places between the samples and a file of the ITU's revised, and stays
// far below what a wrong coefficient does.
inline constexpr double kNoiseFigureMargin_dB = 20.0;
inline constexpr NoiseFigureBounds kMedianBounds{-60.0 - kNoiseFigureMargin_dB,
                                                 175.0 + kNoiseFigureMargin_dB};
inline constexpr NoiseFigureBounds kDecileBounds{-2.5 - kNoiseFigureMargin_dB,
                                                 19.0 + kNoiseFigureMargin_dB};

// Why a place or time was refused; `reason` names the value and its range.
struct NoiseInputError {
  std::string reason;
};

// A place and time the maps are drawn for: the season is the month's, and
// the day is cut into six blocks of four hours of local time.
struct NoisePlaceTime {
  double latitude_deg;   // -90..90, north positive
  double longitude_deg;  // -180..180, east positive
  int month;             // 1..12
  int block;             // 0..5: 00-04 h, 04-08 h, .. 20-24 h local time
};

// The place and time for latitude, longitude (degrees), month and local
// hour 0..23, which picks the block that contains it (no interpolation
// between blocks). Throws NoiseInputError for a value outside its range or
// not finite.
NoisePlaceTime noise_place_time(double latitude_deg, double longitude_deg,
                                int month, int local_hour);

// Median and deciles of one noise source, dB.
struct AtmosphericNoise {
  double Fa;  // median noise figure above kT0b
  double Du;  // upper decile minus median
  double Dl;  // median minus lower decile
};

// Atmospheric noise at one place and time block, for any frequency. The
// place's part of the map (Fa at 1 MHz) is summed once, so a sweep over
// frequency costs two polynomials per point.
class AtmosphericNoiseAtPlace {
 public:
  // `coefficients` are those of the place's month and must outlive this.
  AtmosphericNoiseAtPlace(const P372Coefficients& coefficients,
                          const NoisePlaceTime& place);

  // Fa at 1 MHz, dB, straight from the map.
  double Fa_1MHz() const { return Fa_1MHz_; }

  // Fa, Du and Dl at freq_Hz (> 0; the fits span 10 kHz to 30 MHz).
  // Throws P372DataError (check_figure) when one is not a noise figure.
  AtmosphericNoise at(double freq_Hz) const;

  // Throws P372DataError naming the coefficients' file, the figure, the
  // frequency and the place when `value`, the noise figure `name` (dB)
  // computed from the coefficients at freq_Hz, is not finite or lies
  // outside `bounds` (kMedianBounds or kDecileBounds): coefficients each
  // within their bounds can still add up to figures no noise has, or past
  // the range of a double.
  void check_figure(std::string_view name, double value,
                    const NoiseFigureBounds& bounds, double freq_Hz) const;

 private:
  // P_c(u, offset): the sextic whose coefficients, highest power first, are
  // fam[offset .. offset + 6] of this place's column.
  double sextic(double u, int offset) const;
  // The decile quartic in x = log10(f/MHz) of `side` 0 (Du) or 1 (Dl).
  double decile(double x, int side) const;

  const P372Coefficients* coefficients_;
  NoisePlaceTime place_;
  int column_;
  double Fa_1MHz_;
  double cz_;  // the frequency fit's scale for this Fa_1MHz
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_ATMOSPHERIC_NOISE_H_
