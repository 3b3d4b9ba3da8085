// The columns of a scenario's result, in output order: the inputs used
// (with where E_1kW and E_noise came from), every derived value, the
// direction and the regime, then the range on the field curve, the
// notes and the ground's constants. Keys are the calculation record's field
// names.
#ifndef LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_
#define LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "studies/scenario/loop_moment.h"
#include "studies/scenario/regime_names.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// A column of a scenario's result: how the output shows it (column.h), and
// its value in a result. A column that does not apply to a result (E_1kW
// of an airborne receiver) has nothing there; the regime is a code with
// its words.
struct ResultColumn : Column {
  Value (*value_of)(const ScenarioResult&);
};

std::span<const ResultColumn> result_columns();

// The columns of the answer to the inverse question, which the output of a
// scenario with a separation adds after result_columns(): the separation,
// H_dBuA_max and H_dBuA_max_curve; nothing in a result without one.
std::span<const ResultColumn> limit_columns();

// The same answer as the loop's moment at the measuring distance, m = K H
// (loop_moment.h): m_max and m_max_curve, of H_dBuA_max and
// H_dBuA_max_curve; what limit adds when asked in moment or current.
std::span<const ResultColumn> moment_answer_columns();

// And as the current of a coil's winding, I = m / (N A): I_max and
// I_max_curve, of m_max and m_max_curve, with their values in `result`.
std::span<const Column> current_answer_columns();
std::vector<Value> current_answer(const ScenarioResult& result,
                                  const CoilWinding& winding);

// Whether a column holds a number where it applies.
bool is_number_column(const ResultColumn& column);

// The number column with this key, of the result or of the inverse
// answer (limit_columns()), or nullptr.
const ResultColumn* find_number_column(std::string_view key);

// Whether the column is one of limit_columns(): a value of an inverse
// scenario only.
bool is_limit_column(const ResultColumn& column);

std::string_view direction_name(Direction direction);
}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_RESULT_COLUMNS_H_
