/*
 * Offers the scenario fields as command-line options and reads them back as inputs. add_to() must
 * run first: it registers one option per field and keeps its pointer at the field's index. After
 * parsing, read() passes the text of each option given through set_field(), so the rules for
 * values stay in one place.
 */
#include "batch/input/scenario_options.h"

#include "batch/command.h"
#include "batch/text_helpers.h"

namespace looprange::batch {

void ScenarioOptions::add_to(CLI::App& command) {
  const auto fields = scenario_fields();
  static_assert(kCount == 13, "one option per scenario field");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ScenarioField& field = fields[i];
    const std::string name = "--" + std::string(field.name);
    const std::string help(field.help);
    if (field.kind == FieldKind::flag) {
      // CLI11 keeps a reference to this element and writes to it while parsing, so the object must
      // neither move nor be destroyed before then.
      options_[i] = command.add_flag(name, flags_[i], help);
    } else {
      options_[i] = command.add_option(name, texts_[i], help)
                        ->type_name(std::string(field.value_name));
    }
  }
}

// An unknown name counts as not given.
bool ScenarioOptions::given(std::string_view field) const {
  const auto fields = scenario_fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == field) return options_[i]->count() > 0;
  return false;
}

ScenarioInputs ScenarioOptions::read() const {
  ScenarioInputs inputs;
  const auto fields = scenario_fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // An option left out is skipped, not read as empty text, so its input keeps the default from
    // ScenarioInputs.
    if (options_[i]->count() == 0) continue;
    const ScenarioField& field = fields[i];
    // A flag is turned back into a word so that it takes the same path as text; CLI11 also accepts
    // --airborne=false, which arrives here as "no".
    const std::string_view text =
        field.kind == FieldKind::flag
            ? std::string_view(flags_[i] ? "yes" : "no")
            : std::string_view(texts_[i]);
    const std::string error = set_field(inputs, field, text);
    if (!error.empty())
      throw InputError{"--" + std::string(field.name) + ": " + error};
  }
  return inputs;
}

std::string scenario_help() {
  return wrap(
             "Levels are in dB: --field-limit in dBuA/m (H_dBuA), --E1kW "
             "(E_1kW), --service-level (Max_E_int) and --noise (E_noise) in "
             "dBuV/m.") +
         wrap(
             "At ground level give one of --E1kW, --ground, or --sigma with "
             "--epsilon; airborne, none. Give one threshold: "
             "--service-level, --noise or --noise-environment.") +
         wrap("Grounds: " + ground_names() + ".", "  ") +
         wrap("Noise environments: " + noise_environment_names() + ".", "  ");
}

}  // namespace looprange::batch
