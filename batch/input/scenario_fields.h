// The named inputs of a scenario. A field's name is its option in `range`
// and `sweep` (--frequency) and its column in a `batch` file (frequency),
// so the command line, scenario files and sweeps read values the same way.
#ifndef LOOPRANGE_BATCH_INPUT_SCENARIO_FIELDS_H_
#define LOOPRANGE_BATCH_INPUT_SCENARIO_FIELDS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/input/input_limits.h"
#include "batch/scenario.h"

namespace looprange::batch {

enum class FieldKind {
  number,       // a value within its limits
  flag,         // yes or no
  ground,       // a standard ground's name
  environment,  // a noise environment's name
};

struct ScenarioField {
  std::string_view name;
  std::string_view quantity;    // what it is, for chart axes: "Frequency"
  std::string_view value_name;  // for --help: HZ, DBUV/M, NAME
  std::string_view help;
  FieldKind kind;
  const InputLimits* limits = nullptr;                      // numbers only
  std::optional<double> ScenarioInputs::*number = nullptr;  // numbers only
  bool ScenarioInputs::*flag = nullptr;                     // flags only
};

// All fields, in the order of the scenario's description.
std::span<const ScenarioField> scenario_fields();

// nullptr when no field has this name; names are matched exactly.
const ScenarioField* find_scenario_field(std::string_view name);

// Sets the field from its text; returns why the text is refused, or an
// empty string. A flag reads yes/no, y/n, true/false or 1/0 in any case.
std::string set_field(ScenarioInputs& in, const ScenarioField& field,
                      std::string_view text);

// The names of all fields, or of those of one kind: "frequency, ...".
std::string field_names(std::optional<FieldKind> kind = std::nullopt);

// "city, residential, ..." and "sea-low-salinity, ...", for help texts.
std::string noise_environment_names();
std::string ground_names();

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_SCENARIO_FIELDS_H_
