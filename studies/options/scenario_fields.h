// The inputs of a scenario, in the order of its options (range, sweep) and
// of a scenario file's columns (batch), with where ScenarioInputs keeps
// each; the rules that make them a scenario; and the scenario read from a
// command's options. A field's entry in the input table says everything else
// about it, so the command line, scenario files and sweeps read values alike.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FIELDS_H_
#define LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FIELDS_H_

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/input_options.h"
#include "studies/options/input_rules.h"
#include "studies/options/scenario_inputs.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

using NumberMember = std::optional<double> ScenarioInputs::*;
using PathMember = std::shared_ptr<const GroundPath> ScenarioInputs::*;
// A name of the library (a limit mask, a victim), as its rows spell it.
using LibraryNameMember = std::string_view ScenarioInputs::*;
using CoilMember = std::optional<LoopCoil> ScenarioInputs::*;
using ScenarioMember = std::variant<NumberMember, bool ScenarioInputs::*,
                                    const Ground * ScenarioInputs::*,
                                    const NoiseEnvironment * ScenarioInputs::*,
                                    const NoiseDecile * ScenarioInputs::*,
                                    PathMember, LibraryNameMember, CoilMember>;

struct ScenarioField {
  const InputDescriptor* input;
  Need need;  // optional, or required_later
  ScenarioMember member;
};

// All fields, in order.
std::span<const ScenarioField> scenario_fields();

// The fields as a command takes them, in the same order: all of them
// (sweep, batch), all but the separation (range), the separation in place
// of the field limit and required on the command line (limit).
std::span<const InputUse> scenario_uses();
std::span<const InputUse> range_uses();
std::span<const InputUse> limit_uses();
// Those of spectrum: all but the victim, which it takes several of.
std::span<const InputUse> spectrum_uses();

// The field of this name or output key ("frequency" or "freq"); nullptr
// when there is none. Names are matched exactly.
const ScenarioField* find_scenario_field(std::string_view name);

// The fields a sweep may vary, those of numbers, whole numbers and names:
// "frequency, ...", each also by its key.
std::vector<std::string_view> swept_field_names();
std::string_view swept_field_meant(std::string_view name);
inline constexpr NameList kSweptFields{"input a sweep can vary",
                                       swept_field_names, swept_field_meant};

// "frequency, field-limit, ...": every field, for a scenario file's help.
std::string field_names();

// The field's value in a scenario, as the output shows an input: a number
// in the input's unit (its default where it has one and is not given), a
// flag, the name of a ground or an environment, a path as path_text()
// writes it, or nothing where it is not given.
Value field_value(const ScenarioInputs& in, const ScenarioField& field);

// Sets the field from its text, or says why the text is refused; `mark`
// is the decimal mark a number may have. A field limit in dBuV/m is an
// E-field limit (--e-field-limit).
Checked<> set_field(ScenarioInputs& in, const ScenarioField& field,
                    std::string_view text,
                    DecimalMark mark = DecimalMark::point);

// The coil "N,I,A" (turns, current in A, area in m2): three numbers, each
// positive and finite, with SI prefixes and a decimal point (the commas
// part them); or why the text is refused, not naming the input.
Checked<LoopCoil> read_coil(std::string_view text);

// Why factor `part` (0 the turns, 1 the current, 2 the area) of a coil
// refuses `value`, or empty: it must be positive and finite; of a factor
// named `name` ("the turns").
std::string coil_factor_refusal(int part, double value);
std::string factor_refusal(std::string_view name, double value);
// Of a coil's winding: 0 the turns, 1 the area.
std::string winding_factor_refusal(int part, double value);

// The loop's moment given, as itself or as the coil that makes it, N I A;
// one of them must be given.
double moment_given(const ScenarioInputs& in);

// limit's --coil-winding "N,A" (turns, area in m2), read as read_coil()
// reads a coil.
Checked<CoilWinding> read_coil_winding(std::string_view text);

// Refused: a ground's constants that make no ground, a vacuum or a ground
// near one (vacuum_reason()). The message names the options; named() turns
// them into columns.
Checked<> check_ground_constants(double sigma, double epsilon);

// The first problem that keeps the inputs from being a scenario: a
// required one missing, a choice not made exactly once (the ground-wave
// field, the threshold), a path that ends short of 1 km, where E_1kW is
// taken, a place and time given in part or without a noise environment, or
// galactic noise as a place's man-made noise, a wanted field without its
// protection ratio (or the reverse) or with a service level, an I/N or a
// noise decile where the noise is not computed; the message names the
// option or column.
Checked<> check_scenario(const ScenarioInputs& in, InputNaming naming);

// The inputs a command's options give (range, limit, sweep), which must
// take scenario_uses(), range_uses() or limit_uses(); throws an input_error()
// naming the option of a refused value. Whether they make a scenario is
// check_scenario()'s to say.
ScenarioInputs read_scenario_options(const InputOptions& options);

// The choices that join the options, and the ground and environment names,
// for a command's help; of the field limit, with `field_limit` (not for
// limit, which finds it).
std::string scenario_help(bool field_limit = true);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FIELDS_H_
