#include "propagation/mixed_path.h"

#include <algorithm>
#include <array>
#include <vector>

namespace looprange {
namespace {

constexpr std::string_view kBeyondThePath = "beyond the end of the path";

}  // namespace

PathProblem path_problem(std::span<const PathSection> sections) {
  if (sections.empty()) return PathProblem::empty;
  if (sections.size() > kMostPathSections)
    return PathProblem::too_many_sections;
  for (const PathSection& s : sections)
    if (!(s.length_m > 0.0)) return PathProblem::length_not_positive;
  for (std::size_t k = 0; k + 1 < sections.size(); ++k)
    if (sections[k].length_m == kOpenEnded_m)
      return PathProblem::open_before_the_end;
  return PathProblem::none;
}

MixedPathCurve::MixedPathCurve(double freq_Hz, double refractivity,
                               std::span<const PathSection> sections,
                               AntennaHeights heights)
    : sections_(sections.begin(), sections.end()), heights_(heights) {
  double end = 0.0;
  for (const PathSection& s : sections_) {
    end += s.length_m;
    ends_m_.push_back(end);
    // Sections of one ground share its curve (and its roots).
    std::size_t k = 0;
    while (k < curve_of_.size() && !(sections_[k].sigma == s.sigma &&
                                     sections_[k].epsilon_r == s.epsilon_r))
      ++k;
    if (k < curve_of_.size()) {
      curve_of_.push_back(curve_of_[k]);
    } else {
      curve_of_.push_back(curves_.size());
      curves_.emplace_back(
          GroundwaveInputs{freq_Hz, s.sigma, s.epsilon_r, refractivity},
          heights);
    }
  }
}

std::size_t MixedPathCurve::section_at(double distance_m) const {
  std::size_t k = 0;
  while (k + 1 < ends_m_.size() && distance_m > ends_m_[k]) ++k;
  return k;
}

std::optional<double> MixedPathCurve::travel(
    std::span<const std::size_t> curves, std::span<const double> ends_m,
    std::string_view& refusal) const {
  double sum = 0.0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const GroundwaveHeightsCurve& curve = curves_[curves[k]];
    const HeightsAttenuation far = curve.attenuation(ends_m[k]);
    if (!far.dB) {
      refusal = far.refusal;
      return std::nullopt;
    }
    if (k == 0) {
      sum = *far.dB;
      continue;
    }
    const HeightsAttenuation near = curve.attenuation(ends_m[k - 1]);
    if (!near.dB) {
      refusal = near.refusal;
      return std::nullopt;
    }
    sum += *far.dB - *near.dB;
  }
  return sum;
}

PathField MixedPathCurve::field(double distance_m) const {
  PathField result;
  if (!lies_on_path(distance_m, end_m())) {
    result.section = sections_.size() - 1;
    result.refusal = kBeyondThePath;
    return result;
  }
  const std::size_t m = section_at(distance_m);
  result.section = m;

  // The sections cut at the receiver: 0..m, the last one ending at it.
  std::array<std::size_t, kMostPathSections> curves;
  std::array<double, kMostPathSections> ends;
  const std::size_t n = m + 1;
  for (std::size_t k = 0; k < n; ++k) {
    curves[k] = curve_of_[k];
    ends[k] = k == m ? distance_m : ends_m_[k];
  }
  const std::optional<double> forward =
      travel({curves.data(), n}, {ends.data(), n}, result.refusal);
  if (!forward) return result;

  // From the receiver back to the loop: the cut section first, then whole
  // sections, their ends the sums of their lengths from the receiver. The
  // receiver is the source, at (h_rx, h_tx): the same curve, reciprocal to
  // the last bit.
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = m - j;
    curves[j] = curve_of_[k];
    if (j == 0)
      ends[j] = m == 0 ? distance_m : distance_m - ends_m_[m - 1];
    else
      ends[j] = ends[j - 1] + sections_[k].length_m;
  }
  const std::optional<double> reverse =
      travel({curves.data(), n}, {ends.data(), n}, result.refusal);
  if (!reverse) return result;

  // The field of perfect ground at the receiver, then the ground's share,
  // in the order GroundwaveCurve::field() adds them: over one section the
  // same to the last bit.
  const double spreading =
      kGroundwaveReferenceField_dBuV - 20.0 * std::log10(distance_m / 1000.0);
  result.E_dBuV_m = spreading + (*forward + *reverse) / 2.0;
  result.E_forward_dBuV_m = spreading + *forward;
  result.E_reverse_dBuV_m = spreading + *reverse;
  return result;
}

CurveField MixedPathCurve::at(double distance_m) const {
  const PathField f = field(distance_m);
  return {f.E_dBuV_m, f.refusal};
}

FieldCurveHints MixedPathCurve::hints() const {
  FieldCurveHints hints;
  hints.points_per_decade = 16.0;  // the field bends at every boundary
  hints.peaks = true;
  for (std::size_t k = 0; k + 1 < sections_.size(); ++k)
    hints.section_ends_m.push_back(ends_m_[k]);
  // A ground's term changes formula where the distance it is taken at, d
  // (from the loop) or d - D_j (from a boundary, in the sum from the
  // receiver back), is where its curve steps: the switch distance, and at
  // heights the join of the short-range form too. At ground level the step
  // is hundredths of a dB and only the tangent's scan breaks there; at
  // heights it is a step of the path's field as of one ground's.
  std::vector<double> starts{0.0};
  starts.insert(starts.end(), hints.section_ends_m.begin(),
                hints.section_ends_m.end());
  std::vector<double>& breaks = heights_ == AntennaHeights{}
                                    ? hints.other_breaks_m
                                    : hints.switch_distances_m;
  for (const GroundwaveHeightsCurve& curve : curves_)
    for (double step : curve.hints().switch_distances_m)
      for (double start : starts) breaks.push_back(start + step);
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  return hints;
}

}  // namespace looprange
