#include "studies/scenario/noise_decile.h"

#include <array>

namespace looprange::studies {
namespace {

constexpr std::array<NoiseDecile, 3> kDeciles{{
    {"lower", -1},
    {"median", 0},
    {"upper", +1},
}};

}  // namespace

std::span<const NoiseDecile> noise_deciles() { return kDeciles; }

const NoiseDecile* find_noise_decile(std::string_view name) {
  for (const NoiseDecile& decile : kDeciles)
    if (decile.name == name) return &decile;
  return nullptr;
}

const NoiseDecile& median_decile() { return kDeciles[1]; }

double decile_figure(const NoiseDecile& decile, double median, double Du,
                     double Dl) {
  if (decile.side < 0) return median - Dl;
  if (decile.side > 0) return median + Du;
  return median;
}

}  // namespace looprange::studies
