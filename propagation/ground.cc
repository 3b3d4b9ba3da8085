#include "propagation/ground.h"

#include <array>

namespace looprange {
namespace {

constexpr std::array<Ground, 11> kGrounds{{
    {"sea-low-salinity", "Sea water, low salinity", 1.0, 80.0},
    {"sea-average-salinity", "Sea water, average salinity", 5.0, 70.0},
    {"fresh-water", "Fresh water", 3e-3, 80.0},
    {"land-30ms", "Land (30 mS/m)", 3e-2, 40.0},
    {"wet-ground", "Wet ground", 1e-2, 30.0},
    {"land-3ms", "Land (3 mS/m)", 3e-3, 22.0},
    {"medium-dry-ground", "Medium dry ground", 1e-3, 15.0},
    {"dry-ground", "Dry ground", 3e-4, 7.0},
    {"very-dry-ground", "Very dry ground", 1e-4, 3.0},
    {"ice-minus-1c", "Fresh water ice, -1 deg C", 3e-5, 3.0},
    {"ice-minus-10c", "Fresh water ice, -10 deg C", 1e-5, 3.0},
}};

}  // namespace

std::span<const Ground> standard_grounds() { return kGrounds; }

const Ground* find_ground(std::string_view name) {
  for (const Ground& g : kGrounds)
    if (g.name == name) return &g;
  return nullptr;
}

}  // namespace looprange
