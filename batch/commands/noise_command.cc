// looprange-batch noise: the median man-made or galactic noise field.
#include <vector>

#include "batch/command.h"
#include "batch/input/input_options.h"
#include "batch/input/input_table.h"
#include "batch/output/result_output.h"
#include "batch/output/scenario_notes.h"
#include "batch/text_helpers.h"
#include "model/noise.h"

namespace looprange::batch {
namespace {

struct NoiseCommand {
  InputOptions options{{
      {&kFrequency, Need::required},
      {&kEnvironment, Need::required},
      {&kBandwidth, Need::optional, noise_reference_bandwidth_Hz},
  }};
  OutputFormat format = OutputFormat::text;

  int run(TextOutput& out) const {
    const double freq = options.number(kFrequency);
    const NoiseEnvironment* env =
        find_noise_environment(options.name(kEnvironment));
    const double bw = options.number(kBandwidth);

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

  void add_options(CLI::App& app) { options.add_to(app); }
  std::string footer() const {
    return wrap("Environments: " + listed_names(kNoiseEnvironmentNames) + ".") +
           wrap(
               "Median man-made and galactic noise, ITU-R P.372 straight-line "
               "fits:") +
           "  Fam = c - d log10(f/MHz) dB\n"
           "  E_noise = Fam + 20 log10(f/MHz) + 10 log10(BW/Hz) - 95.5 dBuV/m\n" +
           wrap(
               "The fits are drawn from 0.3 MHz upwards and extrapolated below. "
               "Atmospheric noise, often dominant at LF and MF, is not "
               "included.");
  }
};

}  // namespace

Command add_noise_command(CLI::App& program) {
  return add_command<NoiseCommand>(
      program, "noise", "The median man-made or galactic noise field");
}

}  // namespace looprange::batch
