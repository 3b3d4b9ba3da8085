#include "batch/command.h"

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

void report_error(std::string_view message) {
  std::string line("looprange-batch: ");
  line.append(message).append("\n");
  write_error(line);
}

double read_number_option(std::string_view option, const std::string& text,
                          const InputLimits& limits) {
  CheckedNumber number = read_number(text, limits);
  if (!number.value)
    throw InputError{"--" + std::string(option) + ": " + number.error};
  return *number.value;
}

std::string fault_message(Fault fault) {
  const char* name = fault == Fault::invalid          ? "invalid operation"
                     : fault == Fault::divide_by_zero ? "division by zero"
                                                      : "overflow";
  return std::string("arithmetic fault (") + name +
         ") in the model; these inputs are outside what it can compute";
}

}  // namespace looprange::batch
