#include "studies/commands/command.h"

namespace looprange::studies {

OutputChoice read_output_choice(const InputOptions& options) {
  OutputChoice choice;
  const std::string_view format = options.name(kOutputFormat);
  for (const auto& [name, listed] : kOutputFormats)
    if (name == format) choice.format = listed;
  choice.columns = options.text(kColumnList);
  choice.units = options.given(kUnitsLine);
  choice.all = options.takes(kAllColumns) && options.given(kAllColumns);
  return choice;
}

std::vector<InputUse> options_of(
    std::initializer_list<std::span<const InputUse>> groups) {
  std::vector<InputUse> options;
  for (std::span<const InputUse> group : groups)
    options.insert(options.end(), group.begin(), group.end());
  return options;
}

}  // namespace looprange::studies
