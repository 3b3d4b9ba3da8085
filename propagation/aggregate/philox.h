// Philox4x64-10 (Salmon, Moraes, Dror and Shaw, "Parallel random numbers:
// as easy as 1, 2, 3", SC 2011): a counter-based generator, a keyed
// bijection of a 256-bit counter, so that any number of a stream is had
// at once from its counter and two different counters never give the same
// numbers. A trial of a Monte Carlo is a stream of its own (its index in
// the counter), whatever thread runs it and wherever the run starts.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_PHILOX_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_PHILOX_H_

#include <array>
#include <cstdint>

namespace looprange {

using PhiloxCounter = std::array<std::uint64_t, 4>;
using PhiloxKey = std::array<std::uint64_t, 2>;

// -Wpedantic: the 64 x 64 -> 128-bit product is a GNU extension.
__extension__ typedef unsigned __int128 PhiloxProduct;

// The four 64-bit numbers of one counter under one key.
inline PhiloxCounter philox4x64(PhiloxCounter ctr, PhiloxKey key) {
  constexpr std::uint64_t kM0 = 0xD2E7470EE14C6C93;
  constexpr std::uint64_t kM1 = 0xCA5A826395121157;
  constexpr std::uint64_t kW0 = 0x9E3779B97F4A7C15;  // the golden ratio
  constexpr std::uint64_t kW1 = 0xBB67AE8584CAA73B;  // sqrt(3) - 1
  for (int round = 0; round < 10; ++round) {
    if (round > 0) {
      key[0] += kW0;
      key[1] += kW1;
    }
    const PhiloxProduct p0 = static_cast<PhiloxProduct>(kM0) * ctr[0];
    const PhiloxProduct p1 = static_cast<PhiloxProduct>(kM1) * ctr[2];
    const auto hi0 = static_cast<std::uint64_t>(p0 >> 64);
    const auto lo0 = static_cast<std::uint64_t>(p0);
    const auto hi1 = static_cast<std::uint64_t>(p1 >> 64);
    const auto lo1 = static_cast<std::uint64_t>(p1);
    ctr = {hi1 ^ ctr[1] ^ key[0], lo1, hi0 ^ ctr[3] ^ key[1], lo0};
  }
  return ctr;
}

// A uniform number in (0, 1) from the top 52 bits, the middle of one of
// 2^52 equal intervals: never 0 or 1 (with 53 bits the last would round
// to 1), so that its logarithm and the distance drawn from it are finite.
inline double uniform_open01(std::uint64_t bits) {
  return (static_cast<double>(bits >> 12) + 0.5) * 0x1p-52;
}

// One stream of uniform numbers: the counter (block, trial, purpose, 0)
// under the key (seed, 0), four numbers a block.
class PhiloxStream {
 public:
  PhiloxStream(std::uint64_t seed, std::uint64_t trial, std::uint64_t purpose)
      : key_{seed, 0}, trial_(trial), purpose_(purpose) {}

  double next_uniform() {
    if (used_ == 4) {
      block_ = philox4x64({next_block_++, trial_, purpose_, 0}, key_);
      used_ = 0;
    }
    return uniform_open01(block_[used_++]);
  }

 private:
  PhiloxKey key_;
  std::uint64_t trial_, purpose_;
  std::uint64_t next_block_ = 0;
  PhiloxCounter block_{};
  int used_ = 4;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_PHILOX_H_
