// The tool's ground wave at each point of the ITU-R P.368 validation table,
// and the points grouped as the validation page reports them: by ground and
// by frequency.
#ifndef LOOPRANGE_VALIDATION_P368_COMPARISON_H_
#define LOOPRANGE_VALIDATION_P368_COMPARISON_H_

#include <span>
#include <vector>

#include "propagation/groundwave.h"
#include "validation/difference_summary.h"
#include "validation/p368_table.h"

namespace looprange {

struct P368Difference {
  P368Point reference;
  double E_dBuV_m;  // the tool's, for 1 kW
  GroundwaveMethod method;

  double difference_dB() const { return E_dBuV_m - reference.E_dBuV_m; }
};

// The tool's field at every point (one GroundwaveCurve per ground, frequency
// and N_s, as the tool keeps them). Throws ValidationDataError naming the
// row where the model has no value, with its reason.
std::vector<P368Difference> compare_with_p368(
    std::span<const P368Point> points);

struct P368Group {
  std::vector<P368Difference> points;  // in the table's order
  DifferenceSummary summary;           // of the points' difference_dB()
};

// One group a ground, in the order of standard_grounds() (grounds that are
// none of them after those, in the table's order), and one group a
// frequency, lowest first.
std::vector<P368Group> group_by_ground(std::span<const P368Difference> all);
std::vector<P368Group> group_by_frequency(std::span<const P368Difference> all);

// The summary of every point's difference_dB().
DifferenceSummary summarize_p368(std::span<const P368Difference> all);

// The standard ground of the inputs' sigma and epsilon_r, or nullptr.
const Ground* standard_ground_of(const GroundwaveInputs& in);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_P368_COMPARISON_H_
