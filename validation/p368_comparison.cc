/*
 * Runs the ground-wave model at the points of the reference table and sorts the results into
 * groups for reporting. compare_with_p368 makes the list of differences; the two grouping
 * functions copy its points into ordered maps, whose key order becomes the order of the groups,
 * and summarize each group through summarize_p368. Points keep their input order within a group,
 * so a summary's worst_index applies to that group's points.
 */
#include "validation/p368_comparison.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace looprange {
namespace {

using CurveKey = std::tuple<double, double, double, double>;

CurveKey key_of(const GroundwaveInputs& in) {
  return {in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity};
}

P368Group summarized(std::vector<P368Difference> points) {
  P368Group group{std::move(points), {}};
  // Summarized from the group, since `points` has been moved from by now.
  group.summary = summarize_p368(group.points);
  return group;
}

}  // namespace

std::vector<P368Difference> compare_with_p368(
    std::span<const P368Point> points) {
  std::map<CurveKey, std::unique_ptr<GroundwaveCurve>> curves;
  std::vector<P368Difference> differences;
  differences.reserve(points.size());
  for (const P368Point& p : points) {
    // A new key gets a null pointer here, which the next line fills; later points with the same
    // key reuse that curve.
    std::unique_ptr<GroundwaveCurve>& curve = curves[key_of(p.inputs)];
    if (!curve) curve = std::make_unique<GroundwaveCurve>(p.inputs);
    const GroundwaveField field = curve->field(p.distance_m);
    if (!field.E_dBuV_m)
      throw ValidationDataError(
          "line " + std::to_string(p.line) +
          ": the ground wave has no value: " + std::string(field.refusal));
    differences.push_back({p, *field.E_dBuV_m, field.method});
  }
  return differences;
}

// Both values are compared exactly, so a sigma of 0.0031 does not match a ground of 0.003. The
// pointer is into the list, which lets group_by_ground get a rank by subtraction.
const Ground* standard_ground_of(const GroundwaveInputs& in) {
  for (const Ground& g : standard_grounds())
    if (g.sigma == in.sigma && g.epsilon_r == in.epsilon_r) return &g;
  return nullptr;
}

std::vector<P368Group> group_by_ground(std::span<const P368Difference> all) {
  // Standard grounds by their place in the list, others after them in the
  // order they first appear.
  const std::size_t standard = standard_grounds().size();
  std::map<std::size_t, std::vector<P368Difference>> by_rank;
  std::map<std::pair<double, double>, std::size_t> other_rank;
  for (const P368Difference& d : all) {
    std::size_t rank = 0;
    if (const Ground* g = standard_ground_of(d.reference.inputs)) {
      rank = static_cast<std::size_t>(g - standard_grounds().data());
    } else {
      // size() is read before the insertion: the first other ground gets rank standard + 0, the
      // next standard + 1, and a repeated one keeps its rank.
      const auto [it, added] = other_rank.try_emplace(
          {d.reference.inputs.sigma, d.reference.inputs.epsilon_r},
          standard + other_rank.size());
      rank = it->second;
    }
    by_rank[rank].push_back(d);
  }
  std::vector<P368Group> groups;
  for (auto& [rank, points] : by_rank)
    groups.push_back(summarized(std::move(points)));
  return groups;
}

std::vector<P368Group> group_by_frequency(std::span<const P368Difference> all) {
  std::map<double, std::vector<P368Difference>> by_frequency;
  for (const P368Difference& d : all)
    by_frequency[d.reference.inputs.freq_Hz].push_back(d);
  std::vector<P368Group> groups;
  for (auto& [freq_Hz, points] : by_frequency)
    groups.push_back(summarized(std::move(points)));
  return groups;
}

DifferenceSummary summarize_p368(std::span<const P368Difference> all) {
  std::vector<double> dB;
  dB.reserve(all.size());
  for (const P368Difference& d : all) dB.push_back(d.difference_dB());
  return summarize_differences(dB);
}

}  // namespace looprange
