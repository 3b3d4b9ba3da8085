#include "propagation/noise.h"

#include <array>
#include <cmath>

namespace looprange {
namespace {

// The deciles of quiet rural noise are not measured; those of rural stand
// in for them.
constexpr std::array<NoiseEnvironment, 5> kEnvironments{{
    {"city", 76.8, 27.7, 11.0, 6.7},
    {"residential", 72.5, 27.7, 10.6, 5.3},
    {"rural", 67.2, 27.7, 9.2, 4.6},
    {"quiet-rural", 53.6, 28.6, 9.2, 4.6},
    {"galactic", 52.0, 23.0, 2.0, 2.0},
}};

}  // namespace

std::span<const NoiseEnvironment> noise_environments() { return kEnvironments; }

const NoiseEnvironment* find_noise_environment(std::string_view name) {
  for (const NoiseEnvironment& e : kEnvironments)
    if (e.name == name) return &e;
  return nullptr;
}

double noise_figure_Fam(const NoiseEnvironment& env, double freq_Hz) {
  return env.c - env.d * std::log10(freq_Hz / 1e6);
}

double noise_field_from_figure(double Fa_dB, double freq_Hz,
                               double bandwidth_Hz) {
  // -95.5 dB turns the noise figure (above kT0 at 290 K) into the vertical
  // field that a short monopole over perfect ground would see.
  return Fa_dB + 20.0 * std::log10(freq_Hz / 1e6) +
         10.0 * std::log10(bandwidth_Hz) - 95.5;
}

double noise_field(const NoiseEnvironment& env, double freq_Hz,
                   double bandwidth_Hz) {
  return noise_field_from_figure(noise_figure_Fam(env, freq_Hz), freq_Hz,
                                 bandwidth_Hz);
}

}  // namespace looprange
