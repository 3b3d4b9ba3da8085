#include "studies/options/scenario_file.h"

#include <algorithm>
#include <unordered_set>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {
namespace {

// The keys every row of the output has besides the result columns.
constexpr std::string_view kRowKeys[] = {"row", "error"};

bool is_output_key(std::string_view name) {
  static const std::unordered_set<std::string_view> keys = [] {
    std::unordered_set<std::string_view> set(std::begin(kRowKeys),
                                             std::end(kRowKeys));
    for (const ResultColumn& column : result_columns()) set.insert(column.key);
    return set;
  }();
  return keys.contains(name);
}

// The input a column name is a slip for.
std::optional<std::string_view> input_meant(std::string_view name) {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const ScenarioField& field : scenario_fields())
      list.push_back(field.input->name);
    return list;
  }();
  static const NearMiss meant(names);
  return meant(name);
}

}  // namespace

Checked<ScenarioColumns> read_columns(const CsvRecord& header) {
  if (!header.error.empty()) return Refusal{header.error};
  ScenarioColumns columns;
  // A set, not a list: a header may have many thousands of columns.
  std::unordered_set<std::string_view> seen;
  seen.reserve(header.fields.size());
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view name = trim(header.fields[i]);
    if (name.empty())
      return Refusal{"column " + std::to_string(i + 1) + " has no name"};
    // Text in UTF-16 without its byte order mark, read as bytes.
    if (name.find('\0') != std::string_view::npos)
      return Refusal{"the name of column " + std::to_string(i + 1) +
                     " holds a NUL byte, as UTF-16 text would: save the file "
                     "as UTF-8 (\"CSV UTF-8\" in a spreadsheet)"};
    if (!seen.insert(name).second)
      return Refusal{"the column " + in_quotes(name) + " appears twice"};
    const ScenarioField* field = find_scenario_field(name);
    // By its name and by its key, an input is still one column.
    for (std::size_t j = 0; field && j < columns.fields.size(); ++j)
      if (columns.fields[j] == field)
        return Refusal{"the columns " + in_quotes(trim(header.fields[j])) +
                       " and " + in_quotes(name) + " are both " +
                       std::string(field->input->name)};
    if (!field) {
      if (const auto meant = input_meant(name))
        return Refusal{in_quotes(name) +
                       " is not a scenario input; did you mean " +
                       in_quotes(*meant) + "?"};
      if (is_output_key(name))
        return Refusal{"the column " + in_quotes(name) +
                       " would be carried to the output beside the result "
                       "of that name: rename it"};
      columns.carried.emplace_back(name);
    }
    columns.fields.push_back(field);
  }
  return columns;
}

std::string read_scenario(const CsvRecord& record,
                          const ScenarioColumns& columns,
                          ScenarioInputs& inputs,
                          std::vector<std::string_view>& carried) {
  carried.clear();
  if (!record.error.empty()) return record.error;
  if (record.fields.size() != columns.fields.size())
    return "has " + std::to_string(record.fields.size()) +
           " fields where the header has " +
           std::to_string(columns.fields.size());
  std::string problems;
  for (std::size_t i = 0; i < columns.fields.size(); ++i) {
    const ScenarioField* field = columns.fields[i];
    if (!field) {
      carried.push_back(record.fields[i]);
      continue;
    }
    const std::string_view text = trim(record.fields[i]);
    if (text.empty()) continue;  // the field's default
    const Checked<> set = set_field(inputs, *field, text);
    if (set) continue;
    if (!problems.empty()) problems += "; ";
    problems +=
        refusal_message(*field->input, InputNaming::column, set.reason());
  }
  // Whether the inputs make a scenario means little while some are refused.
  if (!problems.empty()) return problems;
  return check_scenario(inputs, InputNaming::column).reason();
}

}  // namespace looprange::studies
