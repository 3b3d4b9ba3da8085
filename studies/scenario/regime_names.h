// The regimes of the slope model in the one vocabulary the tool uses for
// them: each regime's code (the regime column of CSV and JSON), its phrase
// (the text output) and its law (the legend of a sweep chart), in one table
// outwards from the loop.
#ifndef LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_
#define LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_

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
std::span<const RegimeNames> regime_table();

// The row of `regime`.
const RegimeNames& regime_names(Regime regime);

// Its position in regime_table().
std::size_t regime_index(Regime regime);

std::string_view regime_name(Regime regime);
std::string_view regime_words(Regime regime, bool groundwave);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_REGIME_NAMES_H_
