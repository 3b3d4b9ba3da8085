/*
 * Computes the field of one loop at the distances asked for and writes a row for each. The options
 * become a scenario, a FieldStudy is built on it, and its rows go through a RecordWriter.
 * Everything that can be refused in the options is read before the first output.
 */
#include "studies/commands/field_command.h"

#include <memory>
#include <string>
#include <vector>

#include "propagation/convention_texts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/study/field_study.h"

namespace looprange::studies {
std::span<const InputUse> field_uses() {
  // Built once from the shared scenario inputs, with the two ways of giving distances added at the
  // end; static because callers get only a span into it.
  static const std::vector<InputUse> uses = [] {
    std::vector<InputUse> list(field_scenario_uses().begin(),
                               field_scenario_uses().end());
    list.push_back({&kFieldAt});
    list.push_back({&kFieldAtSpan});
    return list;
  }();
  return uses;
}

int run_field_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const Scenario scenario =
      resolve_field_scenario(read_scenario_options(options),
                             InputNaming::option)
          .or_throw();
  const std::vector<double> distances = read_field_distances(options);
  // Declared before the study that is given it, and so destroyed after it.
  CurveCache curves;
  const FieldStudy study(scenario, curves);
  std::vector<std::string> notes;
  // Without a field curve the rows still hold the slope model, and a note tells why the other is
  // missing: with a ground wave in the result the ground itself is not known, without one the
  // receiver is airborne.
  if (!study.on_curve())
    notes.emplace_back(
        study.result().rec.groundwave
            ? "No E_curve: the field curve needs the ground, not only E_1kW."
            : "No E_curve: an airborne receiver has no ground-wave curve.");
  const std::unique_ptr<RecordWriter> rows =
      make_record_writer(out, output, RecordCount::rows);
  // The writer needs this order: columns, then rows, then the notes with end().
  rows->begin(field_columns());
  for (double d : distances)
    rows->row(field_values(study.row(d), study.result().rec.groundwave));
  rows->end(notes);
  return kExitSuccess;
}

std::string field_footer() {
  return wrap(
             "The loop's field at distances: over the slope model, the "
             "piecewise law whose crossings the range model solves (1/d^3 "
             "inside one radian wavelength, 1/d^2 to 2.354, 20 dB/decade to "
             "d_transition, 40 dB/decade beyond at ground level), and over "
             "the field curve of the ground or path, the curve of 1 kW "
             "shifted by the loop's ERP, with the slope model's near field "
             "inside 2.354 radian wavelengths. --at gives one distance, "
             "--at-span FROM:TO:COUNT[:lin|log] COUNT of them, at most "
             "100000; --distance is the measuring distance of the limit.") +
         wrap(std::string(kE1kWDefinition)) + wrap(std::string(kPathSyntax)) +
         wrap("Grounds: " + listed_names(kGroundNames) + ".", "  ");
}

}  // namespace looprange::studies
