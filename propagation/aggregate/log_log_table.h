// A table of a field curve E(d), dBuV/m, interpolated in log-log (E linear
// in log d), within a stated tolerance of the curve: the form in which a
// Monte Carlo reads the field of each device, in a few tens of
// nanoseconds, where the curve itself (a ground-wave model, say) would take
// microseconds.
//
// The points are placed adaptively: each interval is checked against the
// curve at a quarter, half and three quarters of its width and halved until
// the interpolation lies within half the tolerance there. Where the curve
// steps (the slope model's regimes meeting, the ground-wave model's switch
// of formula), the caller names the distance, and the table keeps the
// field on each side of it: at the distance itself the inner side, beyond
// it the outer one.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_LOG_LOG_TABLE_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_LOG_LOG_TABLE_H_

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace looprange {

// How far a table may lie from its curve, dB.
inline constexpr double kTableTolerance_dB = 0.01;

class LogLogTable {
 public:
  // The curve field_dBuV_m(d) from d_min_m to d_max_m (0 < d_min_m <
  // d_max_m), finite there, with steps at steps_m (those outside are
  // ignored). Throws std::domain_error where the curve has no finite value.
  LogLogTable(const std::function<double(double)>& field_dBuV_m, double d_min_m,
              double d_max_m, std::span<const double> steps_m,
              double tolerance_dB = kTableTolerance_dB);

  double d_min_m() const { return d_min_m_; }
  double d_max_m() const { return d_max_m_; }
  std::size_t points() const { return ln_d_.size(); }

  // The distances of the table's points, ascending (a step's twice): the
  // field is a power law of the distance between two of them.
  std::vector<double> points_m() const;

  // The interpolated field at d_m > 0; outside [d_min_m, d_max_m] the power
  // laws of the end segments go on.
  double field_dBuV_m(double d_m) const;

  // The field's power 10^(E/10), (uV/m)^2, at the distance whose square is
  // r2_m2 > 0, as field_dBuV_m() has it: what a Monte Carlo sums.
  double power_at_r2(double r2_m2) const {
    const double ln_r2 = std::log(r2_m2);
    // Clamped before the conversion, which beyond the range of size_t
    // would be undefined.
    const double last = static_cast<double>(cell_first_.size() - 1);
    const double cell =
        std::clamp((ln_r2 - ln_r2_min_) * cells_per_ln_r2_, 0.0, last);
    std::size_t k = cell_first_[static_cast<std::size_t>(cell)];
    while (ln_r2 > segments_[k].end_ln_r2 && k + 1 < segments_.size()) ++k;
    return std::exp(segments_[k].ln_P0 + segments_[k].slope * ln_r2);
  }

 private:
  // ln P = ln_P0 + slope ln r^2 from the previous segment's end to end_ln_r2.
  struct Segment {
    double end_ln_r2, ln_P0, slope;
  };

  void add_interval(const std::function<double(double)>& field_dBuV_m,
                    double ln_d0, double E0, double ln_d1, double E1,
                    double tolerance_dB, int depth);
  void index_segments();

  double d_min_m_, d_max_m_;
  // The points: ln d and the field; a step is two points at one distance.
  std::vector<double> ln_d_, E_;
  std::vector<Segment> segments_;
  double ln_r2_min_ = 0, cells_per_ln_r2_ = 0;
  std::vector<std::size_t> cell_first_;  // the first segment reaching a cell
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_LOG_LOG_TABLE_H_
