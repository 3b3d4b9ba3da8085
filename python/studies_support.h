// What the parts of the Python module's door into the studies tool share
// (studies*.cc): the P.372 folder's check, the path of grounds as the
// studies tool reads it, a row's values into the call's buffers and the
// runners of noise, groundwave and e1kw.
#ifndef LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_
#define LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "python/studies.h"
#include "studies/options/input_rules.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/value_text.h"
#include "studies/scenario/curve_cache.h"

namespace looprange::python {

// Throws ArgumentError naming p372_data when no folder is known: without
// one, the studies tool's message would name its option.
void require_folder(bool has_folder);

// Whether a folder is given, or the environment variable names one.
bool folder_known(const std::string& folder);

// The field curves of every call made on this thread, kept from one call
// to the next: a call on scalars over the ground and frequency of the call
// before finds its curve, solvers and E_1kW ready. What it holds never
// changes a result (a curve met again is the same curve).
studies::CurveCache& thread_curves();

// At the end of a call: what its runner kept in `curves` stays for the
// next call where it is a few curves (a call on scalars, a small array);
// a call over many grounds or frequencies leaves none, so that its memory
// is not held after it.
void release_call_curves(studies::CurveCache& curves);

// The path `text` gives, or ArgumentError naming path.
studies::GroundPath ground_path(std::string_view text);

// Writes a value of the studies tool's into row `row` of a column: a
// number, a flag, or the index of its texts; NaN or -1 for nothing.
void write_value(const studies::Value& value, std::size_t row,
                 ColumnOutput& out);

// The argument of a command's use of a table entry.
Argument argument_of(const studies::InputUse& use);

// Sets the scenario's input `field` from argument `given` of a call: a
// number, a flag (0 or 1) or a name (its index in the argument's names).
void set_scenario_input(studies::ScenarioInputs& in,
                        const studies::ScenarioField& field,
                        const Argument& given, double value);

// The runners of noise, groundwave and e1kw (make_runner()).
std::unique_ptr<Runner> make_noise_runner(const std::string& p372_data);
std::unique_ptr<Runner> make_groundwave_runner(
    std::size_t count, const std::optional<std::string>& path);
std::unique_ptr<Runner> make_e1kw_runner(
    const std::optional<std::string>& path);
// field's (studies_field.cc): its runner and the columns of its record.
std::unique_ptr<Runner> make_field_runner(
    const std::optional<std::string>& path);
std::span<const Column> field_columns();

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_STUDIES_SUPPORT_H_
