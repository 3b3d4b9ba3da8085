// The runners of the Python module: the scenario runner of interference_range
// and limit, on the studies tool's (the scenario's fields set from the
// arguments, run_scenario, the result's columns into the call's buffers),
// and which function has which.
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
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/value_text.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario.h"

namespace looprange::python {

using studies::InputNaming;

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

// The scenario runner of interference_range and limit: the scenario's
// fields set from the arguments, run_scenario, the result's columns.
class RangeRunner : public Runner {
 public:
  RangeRunner(const std::string& folder, Function function)
      : function_(function),
        fields_(runner_tables(function).fields),
        has_folder_(folder_known(folder)),
        places_(folder),
        table_(runner_tables(function).table) {}
  // On the thread that made it, whose curves it used.
  ~RangeRunner() override { release_call_curves(curves_); }
  RangeRunner(const RangeRunner&) = delete;
  RangeRunner& operator=(const RangeRunner&) = delete;

  // The path of grounds of every scenario; none until it is set.
  void set_path(std::string_view text) {
    path_ = std::make_shared<const studies::GroundPath>(ground_path(text));
  }
  void clear() override;
  void set(std::size_t argument, double value) override;
  std::string check() const override;
  // The field limit a moment or coil gives is checked against its range:
  // a rule on the values, of each element.
  bool checks_values() const override { return inputs_.moment || inputs_.coil; }
  void run(std::size_t row, std::span<ColumnOutput> columns) override;

 private:
  Function function_;
  const std::vector<const studies::ScenarioField*>& fields_;
  bool has_folder_;
  studies::ScenarioInputs inputs_;
  std::shared_ptr<const studies::GroundPath> path_;
  studies::CurveCache& curves_ = thread_curves();
  studies::PlaceNoiseSource places_;
  const std::vector<const studies::ResultColumn*>& table_;
  // limit's coil winding, whose current answers too; turns 0 when not given.
  studies::CoilWinding winding_;
};

void RangeRunner::clear() {
  inputs_ = {};
  inputs_.path = path_;
  winding_ = {};
}

}  // namespace

void set_scenario_input(studies::ScenarioInputs& in,
                        const studies::ScenarioField& field,
                        const Argument& given, double value) {
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, studies::NumberMember>) {
          in.*member = value;
        } else if constexpr (std::is_same_v<Member,
                                            bool studies::ScenarioInputs::*>) {
          in.*member = value != 0;
        } else if constexpr (std::is_same_v<Member, studies::CoilMember>) {
          // A factor of the coil: the argument's part of it.
          if (!(in.*member)) (in.*member).emplace();
          studies::LoopCoil& coil = *(in.*member);
          double studies::LoopCoil::*const factors[]{
              &studies::LoopCoil::turns, &studies::LoopCoil::current_A,
              &studies::LoopCoil::area_m2};
          coil.*factors[given.part] = value;
        } else if constexpr (std::is_same_v<Member, studies::PathMember>) {
          // The path is the same for every element: the runner sets it.
        } else if constexpr (std::is_same_v<Member,
                                            studies::LibraryNameMember>) {
          // The names are the library's own, which lives as long.
          in.*member = given.names[static_cast<std::size_t>(value)];
        } else {
          using Named = std::remove_cvref_t<decltype(*(in.*member))>;
          in.*member = studies::find_named<Named>(
              given.names[static_cast<std::size_t>(value)]);
        }
      },
      field.member);
}

namespace {

void RangeRunner::set(std::size_t argument, double value) {
  const Argument& given = arguments(function_)[argument];
  if (given.entry == &studies::kCoilWinding) {
    (given.part == 0 ? winding_.turns : winding_.area_m2) = value;
    return;
  }
  set_scenario_input(inputs_, *fields_[argument], given, value);
}

std::string RangeRunner::check() const {
  return studies::resolve(inputs_, InputNaming::argument).reason();
}

void RangeRunner::run(std::size_t row, std::span<ColumnOutput> columns) {
  if (inputs_.latitude) require_folder(has_folder_);
  // The rules were checked where they can differ (check()); the presets of
  // this element, which check() saw allowed, are applied again.
  const studies::Checked<studies::Scenario> scenario =
      studies::resolve_checked(inputs_, InputNaming::argument);
  if (!scenario) throw ArgumentError{scenario.reason()};
  studies::ScenarioResult result;
  try {
    result = studies::run_scenario(*scenario, curves_, &places_);
  } catch (const studies::CommandError& e) {
    throw ArgumentError{"p372_data: " + e.message};
  } catch (const P372DataError& e) {
    throw ArgumentError{"p372_data: " + studies::p372_message(e)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const studies::Value value = table_[i]->value_of(result);
    write_value(value, row, columns[i]);
  }
  if (function_ != Function::limit) return;
  // The answer as the moment, and as the winding's current where given.
  std::size_t next = table_.size();
  for (const studies::ResultColumn& c : studies::moment_answer_columns())
    write_value(c.value_of(result), row, columns[next++]);
  const std::vector<studies::Value> currents =
      winding_.turns > 0 ? studies::current_answer(result, winding_)
                         : std::vector<studies::Value>(2);
  for (const studies::Value& current : currents)
    write_value(current, row, columns[next++]);
}

}  // namespace

std::unique_ptr<Runner> make_runner(Function function, std::size_t count,
                                    std::string p372_data,
                                    const std::optional<std::string>& path) {
  if (function == Function::noise) return make_noise_runner(p372_data);
  if (function == Function::groundwave)
    return make_groundwave_runner(count, path);
  if (function == Function::e1kw) return make_e1kw_runner(path);
  if (function == Function::field) return make_field_runner(path);
  auto runner = std::make_unique<RangeRunner>(p372_data, function);
  if (path) runner->set_path(*path);
  return runner;
}

bool runs_side_by_side(Function function) {
  return function == Function::interference_range ||
         function == Function::limit || function == Function::field;
}

}  // namespace looprange::python
