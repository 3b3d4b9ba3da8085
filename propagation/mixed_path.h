// The ground wave over a mixed path, sections of different grounds from the
// loop (T) to the receiver (R), by Millington's method as ITU-R P.368 gives
// it for mixed paths. With A_k(d) = 20 log10 |W_k(d)| the attenuation of
// the homogeneous ground of section k at distance d (groundwave.h), the
// sections cut at the receiver's distance d and D_k = d_1 + ... + d_k:
//   forward  A_F = A_1(D_1) + sum_{k=2..m} [A_k(D_k) - A_k(D_{k-1})],
//   reverse  A_R, the same from R to T (sections m..1),
//   E = E0 / d as a level + (A_F + A_R) / 2.
// This is the method's usual form E_F = E_1(D_1) + sum [E_k(D_k) -
// E_k(D_{k-1})] with the inverse-distance parts, which cancel along the
// path, taken out. The mean of both directions makes the field reciprocal.
// Where the path goes from a poor ground onto a good one the field can rise
// after the boundary (the recovery effect); the method's errors against the
// full theory are a few dB on land-sea paths.
//
// With the loop at h_tx and the receiver at h_rx above the ground, A_k is
// the attenuation of section k's ground at those heights
// (groundwave_heights.h): (h_tx, h_rx) in the forward sum, (h_rx, h_tx) in
// the reverse one, where the receiver is the source. That curve is
// reciprocal to the last bit, so one curve serves both directions, and the
// path walked from the other end with the heights swapped gives the same
// field; over one section the path is that curve's field, bit for bit.
#ifndef LOOPRANGE_PROPAGATION_MIXED_PATH_H_
#define LOOPRANGE_PROPAGATION_MIXED_PATH_H_

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"

namespace looprange {

// The most sections a path may have. Each costs two evaluations of the
// field per direction; real paths (a coast, an island, a bay) need a few.
inline constexpr std::size_t kMostPathSections = 20;

// The length of a last section that extends without end.
inline constexpr double kOpenEnded_m = std::numeric_limits<double>::infinity();

// Lengths as a map or a GIS gives them add up with rounding, and a distance
// worked out on log d lands a few ulps either side of where it was meant
// (2.2e-16 each): a distance this close to the end of a path, relative, is
// its end.
inline constexpr double kPathEndTolerance = 1e-12;

// Whether distance_m lies on a path that ends at end_m (kOpenEnded_m: every
// distance), the path's end taken with kPathEndTolerance.
inline bool lies_on_path(double distance_m, double end_m) {
  return distance_m <= end_m * (1.0 + kPathEndTolerance);
}

struct PathSection {
  double sigma;      // conductivity, S/m
  double epsilon_r;  // relative permittivity
  double length_m;   // > 0; kOpenEnded_m for the last section only
  bool operator==(const PathSection&) const = default;
};

class MixedPathCurve;

// The parameters of the model, as a curve's key (curve_models.h).
struct MixedPathInputs {
  double freq_Hz;
  double refractivity = kDefaultRefractivity;  // N_s
  std::vector<PathSection> sections;
  AntennaHeights heights{};  // the loop's and the receiver's

  using Curve = MixedPathCurve;
  bool operator==(const MixedPathInputs&) const = default;
  std::size_t hash() const {
    std::size_t hash = std::hash<double>{}(freq_Hz);
    for (const PathSection& s : sections)
      hash = hash_of({s.sigma, s.epsilon_r, s.length_m}, hash);
    // At ground level the key of a path without heights.
    if (heights == AntennaHeights{}) return hash;
    return hash_of({heights.tx_m, heights.rx_m}, hash);
  }
};

// What is wrong with a list of sections, in the order of the checks; none
// when it makes a path.
enum class PathProblem {
  none,
  empty,                // no section
  too_many_sections,    // more than kMostPathSections
  length_not_positive,  // a length <= 0 or NaN
  open_before_the_end,  // a section other than the last one without end
};

// The first problem of `sections` (grounds are the caller's to check,
// groundwave.h's domain).
PathProblem path_problem(std::span<const PathSection> sections);

// The field at one distance along a path.
struct PathField {
  std::optional<double> E_dBuV_m;  // Millington's mean of both directions
  // The forward (from the loop) and reverse (from the receiver) estimates,
  // dBuV/m, when E has a value.
  double E_forward_dBuV_m = NAN, E_reverse_dBuV_m = NAN;
  // The section the receiver is in: the one with D_{k-1} < d <= D_k
  // (0-based; a receiver on a boundary is in the nearer section).
  std::size_t section = 0;
  std::string_view refusal;  // why E is missing (a static text), else empty
};

// The ground wave along one path at one frequency: the roots of the
// residue series of each distinct ground are found once, when it is built,
// and then serve every distance. As a field curve it ends at the end of the
// path, bends at its boundaries and can rise after one; at heights it also
// steps where a ground's term changes form.
class MixedPathCurve final : public FieldCurve {
 public:
  // `sections` must have no path_problem(); N_s and the frequency as in
  // GroundwaveInputs (whose sigma and epsilon_r are not used); heights as
  // in groundwave_heights.h.
  MixedPathCurve(double freq_Hz, double refractivity,
                 std::span<const PathSection> sections,
                 AntennaHeights heights = {});
  explicit MixedPathCurve(const MixedPathInputs& in)
      : MixedPathCurve(in.freq_Hz, in.refractivity, in.sections, in.heights) {}

  std::span<const PathSection> sections() const { return sections_; }
  AntennaHeights heights() const { return heights_; }

  // D_k, the distance from the loop to the far end of section k, in m;
  // kOpenEnded_m for an open-ended last section.
  double section_end_m(std::size_t k) const { return ends_m_[k]; }
  // Where the path ends: kOpenEnded_m when its last section has no end.
  double end_m() const override { return ends_m_.back(); }

  // The section at distance_m (0 < distance_m, lies_on_path()), as
  // PathField::section.
  std::size_t section_at(double distance_m) const;

  // The field at distance_m (1 m to 10 000 km, groundwave.h); no value
  // beyond the end of the path (lies_on_path()) or where a ground's model
  // has none. A distance a hair beyond the end is in the last section, the
  // Millington sums carried to it.
  PathField field(double distance_m) const;

  CurveField at(double distance_m) const override;
  FieldCurveHints hints() const override;

  // The curve of the homogeneous ground of section k at the path's heights
  // (the loop at h_tx; with them swapped the same to the last bit).
  const GroundwaveHeightsCurve& ground_curve(std::size_t k) const {
    return curves_[curve_of_[k]];
  }

 private:
  // The Millington sum of one direction, A_F or A_R, over sections in the
  // order they are travelled: their grounds' curves and the distances from
  // the start of the travel to each one's far end. No value where a
  // ground's model has none (`refusal` then says why).
  std::optional<double> travel(std::span<const std::size_t> curves,
                               std::span<const double> ends_m,
                               std::string_view& refusal) const;

  std::vector<PathSection> sections_;
  AntennaHeights heights_;
  std::vector<double> ends_m_;                  // D_1, D_2, ...
  std::vector<GroundwaveHeightsCurve> curves_;  // one per distinct ground
  std::vector<std::size_t> curve_of_;           // a section's index in curves_
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_MIXED_PATH_H_
