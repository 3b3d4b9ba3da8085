// The scenario runner of the Python module, on the studies tool's: the
// scenario's fields set from the arguments, run_scenario, the result's
// columns into the call's buffers.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/interference.h"
#include "propagation/ground.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/messages/errors.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/value_text.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"

namespace looprange::python {

using studies::InputNaming;

namespace {

void add_columns(std::vector<Column>& list,
                 std::span<const studies::ResultColumn> table) {
  for (const studies::ResultColumn& c : table) {
    ColumnType type = ColumnType::text;
    if (c.kind == studies::ColumnKind::number) type = ColumnType::number;
    if (c.kind == studies::ColumnKind::flag) type = ColumnType::flag;
    // The one column whose value is a list of texts.
    if (c.key == "notes") type = ColumnType::texts;
    list.push_back({c.key, type});
  }
}

// The studies tool's result columns of a function: range's, and for
// limit the answer's after them.
std::vector<const studies::ResultColumn*> result_table(Function function) {
  std::vector<const studies::ResultColumn*> table;
  for (const studies::ResultColumn& c : studies::result_columns())
    table.push_back(&c);
  if (function == Function::limit)
    for (const studies::ResultColumn& c : studies::limit_columns())
      table.push_back(&c);
  return table;
}

}  // namespace

std::span<const Column> range_columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> list;
    add_columns(list, studies::result_columns());
    return list;
  }();
  return columns;
}

std::span<const Column> limit_columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> list;
    add_columns(list, studies::result_columns());
    add_columns(list, studies::limit_columns());
    return list;
  }();
  return columns;
}

std::ptrdiff_t TextValues::id(std::span<const std::string_view> texts) {
  const auto same = [texts](const std::vector<std::string>& value) {
    if (value.size() != texts.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (value[i] != texts[i]) return false;
    return true;
  };
  if (last_ >= 0 && same(values_[last_])) return last_;
  std::string key;
  for (std::string_view text : texts) key.append(text).push_back('\n');
  const auto [at, added] =
      index_.try_emplace(key, static_cast<std::ptrdiff_t>(values_.size()));
  if (added) values_.emplace_back(texts.begin(), texts.end());
  last_ = at->second;
  return last_;
}

namespace {

// The scenario's field of each argument of a function (nullptr for the
// folder of the P.372 files), looked up once rather than by name a row.
std::vector<const studies::ScenarioField*> scenario_fields_of(
    Function function) {
  std::vector<const studies::ScenarioField*> fields;
  for (const Argument& argument : arguments(function))
    fields.push_back(studies::find_scenario_field(argument.entry->name));
  return fields;
}

}  // namespace

// What a runner of a function reads of the tables, found once: a scalar
// call builds a runner.
struct RunnerTables {
  explicit RunnerTables(Function function)
      : fields(scenario_fields_of(function)), table(result_table(function)) {}
  std::vector<const studies::ScenarioField*> fields;
  std::vector<const studies::ResultColumn*> table;
};

const RunnerTables& runner_tables(Function function) {
  static const RunnerTables range(Function::interference_range);
  static const RunnerTables limit(Function::limit);
  return function == Function::limit ? limit : range;
}

struct RangeRunner::State {
  State(const std::string& folder, Function function)
      : function(function),
        fields(runner_tables(function).fields),
        has_folder(folder_known(folder)),
        places(folder),
        table(runner_tables(function).table) {}
  Function function;
  const std::vector<const studies::ScenarioField*>& fields;
  bool has_folder;
  studies::ScenarioInputs inputs;
  std::shared_ptr<const studies::GroundPath> path;
  studies::CurveCache curves;
  studies::PlaceNoiseSource places;
  const std::vector<const studies::ResultColumn*>& table;
};

RangeRunner::RangeRunner(std::string p372_data, Function function)
    : state_(std::make_unique<State>(p372_data, function)) {}

RangeRunner::~RangeRunner() = default;

void RangeRunner::set_path(std::string_view text) {
  state_->path = std::make_shared<const studies::GroundPath>(ground_path(text));
}

void RangeRunner::clear() {
  state_->inputs = {};
  state_->inputs.path = state_->path;
}

void RangeRunner::set(std::size_t argument, double value) {
  const Argument& given = arguments(state_->function)[argument];
  const studies::ScenarioField& field = *state_->fields[argument];
  studies::ScenarioInputs& in = state_->inputs;
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, studies::NumberMember>) {
          in.*member = value;
        } else if constexpr (std::is_same_v<Member,
                                            bool studies::ScenarioInputs::*>) {
          in.*member = value != 0;
        } else if constexpr (std::is_same_v<Member, studies::PathMember>) {
          // The path is the same for every scenario (set_path()).
        } else {
          const std::string_view name =
              given.names[static_cast<std::size_t>(value)];
          if constexpr (std::is_same_v<Member, const Ground *
                                                   studies::ScenarioInputs::*>)
            in.*member = find_ground(name);
          else if constexpr (std::is_same_v<Member,
                                            const studies::NoiseDecile *
                                                studies::ScenarioInputs::*>)
            in.*member = studies::find_noise_decile(name);
          else
            in.*member = find_noise_environment(name);
        }
      },
      field.member);
}

std::string RangeRunner::check() const {
  return studies::check_scenario(state_->inputs, InputNaming::argument)
      .reason();
}

void RangeRunner::run(std::size_t row, std::span<ColumnOutput> columns) {
  if (state_->inputs.latitude) require_folder(state_->has_folder);
  studies::ScenarioResult result;
  try {
    result =
        studies::run_scenario(state_->inputs, state_->curves, &state_->places);
  } catch (const studies::CommandError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  } catch (const P372DataError& e) {
    throw ArgumentError{"p372_data: " + studies::p372_message(e)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  const std::vector<const studies::ResultColumn*>& table = state_->table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const studies::Value value = table[i]->value_of(result);
    ColumnOutput& out = columns[i];
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, double>) {
            out.numbers[row] = v;
          } else if constexpr (std::is_same_v<V, long>) {
            out.numbers[row] = static_cast<double>(v);
          } else if constexpr (std::is_same_v<V, bool>) {
            out.flags[row] = v;
          } else if constexpr (std::is_same_v<V, std::string_view>) {
            out.ids[row] = out.texts.id({&v, 1});
          } else if constexpr (std::is_same_v<V, studies::Named>) {
            // The code, as JSON writes it.
            out.ids[row] = out.texts.id({&v.code, 1});
          } else if constexpr (std::is_same_v<V, studies::TextList>) {
            out.ids[row] = out.texts.id(v);
          } else {
            // Nothing, or a quantity without a number ("> 10000 km"): null
            // in JSON. A kind of value not named here fails to compile.
            static_assert(std::is_same_v<V, std::monostate> ||
                          std::is_same_v<V, studies::NoNumber>);
            if (out.numbers) out.numbers[row] = std::nan("");
            if (out.ids) out.ids[row] = -1;
          }
        },
        value);
  }
}

}  // namespace looprange::python
