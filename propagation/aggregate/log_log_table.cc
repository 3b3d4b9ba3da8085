#include "propagation/aggregate/log_log_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace looprange {

namespace {

// ln of the power 10^(E/10) per dB.
constexpr double kLnPowerPerdB = 0.23025850929940458;  // ln(10) / 10

// Points a decade the adaptive refinement starts from.
constexpr double kStartPointsPerDecade = 8;

// Halvings of an interval at most (2^-40 of its width): a curve that does
// not settle by then is kept as it is there.
constexpr int kMaxDepth = 40;

double checked_field(const std::function<double(double)>& field_dBuV_m,
                     double d_m) {
  const double E = field_dBuV_m(d_m);
  if (!std::isfinite(E))
    throw std::domain_error("the field curve has no value at " +
                            std::to_string(d_m) + " m");
  return E;
}

}  // namespace

LogLogTable::LogLogTable(const std::function<double(double)>& field_dBuV_m,
                         double d_min_m, double d_max_m,
                         std::span<const double> steps_m, double tolerance_dB)
    : d_min_m_(d_min_m), d_max_m_(d_max_m) {
  if (!(d_min_m > 0 && d_min_m < d_max_m && std::isfinite(d_max_m)))
    throw std::domain_error("a field table needs 0 < d_min < d_max");
  std::vector<double> ends{d_min_m};
  for (double d : steps_m)
    if (d > d_min_m && d < d_max_m) ends.push_back(d);
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  ends.push_back(d_max_m);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (std::size_t p = 0; p + 1 < ends.size(); ++p) {
    // Each side of a step is the curve's limit there, whichever side the
    // curve gives the step distance itself to.
    const double a = ends[p], b = ends[p + 1];
    const double E_a =
        checked_field(field_dBuV_m, p == 0 ? a : std::nextafter(a, kInf));
    const double E_b = checked_field(
        field_dBuV_m, p + 2 == ends.size() ? b : std::nextafter(b, 0.0));
    const double ln_a = std::log(a), ln_b = std::log(b);
    ln_d_.push_back(ln_a);
    E_.push_back(E_a);
    const double decades = (ln_b - ln_a) / std::log(10.0);
    const auto n = static_cast<int>(
        std::max(1.0, std::ceil(decades * kStartPointsPerDecade)));
    double ln_prev = ln_a, E_prev = E_a;
    for (int i = 1; i <= n; ++i) {
      const double ln_next = i == n ? ln_b : ln_a + (ln_b - ln_a) * i / n;
      const double E_next =
          i == n ? E_b : checked_field(field_dBuV_m, std::exp(ln_next));
      add_interval(field_dBuV_m, ln_prev, E_prev, ln_next, E_next, tolerance_dB,
                   0);
      ln_prev = ln_next;
      E_prev = E_next;
    }
  }
  index_segments();
}

void LogLogTable::add_interval(
    const std::function<double(double)>& field_dBuV_m, double ln_d0, double E0,
    double ln_d1, double E1, double tolerance_dB, int depth) {
  const double ln_mid = 0.5 * (ln_d0 + ln_d1);
  const double E_mid = checked_field(field_dBuV_m, std::exp(ln_mid));
  double worst = std::fabs(E_mid - 0.5 * (E0 + E1));
  for (double t : {0.25, 0.75}) {
    const double ln_d = ln_d0 + t * (ln_d1 - ln_d0);
    const double E = checked_field(field_dBuV_m, std::exp(ln_d));
    worst = std::max(worst, std::fabs(E - (E0 + t * (E1 - E0))));
  }
  if (worst > 0.5 * tolerance_dB && depth < kMaxDepth) {
    add_interval(field_dBuV_m, ln_d0, E0, ln_mid, E_mid, tolerance_dB,
                 depth + 1);
    add_interval(field_dBuV_m, ln_mid, E_mid, ln_d1, E1, tolerance_dB,
                 depth + 1);
    return;
  }
  ln_d_.push_back(ln_d1);
  E_.push_back(E1);
}

void LogLogTable::index_segments() {
  for (std::size_t i = 0; i + 1 < ln_d_.size(); ++i) {
    const double width = ln_d_[i + 1] - ln_d_[i];
    if (width <= 0) continue;  // a step
    const double dE_per_ln_d = (E_[i + 1] - E_[i]) / width;
    // ln P = k (E_i + s (ln r^2 / 2 - ln d_i)), k = ln(10) / 10.
    segments_.push_back({2 * ln_d_[i + 1],
                         kLnPowerPerdB * (E_[i] - dE_per_ln_d * ln_d_[i]),
                         kLnPowerPerdB * dE_per_ln_d / 2});
  }
  // Cells of equal width in ln r^2, four a segment on average: a look-up
  // starts at the first segment reaching its cell and walks a step or two.
  ln_r2_min_ = 2 * ln_d_.front();
  const double span = 2 * ln_d_.back() - ln_r2_min_;
  const std::size_t cells = 4 * segments_.size();
  cells_per_ln_r2_ = static_cast<double>(cells) / span;
  cell_first_.resize(cells);
  std::size_t k = 0;
  for (std::size_t j = 0; j < cells; ++j) {
    const double start = ln_r2_min_ + static_cast<double>(j) / cells_per_ln_r2_;
    while (k + 1 < segments_.size() && segments_[k].end_ln_r2 < start) ++k;
    cell_first_[j] = k;
  }
}

std::vector<double> LogLogTable::points_m() const {
  std::vector<double> d(ln_d_.size());
  std::transform(ln_d_.begin(), ln_d_.end(), d.begin(),
                 [](double ln_d) { return std::exp(ln_d); });
  d.front() = d_min_m_;
  d.back() = d_max_m_;
  return d;
}

double LogLogTable::field_dBuV_m(double d_m) const {
  const double ln_r2 = 2 * std::log(d_m);
  const auto it = std::lower_bound(
      segments_.begin(), segments_.end() - 1, ln_r2,
      [](const Segment& s, double x) { return s.end_ln_r2 < x; });
  return (it->ln_P0 + it->slope * ln_r2) / kLnPowerPerdB;
}

}  // namespace looprange
