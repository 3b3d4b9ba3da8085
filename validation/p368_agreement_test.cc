// The ground wave against every point of the ITU-R P.368 validation table,
// read from LOOPRANGE_P368_TEST_DATA; skipped where the table is absent.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "validation/p368_comparison.h"
#include "validation/p368_table.h"

namespace looprange {
namespace {

// Where the reference stops its residue series at a term of 5e-4 of the sum,
// just past the switch distance, it lies up to 0.011 dB from the converged
// series this model sums; everywhere else far closer.
constexpr double kReferenceTruncation_dB = 0.011;

TEST(P368Table, TheGroundWaveAgreesAtEveryPoint) {
  const std::filesystem::path folder = LOOPRANGE_P368_TEST_DATA;
  if (folder.empty() ||
      !std::filesystem::is_regular_file(folder / kP368TableFileName))
    GTEST_SKIP() << "no ITU-R P.368 validation table in '"
                 << LOOPRANGE_P368_TEST_DATA
                 << "': configure with -DLOOPRANGE_P368_DATA_DIR=<folder of "
                    "ValidationExampleLFMFSmoothEarth.csv> to run this test";
  const std::vector<P368Difference> all =
      compare_with_p368(read_p368_table(folder));
  EXPECT_EQ(all.size(), 3575u);
  for (const P368Difference& d : all) {
    EXPECT_LE(std::fabs(d.difference_dB()), kReferenceTruncation_dB)
        << "line " << d.reference.line;
    EXPECT_EQ(d.method, d.reference.method) << "line " << d.reference.line;
  }
}

}  // namespace
}  // namespace looprange
