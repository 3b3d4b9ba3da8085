// looprange-batch groundwave: the ground-wave field of 1 kW over a smooth
// earth.
#include <vector>

#include "batch/command.h"
#include "batch/input/input_options.h"
#include "batch/input/input_table.h"
#include "batch/output/result_output.h"
#include "batch/output/scenario_notes.h"
#include "batch/output/value_text.h"
#include "batch/text_helpers.h"
#include "model/groundwave.h"

namespace looprange::batch {
namespace {

struct GroundwaveCommand {
  InputOptions options{{
      {&kFrequency, Need::required},
      {&kGround},
      {&kSigma},
      {&kEpsilon},
      {&kGroundwaveDistance},
  }};
  OutputFormat format = OutputFormat::text;

  // The ground: a standard one, or given by its constants.
  Ground read_ground() const {
    if (options.given(kGround)) return *find_ground(options.name(kGround));
    return {"", "", options.number(kSigma), options.number(kEpsilon)};
  }

  int run(TextOutput& out) const {
    const double freq = options.number(kFrequency);
    options.check({&kGroundChoice, 1});
    const Ground ground = read_ground();
    const double d = options.number(kGroundwaveDistance);
    // Within 10 km the flat formula always gives a value.
    const double field =
        groundwave_field({freq, ground.sigma, ground.epsilon_r}, d)
            .E_dBuV_m.value();

    const Value name = ground.name.empty() ? Value() : Value(ground.name);
    const std::vector<OutputItem> items{
        {"freq", "Frequency", "Hz", freq},
        {"ground", "Ground", "", name},
        {"sigma", "Conductivity", "S/m", ground.sigma},
        {"epsilon", "Relative permittivity", "", ground.epsilon_r},
        {"distance", "Distance", "m", d},
        {"E", "Ground-wave field of 1 kW", "dBuV/m", field},
        {"flat_earth_limit", "Flat-earth limit", "m", switch_distance_m(freq)},
    };
    write_single_result(out, format, items, groundwave_notes(freq));
    return kExitSuccess;
  }

  void add_options(CLI::App& app) { options.add_to(app); }
  std::string footer() const {
    std::string footer = wrap(
        "Convention: 1 kW radiated by a short vertical monopole at ground "
        "level (gain 4.77 dBi: 299.854 mV/m at 1 km over perfect ground), "
        "received at ground level, over a smooth homogeneous earth. Method: "
        "flat earth with a curvature correction below 80/f(MHz)^(1/3) km, the "
        "residue series beyond; no sky wave.");
    footer += wrap(choice_help(kGroundChoice));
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
    return footer;
  }
};

}  // namespace

Command add_groundwave_command(CLI::App& program) {
  return add_command<GroundwaveCommand>(
      program, "groundwave",
      "The ground-wave field of 1 kW over a smooth earth");
}

}  // namespace looprange::batch
