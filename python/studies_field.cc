// The runner of the Python module's field: an element's arguments made the
// scenario of looprange-batch field and its distance, its row written from
// field's columns.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/real.h"
#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/messages/errors.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/curve_cache.h"
#include "studies/study/field_study.h"

namespace looprange::python {
namespace {

// A column that is not a number is declared as text, so its values go through ids. The order is
// the table's, which run() relies on when it pairs values with columns by index.
std::vector<Column> record_of_field() {
  std::vector<Column> list;
  for (const studies::Column& c : studies::field_columns())
    list.push_back({c.key, c.kind == studies::ColumnKind::number
                               ? ColumnType::number
                               : ColumnType::text});
  return list;
}

// Per element, the calls go clear(), set() for each argument given, check(), then run(). The path
// and the curves last across elements, while the scenario inputs start afresh.
class FieldRunner : public Runner {
 public:
  explicit FieldRunner(const std::optional<std::string>& path) {
    // fields_[i] describes arguments(Function::field)[i], so set() can use one index for both.
    for (const Argument& argument : arguments(Function::field))
      fields_.push_back(studies::find_scenario_field(argument.entry->name));
    // Read once for the call and shared by all its elements; a refused path throws ArgumentError
    // from the constructor.
    if (path)
      path_ = std::make_shared<const studies::GroundPath>(ground_path(*path));
  }
  // On the thread that made it, whose curves it used.
  ~FieldRunner() override { release_call_curves(curves_); }
  // A copy would refer to the same curves and release them a second time on destruction.
  FieldRunner(const FieldRunner&) = delete;
  FieldRunner& operator=(const FieldRunner&) = delete;

  // Resetting the inputs also drops the path, so it is put back for each element.
  void clear() override {
    inputs_ = {};
    inputs_.path = path_;
  }

  void set(std::size_t argument, double value) override {
    // Looked up once, as the position is the same for every runner.
    static const std::size_t kAt = index_of(Function::field, "at");
    // The distance is no part of the scenario: it is kept aside and handed to study.row() in
    // run().
    if (argument == kAt) {
      at_m_ = value;
      return;
    }
    set_scenario_input(inputs_, *fields_[argument],
                       arguments(Function::field)[argument], value);
  }

  // Resolves the scenario only for its reason, which is empty when the inputs are accepted; the
  // result itself is discarded and run() resolves again.
  std::string check() const override {
    return studies::resolve_field_scenario(inputs_,
                                           studies::InputNaming::argument)
        .reason();
  }

  // Call it only after check() has returned empty, because the resolved scenario is dereferenced
  // without a test. The study borrows curves_, so elements that follow can reuse what earlier ones
  // computed.
  void run(std::size_t row, std::span<ColumnOutput> columns) override {
    try {
      const studies::Scenario scenario = *studies::resolve_field_scenario(
          inputs_, studies::InputNaming::argument);
      const studies::FieldStudy study(scenario, curves_);
      const std::vector<studies::Value> values = studies::field_values(
          study.row(at_m_), study.result().rec.groundwave);
      // values[i] goes to columns[i], so field_values() and field_columns() must agree in order
      // and `columns` must be at least as long as the values.
      for (std::size_t i = 0; i < values.size(); ++i)
        write_value(values[i], row, columns[i]);
    } catch (const ArithmeticFault& f) {
      throw ModelFault{studies::fault_message(f.fault)};
    }
  }

 private:
  std::vector<const studies::ScenarioField*> fields_;
  std::shared_ptr<const studies::GroundPath> path_;
  studies::ScenarioInputs inputs_;
  // A reference to the curves of the constructing thread, bound when the runner is made; the
  // runner therefore has to be used and destroyed on that thread.
  studies::CurveCache& curves_ = thread_curves();
  double at_m_ = 0;
};

}  // namespace

// Converted from the studies tool's table on first use, then shared by all callers;
// record_columns() returns this for field.
std::span<const Column> field_columns() {
  static const std::vector<Column> columns = record_of_field();
  return columns;
}

std::unique_ptr<Runner> make_field_runner(
    const std::optional<std::string>& path) {
  return std::make_unique<FieldRunner>(path);
}

}  // namespace looprange::python
