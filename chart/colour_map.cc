#include "chart/colour_map.h"

#include <array>
#include <cmath>

namespace looprange {
namespace {

// Viridis at tenths of its length (matplotlib's published values), the last
// left out; between them the colour is interpolated linearly.
constexpr std::array<Rgb, 10> kViridis{{
    {0x44, 0x01, 0x54},
    {0x48, 0x24, 0x75},
    {0x41, 0x44, 0x87},
    {0x35, 0x5f, 0x8d},
    {0x2a, 0x78, 0x8e},
    {0x21, 0x91, 0x8c},
    {0x22, 0xa8, 0x84},
    {0x44, 0xbf, 0x70},
    {0x7a, 0xd1, 0x51},
    {0xbd, 0xdf, 0x26},
}};

int mix(int a, int b, double share) {
  return static_cast<int>(std::lround(a + (b - a) * share));
}

}  // namespace

Rgb colour_map(double position) {
  if (!(position > 0.0)) return kViridis.front();
  if (position >= 1.0) return kViridis.back();
  const double at = position * (kViridis.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const double share = at - static_cast<double>(below);
  const Rgb a = kViridis[below], b = kViridis[below + 1];
  return {mix(a.r, b.r, share), mix(a.g, b.g, share), mix(a.b, b.b, share)};
}

}  // namespace looprange
