// Which points of a dense series get a category marker. Markers on every
// point of a 200-point sweep merge into a band that hides the line beneath,
// and with it which curve is which; so a marker is skipped while it would
// crowd the last one drawn, but every run of a category keeps its first
// and last point, so that where a category starts and ends stays exact.
// Across many curves that run close together, a marker is also skipped
// where one of its category on another curve is drawn already.
#ifndef LOOPRANGE_CHART_MARKER_THINNING_H_
#define LOOPRANGE_CHART_MARKER_THINNING_H_

#include <cstddef>
#include <map>
#include <tuple>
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

// The markers drawn so far on a chart, for keeping those of different
// series apart.
class DrawnMarkers {
 public:
  explicit DrawnMarkers(double spacing) : spacing_(spacing) {}

  // Whether a marker of `category` that series other than `series` drew
  // lies closer to `point` than the spacing.
  bool crowd(PagePoint point, std::size_t category, std::size_t series) const;

  void add(PagePoint point, std::size_t category, std::size_t series);

 private:
  struct Marker {
    PagePoint point;
    std::size_t series;
  };
  // Square cells as wide as the spacing, so that a crowding marker lies in
  // the point's cell or one of the eight around it. Key: category, column,
  // row.
  using Cell = std::tuple<std::size_t, long, long>;
  Cell cell_of(PagePoint point, std::size_t category) const;

  double spacing_;
  std::map<Cell, std::vector<Marker>> cells_;
};

}  // namespace looprange

#endif  // LOOPRANGE_CHART_MARKER_THINNING_H_
