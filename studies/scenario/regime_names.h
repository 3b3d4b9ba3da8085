// The regimes of the slope model in the one vocabulary the tool uses for
// them: each regime's code (the regime column of CSV and JSON), its phrase
// (the text output) and its law (the legend of a sweep chart), in one table
// outwards from the loop.
#ifndef LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_
#define LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "model/calculation.h"

namespace looprange::studies {

struct RegimeNames {
  Regime regime;
  std::string_view code;  // "regime_40dB"
  // As an engineer names it: "ground wave, 40 dB/decade"; the 20 dB/decade
  // regime of an airborne receiver is said in free space.
  std::string_view phrase_at_ground;
  std::string_view phrase_airborne;
  std::string_view law;  // "ground wave, 40 dB/decade", "near field, 1/d³"
};

// Every regime, outwards from the loop: near field, transition zone, far
// field, ground wave.
inline constexpr std::array<RegimeNames, 4> kRegimeNames{{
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

inline std::span<const RegimeNames> regime_table() { return kRegimeNames; }

// Its position in regime_table(): the table runs outwards, the enum inwards
// from the far field.
inline std::size_t regime_index(Regime regime) {
  static_assert(static_cast<int>(Regime::regime_40dB) == 0 &&
                static_cast<int>(Regime::regime_near_inside) == 3);
  const std::size_t k = 3 - static_cast<std::size_t>(regime);
  return k < kRegimeNames.size() ? k : 0;
}

// The row of `regime`.
inline const RegimeNames& regime_names(Regime regime) {
  return kRegimeNames[regime_index(regime)];
}

inline std::string_view regime_name(Regime regime) {
  return regime_names(regime).code;
}

inline std::string_view regime_words(Regime regime, bool groundwave) {
  const RegimeNames& names = regime_names(regime);
  return groundwave ? names.phrase_at_ground : names.phrase_airborne;
}

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_
