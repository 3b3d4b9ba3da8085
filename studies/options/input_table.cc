#include "studies/options/input_table.h"

#include <span>

#include "chart/chart_output.h"
#include "propagation/groundwave.h"
#include "propagation/noise.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {

namespace {

// The names of a table's entries, in its order.
template <typename Entry>
std::vector<std::string_view> names_of(std::span<const Entry> table) {
  std::vector<std::string_view> names;
  for (const Entry& entry : table) names.push_back(entry.name);
  return names;
}

}  // namespace

std::vector<std::string_view> ground_names() {
  return names_of(standard_grounds());
}

std::vector<std::string_view> noise_environment_names() {
  return names_of(noise_environments());
}

std::vector<std::string_view> noise_decile_names() {
  return names_of(noise_deciles());
}

std::vector<std::string_view> number_column_names() {
  std::vector<std::string_view> names;
  for (const ResultColumn& column : result_columns())
    if (is_number_column(column)) names.push_back(column.key);
  for (const ResultColumn& column : limit_columns())
    names.push_back(column.key);
  return names;
}

std::string_view number_column_meant(std::string_view input) {
  const ScenarioField* field = find_scenario_field(input);
  if (!field) return {};
  const ResultColumn* column = find_number_column(field->input->key);
  return column ? column->key : std::string_view();
}

std::vector<std::string_view> output_format_names() {
  std::vector<std::string_view> names;
  for (const auto& [name, format] : kOutputFormats) names.push_back(name);
  return names;
}

std::vector<std::string_view> limit_answer_names() {
  return {"field", "moment"};
}

std::vector<std::string_view> chart_format_names() {
  return {kChartFormats.begin(), kChartFormats.end()};
}

}  // namespace looprange::studies
