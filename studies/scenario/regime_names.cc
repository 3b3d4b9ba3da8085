/*
 * Looks up the texts of a regime in one constant table. The lookups by regime go through
 * regime_index(), which finds the row; regime_names() returns it, and regime_name() and
 * regime_words() each pick one text from it.
 */
#include "studies/scenario/regime_names.h"

#include <array>
#include <cstddef>

namespace looprange::studies {
namespace {

constexpr std::array<RegimeNames, 4> kRegimes{{
    {Regime::regime_near_inside, "regime_near_inside",
     "near field, 60 dB/decade", "near field, 60 dB/decade",
     "near field, 1/d³"},
    {Regime::regime_near_close, "regime_near_close",
     "near field edge, 40 dB/decade", "near field edge, 40 dB/decade",
     "transition zone, 1/d²"},
    {Regime::regime_20dB, "regime_20dB", "ground wave, 20 dB/decade",
     "free space, 20 dB/decade", "far field, 20 dB/decade"},
    {Regime::regime_40dB, "regime_40dB", "ground wave, 40 dB/decade",
     "ground wave, 40 dB/decade", "ground wave, 40 dB/decade"},
}};

}  // namespace

std::span<const RegimeNames> regime_table() { return kRegimes; }

std::size_t regime_index(Regime regime) {
  // The loop stops at the last row without comparing it, so the index stays within the table:
  // regime_20dB gives 2, and a value that no row lists gives 3, the row of regime_40dB.
  std::size_t k = 0;
  while (k + 1 < kRegimes.size() && kRegimes[k].regime != regime) ++k;
  return k;
}

const RegimeNames& regime_names(Regime regime) {
  return kRegimes[regime_index(regime)];
}

std::string_view regime_name(Regime regime) {
  return regime_names(regime).code;
}

std::string_view regime_words(Regime regime, bool groundwave) {
  const RegimeNames& names = regime_names(regime);
  return groundwave ? names.phrase_at_ground : names.phrase_airborne;
}

}  // namespace looprange::studies
