// looprange-batch batch FILE: one scenario per CSV row, one result row each.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "batch/command.h"
#include "batch/input/csv_reader.h"
#include "batch/input/input_options.h"
#include "batch/input/input_table.h"
#include "batch/input/scenario_fields.h"
#include "batch/output/result_output.h"
#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

std::string read_file(const std::string& path) {
  std::ostringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  if (std::filesystem::is_directory(path))
    throw InputError{path + ": is a directory, not a scenario file"};
  std::ifstream file(path, std::ios::binary);
  if (!file) throw InputError{path + ": cannot be read"};
  text << file.rdbuf();
  if (file.bad()) throw InputError{path + ": cannot be read"};
  return text.str();
}

// The scenario field of each column, from the header record.
std::vector<const ScenarioField*> header_fields(const CsvRecord& header,
                                                const std::string& path) {
  const std::string where = path + " line " + std::to_string(header.line);
  if (!header.error.empty()) throw InputError{where + ": " + header.error};
  std::vector<const ScenarioField*> fields;
  for (const std::string& name : header.fields) {
    const ScenarioField* field = find_scenario_field(name);
    if (!field)
      throw InputError{where + ": " + in_quotes(name) +
                       " is not a scenario input; the columns are " +
                       field_names()};
    for (const ScenarioField* seen : fields)
      if (seen == field)
        throw InputError{where + ": the column " + name + " appears twice"};
    fields.push_back(field);
  }
  return fields;
}

// The scenario of one record, or the message of the first problem in it.
std::string read_scenario(const CsvRecord& record,
                          const std::vector<const ScenarioField*>& fields,
                          ScenarioInputs& inputs) {
  if (!record.error.empty()) return record.error;
  if (record.fields.size() != fields.size())
    return "has " + std::to_string(record.fields.size()) +
           " fields where the header has " + std::to_string(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (record.fields[i].find_first_not_of(" \t") == std::string::npos)
      continue;  // empty: the field's default
    const Checked<> set = set_field(inputs, *fields[i], record.fields[i]);
    if (!set)
      return refusal_message(*fields[i]->input, InputNaming::column,
                             set.reason());
  }
  return check_scenario(inputs, InputNaming::column).reason();
}

// What an empty field takes: "distance 10 m, airborne and broadband no".
std::string defaults_text() {
  std::vector<std::string> defaults;
  std::vector<std::string_view> flags;
  for (const ScenarioField& field : scenario_fields()) {
    const InputSpec& input = *field.input;
    if (input.kind == InputKind::flag) flags.push_back(input.name);
    if (!input.default_number) continue;
    std::string text(input.name);
    text.append(" ").append(
        typed_number(*input.default_number, input.limits.prefixes));
    if (!input.limits.unit.empty()) text.append(" ").append(input.limits.unit);
    defaults.push_back(std::move(text));
  }
  if (!flags.empty()) defaults.push_back(join(flags, " and ") + " no");
  return join(defaults, ", ");
}

struct BatchCommand {
  InputOptions options{{{&kScenarioFile, Need::required}}};
  OutputFormat format = OutputFormat::text;

  int run(TextOutput& out) const {
    const std::string path(options.text(kScenarioFile));
    const std::vector<CsvRecord> records = read_csv(read_file(path));
    if (records.empty()) throw InputError{path + ": no header line"};
    const std::vector<const ScenarioField*> fields =
        header_fields(records.front(), path);

    RowOutput rows(out, format);
    CurveCache curves;
    int status = kExitSuccess;
    for (std::size_t i = 1; i < records.size(); ++i) {
      const CsvRecord& record = records[i];
      ScenarioInputs inputs;
      std::string error = read_scenario(record, fields, inputs);
      if (error.empty()) {
        try {
          rows.add_result(record.line, run_scenario(inputs, curves));
          continue;
        } catch (const ArithmeticFault& f) {
          error = fault_message(f.fault);
        }
      }
      rows.add_error(record.line, error);
      report_error(path + " row " + std::to_string(record.line) + ": " + error);
      status = kExitBadInput;
    }
    rows.finish();
    return status;
  }

  void add_options(CLI::App& app) { options.add_to(app); }
  std::string footer() const {
    return wrap(
               "The first line names the columns, in any order: the range "
               "options without the leading dashes. Leave out the columns you do "
               "not use:") +
           "  " + wrap(field_names(), "  ") +
           wrap(
               "An empty field takes the default: " + defaults_text() +
               "; the others are required as in range. Flags read yes/no, y/n, "
               "true/false or 1/0.") +
           wrap(
               "Each result row starts with 'row', the line of FILE its scenario "
               "is on. A refused scenario gets an error row (the message in "
               "'error') and a line on the error output; the other rows still "
               "run, and the exit status is then 2.");
  }
};

}  // namespace

Command add_batch_command(CLI::App& program) {
  return add_command<BatchCommand>(program, "batch",
                                   "One scenario per row of a CSV file");
}

}  // namespace looprange::batch
