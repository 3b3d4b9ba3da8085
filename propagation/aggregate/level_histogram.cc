/*
 * Keeps one contiguous run of bin counts that stretches at either end as levels arrive. Each way
 * of adding calls cover() before it indexes, since growth downwards moves first_bin_ and with it
 * every offset.
 */
#include "propagation/aggregate/level_histogram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace looprange {

// With bins 10 to 13 held, bin 9 adds four in front (6 to 13), while bin 20 adds seven behind (10
// to 20).
void LevelHistogram::cover(std::int64_t bin) {
  if (counts_.empty()) {
    first_bin_ = bin;
    counts_.assign(1, 0);
    return;
  }
  // Grown by at least its own size, so that levels that creep outwards one
  // bin at a time cost no more than a few copies in all.
  const auto size = static_cast<std::int64_t>(counts_.size());
  if (bin < first_bin_) {
    const std::int64_t grow = std::max(first_bin_ - bin, size);
    counts_.insert(counts_.begin(), static_cast<std::size_t>(grow), 0);
    first_bin_ -= grow;
  } else if (bin >= first_bin_ + size) {
    const std::int64_t grow = std::max(bin - first_bin_ + 1 - size, size);
    counts_.resize(static_cast<std::size_t>(size + grow), 0);
  }
}

void LevelHistogram::add(double level_dB) {
  // Floor, not truncation, which would put -0.5 and 0.5 bins both in bin 0.
  const auto bin =
      static_cast<std::int64_t>(std::floor(level_dB / kLevelBin_dB));
  cover(bin);
  ++counts_[static_cast<std::size_t>(bin - first_bin_)];
  ++count_;
}

void LevelHistogram::add_to_bin(std::int64_t bin, std::uint64_t count) {
  if (count == 0) return;
  cover(bin);
  counts_[static_cast<std::size_t>(bin - first_bin_)] += count;
  count_ += count;
}

void LevelHistogram::merge(const LevelHistogram& other) {
  // An empty histogram has no last bin to cover.
  if (other.counts_.empty()) return;
  cover(other.first_bin_);
  cover(other.first_bin_ + static_cast<std::int64_t>(other.counts_.size()) - 1);
  const auto offset = static_cast<std::size_t>(other.first_bin_ - first_bin_);
  for (std::size_t i = 0; i < other.counts_.size(); ++i)
    counts_[offset + i] += other.counts_[i];
  count_ += other.count_;
}

// Counts {2, 0, 3} at rank 3 pass two bins and stop at the third. A rank above count() would run
// off the end.
double LevelHistogram::level_at_rank(std::uint64_t rank) const {
  std::uint64_t below = 0;
  std::size_t i = 0;
  while (below + counts_[i] < rank) below += counts_[i++];
  return (static_cast<double>(first_bin_ + static_cast<std::int64_t>(i)) +
          0.5) *
         kLevelBin_dB;
}

}  // namespace looprange
