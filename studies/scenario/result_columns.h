// The columns of a scenario's result, in output order: the inputs used
// (with where E_1kW and E_noise came from), every derived value, the
// direction and the regime, then the range on the ground-wave curve, the
// notes and the ground's constants. Keys are the calculation record's field
// names.
#ifndef LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_
#define LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_

#include <span>
#include <string>
#include <string_view>

#include "studies/report/value_text.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

enum class ColumnKind {
  number,  // right-aligned in text tables; nothing where it does not apply
  flag,    // yes/no
  text,    // left-aligned in text tables
};

struct ResultColumn {
  std::string_view key;    // CSV column and JSON key
  std::string_view label;  // text output
  std::string_view unit;   // empty for flags, texts and plain numbers
  int text_width;          // the widest usual value, for text tables
  ColumnKind kind;
  Value (*value_of)(const ScenarioResult&);
  // Whether a single result's text shows it; where the text says it
  // otherwise (the ground's constants, in E_1kW_source) only --columns
  // brings it.
  bool in_text = true;
  // A text table's value where value_of gives a code for scripts: the
  // regime in words. nullptr: value_of.
  Value (*words_of)(const ScenarioResult&) = nullptr;
};

std::span<const ResultColumn> result_columns();

// Whether a column holds a number where it applies.
bool is_number_column(const ResultColumn& column);

// The number column with this key, or nullptr.
const ResultColumn* find_number_column(std::string_view key);

std::string_view direction_name(Direction direction);
std::string_view regime_name(Regime regime);

// The regime as an engineer names it, one fixed phrase each: "ground wave,
// 40 dB/decade"; the 20 dB/decade regime of an airborne receiver is "free
// space, 20 dB/decade".
std::string_view regime_words(Regime regime, bool groundwave);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_
