// The standard grounds of ITU-R P.368: homogeneous earths given by their
// conductivity and relative permittivity.
#ifndef LOOPRANGE_PROPAGATION_GROUND_H_
#define LOOPRANGE_PROPAGATION_GROUND_H_

#include <span>
#include <string_view>

namespace looprange {

struct Ground {
  std::string_view name;         // kebab-case key for --ground
  std::string_view description;  // ITU-R P.368 wording
  double sigma;                  // conductivity, S/m
  double epsilon_r;              // relative permittivity
};

// The 11 standard grounds, best conductor first.
std::span<const Ground> standard_grounds();

// nullptr when the name is unknown; names are matched exactly.
const Ground* find_ground(std::string_view name);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_GROUND_H_
