#include "studies/commands/command.h"

#include <string>

#include "studies/options/input_table.h"

namespace looprange::studies {

void add_output_options(CLI::App& command, OutputChoice& output, bool rows) {
  OutputFormat& format = output.format;
  const CLI::Validator known(
      [](std::string& text) -> std::string {
        return read_name(text, *kOutputFormat.names).reason();
      },
      "", std::string(kOutputFormat.name));
  command
      .add_option_function<std::string>(
          option_name(kOutputFormat),
          [&format](const std::string& text) {
            const std::string_view name =
                *read_name(text, *kOutputFormat.names);
            for (const auto& [listed, listed_format] : kOutputFormats)
              if (listed == name) format = listed_format;
          },
          help_line(kOutputFormat, std::nullopt, ""))
      ->check(known)
      ->type_name(value_name(kOutputFormat));
  command
      .add_option(option_name(kColumnList), output.columns,
                  help_line(kColumnList, std::nullopt, ""))
      ->type_name(value_name(kColumnList));
  command.add_flag(option_name(kUnitsLine), output.units,
                   help_line(kUnitsLine, std::nullopt, ""));
  if (rows)
    command.add_flag(option_name(kAllColumns), output.all,
                     help_line(kAllColumns, std::nullopt, ""));
}

}  // namespace looprange::studies
