// The scenario fields as options of a subcommand (--frequency, --E1kW, ...),
// shared by `range` and `sweep`. Values are kept as typed and read after
// parsing, with the same rules and messages as the columns of a scenario
// file.
#ifndef LOOPRANGE_BATCH_INPUT_SCENARIO_OPTIONS_H_
#define LOOPRANGE_BATCH_INPUT_SCENARIO_OPTIONS_H_

#include <CLI/CLI.hpp>
#include <array>
#include <string>
#include <string_view>

#include "batch/input/scenario_fields.h"
#include "batch/scenario.h"

namespace looprange::batch {

class ScenarioOptions {
 public:
  // Adds an option for each field.
  void add_to(CLI::App& command);

  bool given(std::string_view field) const;

  // The inputs given; throws InputError naming the option of a refused
  // value. Whether they make a scenario is check_scenario()'s to say.
  ScenarioInputs read() const;

 private:
  static constexpr std::size_t kCount = 13;
  std::array<std::string, kCount> texts_;
  std::array<bool, kCount> flags_{};
  std::array<CLI::Option*, kCount> options_{};
};

// The rules that join the options, and the ground and environment names.
std::string scenario_help();

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_SCENARIO_OPTIONS_H_
