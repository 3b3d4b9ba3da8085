#include "batch/output_format.h"

#include <string>

namespace looprange::batch {

void add_format_option(CLI::App& command, OutputFormat& format) {
  const CLI::Validator known(
      [](std::string& name) -> std::string {
        if (name == "text" || name == "csv" || name == "json") return {};
        return "'" + name + "' is not text, csv or json";
      },
      "", "format");
  command
      .add_option_function<std::string>(
          "--format",
          [&format](const std::string& name) {
            format = name == "csv"    ? OutputFormat::csv
                     : name == "json" ? OutputFormat::json
                                      : OutputFormat::text;
          },
          "Output format; default text")
      ->check(known)
      ->type_name("text|csv|json");
}

}  // namespace looprange::batch
