// looprange-batch noise: the median man-made or galactic noise field.
#include <memory>
#include <vector>

#include "batch/command.h"
#include "batch/input/input_limits.h"
#include "batch/input/scenario_fields.h"
#include "batch/output/result_output.h"
#include "batch/output/scenario_notes.h"
#include "batch/text_helpers.h"
#include "model/noise.h"

namespace looprange::batch {
namespace {

struct NoiseCommand {
  std::string frequency;
  std::string environment;
  std::string bandwidth = "2700";
  OutputFormat format = OutputFormat::text;

  int run(TextOutput& out) const {
    const double freq =
        read_number_option("frequency", frequency, kFrequencyLimits);
    const NoiseEnvironment* env = find_noise_environment(environment);
    if (!env)
      throw InputError{
          "--environment: '" + environment +
          "' is not a noise environment; one of: " + noise_environment_names()};
    const double bw =
        read_number_option("bandwidth", bandwidth, kBandwidthLimits);

    const std::vector<OutputItem> items{
        {"freq", "Frequency", "Hz", freq},
        {"environment", "Environment", "", env->name},
        {"BW", "Bandwidth", "Hz", bw},
        {"Fam", "Noise figure", "dB", noise_figure_Fam(*env, freq)},
        {"E_noise", "Noise field in the bandwidth", "dBuV/m",
         noise_field(*env, freq, bw)},
        {"extrapolated", "Below the fitted range", "",
         freq < noise_fit_lowest_Hz},
    };
    write_single_result(out, format, items, noise_notes(freq));
    return kExitSuccess;
  }
};

}  // namespace

Command add_noise_command(CLI::App& program) {
  auto command = std::make_shared<NoiseCommand>();
  CLI::App* app = program.add_subcommand(
      "noise", "The median man-made or galactic noise field");
  app->add_option("--frequency", command->frequency, "Frequency, 9k to 30M Hz")
      ->required()
      ->type_name("HZ");
  app->add_option("--environment", command->environment,
                  "Noise environment (listed below)")
      ->required()
      ->type_name("NAME");
  app->add_option("--bandwidth", command->bandwidth,
                  "Bandwidth, 1 to 100M Hz; default 2700")
      ->type_name("HZ");
  add_format_option(*app, command->format);
  app->footer(
      wrap("Environments: " + noise_environment_names() + ".") +
      wrap("Median man-made and galactic noise, ITU-R P.372 straight-line "
           "fits:") +
      "  Fam = c - d log10(f/MHz) dB\n"
      "  E_noise = Fam + 20 log10(f/MHz) + 10 log10(BW/Hz) - 95.5 dBuV/m\n" +
      wrap("The fits are drawn from 0.3 MHz upwards and extrapolated below. "
           "Atmospheric noise, often dominant at LF and MF, is not "
           "included."));
  return {app, [command](TextOutput& out) { return command->run(out); }};
}

}  // namespace looprange::batch
