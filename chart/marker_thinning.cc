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

DrawnMarkers::Cell DrawnMarkers::cell_of(PagePoint point,
                                         std::size_t category) const {
  return {category, std::lround(std::floor(point.x / spacing_)),
          std::lround(std::floor(point.y / spacing_))};
}

bool DrawnMarkers::crowd(PagePoint point, std::size_t category,
                         std::size_t series) const {
  const auto [k, column, row] = cell_of(point, category);
  for (long c = column - 1; c <= column + 1; ++c)
    for (long r = row - 1; r <= row + 1; ++r) {
      const auto found = cells_.find({k, c, r});
      if (found == cells_.end()) continue;
      for (const Marker& m : found->second)
        if (m.series != series &&
            std::hypot(point.x - m.point.x, point.y - m.point.y) < spacing_)
          return true;
    }
  return false;
}

void DrawnMarkers::add(PagePoint point, std::size_t category,
                       std::size_t series) {
  cells_[cell_of(point, category)].push_back({point, series});
}

}  // namespace looprange
