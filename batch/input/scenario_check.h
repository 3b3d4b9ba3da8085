// Whether a set of inputs makes a scenario: the required ones are there,
// and of each group of alternatives (the ground-wave field, the threshold)
// exactly one is given. The values themselves were checked as they were
// read (scenario_fields.h).
#ifndef LOOPRANGE_BATCH_INPUT_SCENARIO_CHECK_H_
#define LOOPRANGE_BATCH_INPUT_SCENARIO_CHECK_H_

#include <optional>
#include <string>
#include <string_view>

#include "batch/scenario.h"

namespace looprange::batch {

// How messages name a field: as an option (--E1kW) or a column (E1kW).
enum class FieldNaming { option, column };

std::string display_name(std::string_view field, FieldNaming naming);

// A refused input: the field it is about and why.
struct FieldError {
  std::string field;
  std::string message;
};

// The first problem, in the order of the fields, or nothing.
std::optional<FieldError> check_scenario(const ScenarioInputs& in,
                                         FieldNaming naming);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_SCENARIO_CHECK_H_
