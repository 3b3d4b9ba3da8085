// Median man-made and galactic radio noise from the ITU-R P.372 straight-line
// fits, Fam = c - d log10(f / 1 MHz). The fits are drawn from measurements
// from 0.3 MHz upwards; below noise_fit_lowest_Hz they are extrapolated.
// Atmospheric noise, which depends on place, season and hour, is in
// atmospheric_noise.h; noise_combination.h adds the sources up.
#pragma once

#include <span>
#include <string_view>

#include "model/interference.h"

namespace looprange {

struct NoiseEnvironment {
  std::string_view name;  // city | residential | rural | quiet-rural | galactic
  double c;               // Fam at 1 MHz, dB above kT0b
  double d;               // fall of Fam per decade of frequency, dB
  double Du;              // upper decile minus median, dB
  double Dl;              // median minus lower decile, dB
};

// Below this frequency the fits are extrapolated; callers should say so.
constexpr double noise_fit_lowest_Hz = 0.3e6;

std::span<const NoiseEnvironment> noise_environments();

// nullptr when the name is unknown; names are matched exactly.
const NoiseEnvironment* find_noise_environment(std::string_view name);

// Median external noise figure Fam in dB at freq_Hz (> 0).
double noise_figure_Fam(const NoiseEnvironment& env, double freq_Hz);

// The noise field in dBuV/m in bandwidth_Hz (> 0) at freq_Hz (> 0) of a
// noise figure Fa_dB above kT0b: Fa + 20 log10(f/MHz) + 10 log10(b/Hz) -
// 95.5.
double noise_field_from_figure(double Fa_dB, double freq_Hz,
                               double bandwidth_Hz);

// Median noise field in dBuV/m in bandwidth_Hz (> 0) at freq_Hz (> 0):
// Fam + 20 log10(f/MHz) + 10 log10(b/Hz) - 95.5.
double noise_field(const NoiseEnvironment& env, double freq_Hz,
                   double bandwidth_Hz);

}  // namespace looprange
