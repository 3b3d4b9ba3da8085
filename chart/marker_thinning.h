// Which points of a dense series get a category marker. Markers on every
// point of a 200-point sweep merge into a band that hides the line beneath,
// and with it which curve is which; so a marker is skipped while it would
// crowd the last one drawn, but every run of a category keeps its first
// and last point, so that where a category starts and ends stays exact.
#pragma once

#include <cstddef>
#include <vector>

namespace looprange {

// Where a point lands on the page, in character heights (the same unit
// across and up, so that distances are true).
struct PagePoint {
  double x, y;
};

// One flag per point: whether to draw its marker. `categories` has one
// entry per point; a marker is kept when it is at least `spacing` from the
// last one kept, or starts or ends a run of its category.
std::vector<bool> markers_to_draw(const std::vector<PagePoint>& points,
                                  const std::vector<std::size_t>& categories,
                                  double spacing);

}  // namespace looprange
