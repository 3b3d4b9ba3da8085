// The decile of the noise a scenario takes: the median, as the noise has
// always been taken, or the lower or upper decile of ITU-R P.372's spread
// of it. A protection study often takes the lower decile: the quiet hours
// of the month, when the victim receiver is most exposed.
#ifndef LOOPRANGE_STUDIES_SCENARIO_NOISE_DECILE_H_
#define LOOPRANGE_STUDIES_SCENARIO_NOISE_DECILE_H_

#include <span>
#include <string_view>

namespace looprange::studies {

struct NoiseDecile {
  std::string_view name;  // lower | median | upper
  int side;               // -1, 0, +1
};

// lower, median, upper.
std::span<const NoiseDecile> noise_deciles();

// nullptr when the name is unknown; names are matched exactly.
const NoiseDecile* find_noise_decile(std::string_view name);

// The median when none is chosen.
const NoiseDecile& median_decile();

// The noise figure of the decile, dB, from a median and the decile
// deviations either side of it: median - Dl, the median itself, median + Du.
double decile_figure(const NoiseDecile& decile, double median, double Du,
                     double Dl);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_NOISE_DECILE_H_
