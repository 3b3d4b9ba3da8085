#include "propagation/aggregate/philox.h"

#include <gtest/gtest.h>

namespace looprange {
namespace {

// The known answers of the generator's authors (Random123's kat_vectors).
TEST(Philox, KnownAnswers) {
  const struct {
    PhiloxCounter ctr;
    PhiloxKey key;
    PhiloxCounter expected;
  } cases[] = {
      {{0, 0, 0, 0},
       {0, 0},
       {0x16554d9eca36314c, 0xdb20fe9d672d0fdc, 0xd7e772cee186176b,
        0x7e68b68aec7ba23b}},
      {{~0ull, ~0ull, ~0ull, ~0ull},
       {~0ull, ~0ull},
       {0x87b092c3013fe90b, 0x438c3c67be8d0224, 0x9cc7d7c69cd777b6,
        0xa09caebf594f0ba0}},
      {{0x243f6a8885a308d3, 0x13198a2e03707344, 0xa4093822299f31d0,
        0x082efa98ec4e6c89},
       {0x452821e638d01377, 0xbe5466cf34e90c6c},
       {0xa528f45403e61d95, 0x38c72dbd566e9788, 0xa5a1610e72fd18b5,
        0x57bd43b5e52b7fe6}},
  };
  for (const auto& c : cases) EXPECT_EQ(philox4x64(c.ctr, c.key), c.expected);
}

// A stream's n-th number is number n % 4 of block n / 4 of its counter
// (block, trial, purpose, 0) under (seed, 0), never 0 or 1.
TEST(Philox, StreamReadsItsCounters) {
  PhiloxStream stream(7, 12345, 2);
  for (std::uint64_t n = 0; n < 12; ++n) {
    const double u = stream.next_uniform();
    const std::uint64_t bits = philox4x64({n / 4, 12345, 2, 0}, {7, 0})[n % 4];
    EXPECT_EQ(u, (static_cast<double>(bits >> 12) + 0.5) * 0x1p-52);
  }
  EXPECT_GT(uniform_open01(0), 0.0);
  EXPECT_LT(uniform_open01(~0ull), 1.0);
}

}  // namespace
}  // namespace looprange
