// The distribution of a Monte Carlo's results as levels in dB, counted in
// bins of kLevelBin_dB: memory that grows with the spread of the levels,
// not with the number of trials, and counts that merge exactly across
// threads and runs. A percentile read from it is the order statistic's
// level within half a bin (0.0005 dB).
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_LEVEL_HISTOGRAM_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_LEVEL_HISTOGRAM_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace looprange {

inline constexpr double kLevelBin_dB = 0.001;

class LevelHistogram {
 public:
  // level_dB finite.
  void add(double level_dB);
  // Adds `count` levels in bin `bin`, [bin, bin + 1) x kLevelBin_dB.
  void add_to_bin(std::int64_t bin, std::uint64_t count);
  void merge(const LevelHistogram& other);

  // Calls visit(bin, count) for each bin that holds a level, ascending.
  template <class Visit>
  void for_each_bin(Visit visit) const {
    for (std::size_t i = 0; i < counts_.size(); ++i)
      if (counts_[i] != 0)
        visit(first_bin_ + static_cast<std::int64_t>(i), counts_[i]);
  }

  std::uint64_t count() const { return count_; }

  // The level of the rank-th smallest level counted, 1 <= rank <= count():
  // the middle of its bin.
  double level_at_rank(std::uint64_t rank) const;

 private:
  void cover(std::int64_t bin);

  std::int64_t first_bin_ = 0;  // the bin of counts_[0]
  std::vector<std::uint64_t> counts_;
  std::uint64_t count_ = 0;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_LEVEL_HISTOGRAM_H_
