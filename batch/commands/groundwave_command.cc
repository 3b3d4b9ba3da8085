// looprange-batch groundwave: the ground-wave field of 1 kW over a smooth
// earth.
#include <memory>
#include <vector>

#include "batch/command.h"
#include "batch/input/input_limits.h"
#include "batch/input/scenario_fields.h"
#include "batch/output/result_output.h"
#include "batch/output/scenario_notes.h"
#include "batch/output/value_text.h"
#include "batch/text_helpers.h"
#include "model/groundwave.h"

namespace looprange::batch {
namespace {

struct GroundwaveCommand {
  std::string frequency;
  std::string ground_name;
  std::string sigma;
  std::string epsilon;
  std::string distance = "1000";
  CLI::Option* ground_option = nullptr;
  CLI::Option* sigma_option = nullptr;
  CLI::Option* epsilon_option = nullptr;
  OutputFormat format = OutputFormat::text;

  // The ground: a standard one, or given by its constants.
  const Ground* read_ground(Ground& custom) const {
    const bool constants = sigma_option->count() + epsilon_option->count() > 0;
    if (ground_option->count() > 0) {
      if (constants)
        throw InputError{
            "--ground: give either --ground or --sigma and "
            "--epsilon, not both"};
      const Ground* ground = find_ground(ground_name);
      if (!ground)
        throw InputError{
            "--ground: '" + ground_name +
            "' is not a standard ground; one of: " + ground_names()};
      return ground;
    }
    if (!constants)
      throw InputError{
          "--ground: the ground is required: give --ground, or "
          "--sigma and --epsilon"};
    if (sigma_option->count() == 0)
      throw InputError{"--sigma: required with --epsilon"};
    if (epsilon_option->count() == 0)
      throw InputError{"--epsilon: required with --sigma"};
    custom.sigma = read_number_option("sigma", sigma, kConductivityLimits);
    custom.epsilon_r =
        read_number_option("epsilon", epsilon, kPermittivityLimits);
    return &custom;
  }

  int run(TextOutput& out) const {
    const double freq =
        read_number_option("frequency", frequency, kFrequencyLimits);
    Ground custom{};
    const Ground* ground = read_ground(custom);
    const double d =
        read_number_option("distance", distance, kGroundwaveDistanceLimits);
    // Within 10 km the flat formula always gives a value.
    const double field =
        groundwave_field({freq, ground->sigma, ground->epsilon_r}, d)
            .E_dBuV_m.value();

    const Value name = ground == &custom ? Value() : Value(ground->name);
    const std::vector<OutputItem> items{
        {"freq", "Frequency", "Hz", freq},
        {"ground", "Ground", "", name},
        {"sigma", "Conductivity", "S/m", ground->sigma},
        {"epsilon", "Relative permittivity", "", ground->epsilon_r},
        {"distance", "Distance", "m", d},
        {"E", "Ground-wave field of 1 kW", "dBuV/m", field},
        {"flat_earth_limit", "Flat-earth limit", "m", switch_distance_m(freq)},
    };
    write_single_result(out, format, items, groundwave_notes(freq));
    return kExitSuccess;
  }
};

}  // namespace

Command add_groundwave_command(CLI::App& program) {
  auto command = std::make_shared<GroundwaveCommand>();
  CLI::App* app = program.add_subcommand(
      "groundwave", "The ground-wave field of 1 kW over a smooth earth");
  app->add_option("--frequency", command->frequency, "Frequency, 9k to 30M Hz")
      ->required()
      ->type_name("HZ");
  command->ground_option = app->add_option("--ground", command->ground_name,
                                           "A standard ground (listed below)")
                               ->type_name("NAME");
  command->sigma_option =
      app->add_option("--sigma", command->sigma,
                      "Or ground of this conductivity (10m = 0.01)")
          ->type_name("S/M");
  command->epsilon_option =
      app->add_option("--epsilon", command->epsilon,
                      "And relative permittivity, 1 to 1000")
          ->type_name("NUMBER");
  app->add_option("--distance", command->distance,
                  "Distance, 1 to 10k m; default 1000")
      ->type_name("M");
  add_format_option(*app, command->format);
  std::string footer = wrap(
      "Convention: 1 kW radiated by a short vertical monopole at ground "
      "level (gain 4.77 dBi: 299.854 mV/m at 1 km over perfect ground), "
      "received at ground level, over a smooth homogeneous earth. Method: "
      "flat earth with a curvature correction below 80/f(MHz)^(1/3) km, the "
      "residue series beyond; no sky wave.");
  footer += "Grounds:\n";
  for (const Ground& g : standard_grounds()) {
    std::string line = "  ";
    line.append(g.name).append(g.name.size() < 22 ? 22 - g.name.size() : 1,
                               ' ');
    line.append(g.description).append(": ").append(shortest_text(g.sigma));
    line.append(" S/m, epsilon ")
        .append(shortest_text(g.epsilon_r))
        .append("\n");
    footer += line;
  }
  app->footer(footer);
  return {app, [command](TextOutput& out) { return command->run(out); }};
}

}  // namespace looprange::batch
