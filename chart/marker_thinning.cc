#include "chart/marker_thinning.h"

#include <cmath>

namespace looprange {

std::vector<bool> markers_to_draw(const std::vector<PagePoint>& points,
                                  const std::vector<std::size_t>& categories,
                                  double spacing) {
  const std::size_t n = points.size();
  std::vector<bool> draw(n, false);
  std::size_t last = 0;
  bool last_starts_run = true;
  for (std::size_t i = 0; i < n; ++i) {
    const bool run_starts = i == 0 || categories[i] != categories[i - 1];
    const bool run_ends = i + 1 == n || categories[i] != categories[i + 1];
    const bool spaced = std::hypot(points[i].x - points[last].x,
                                   points[i].y - points[last].y) >= spacing;
    if (!run_starts && !run_ends && !spaced) continue;
    // A run's end must show; the marker just before it need not, and
    // would sit on top of it.
    if (run_ends && !spaced && !run_starts && !last_starts_run)
      draw[last] = false;
    draw[i] = true;
    last = i;
    last_starts_run = run_starts;
  }
  return draw;
}

}  // namespace looprange
