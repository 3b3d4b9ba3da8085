// looprange-batch chart noise and chart noise-map: the noise figures or
// field against frequency, of each environment or at a place and time, and
// the world map of atmospheric noise for a season and time block.
#include <string>

#include "propagation/convention_texts.h"
#include "propagation/noise.h"
#include "studies/charts/chart_file_options.h"
#include "studies/charts/chart_units.h"
#include "studies/charts/noise_charts.h"
#include "studies/charts/reference_charts.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {

int run_noise_chart_command(const InputOptions& options, TextOutput& out) {
  const ChartFileOptions file(options);
  check_noise_place(options, true);
  file.check();
  if (!options.given(kLatitude)) {
    file.write(noise_reference_chart(),
               "E_noise against frequency, " +
                   std::to_string(noise_environments().size()) +
                   " environments",
               out);
    return kExitSuccess;
  }
  const NoiseEnvironment& env =
      *find_noise_environment(options.name(kEnvironment));
  option_value(kEnvironment, check_man_made(env));
  const NoisePlaceTime place = place_time(
      options.number(kLatitude), options.number(kLongitude),
      options.whole_number(kMonth), options.whole_number(kLocalHour));
  PlaceNoiseSource source(options.text(kP372Data));
  file.write(place_noise_chart(source.at(place), place, env,
                               !options.given(kNoGalactic)),
             "noise figures against frequency at " + place_time_text(place),
             out);
  return kExitSuccess;
}

std::string noise_chart_footer() {
  return wrap(
      "Without a place: the median man-made and galactic noise field in "
      "2.7 kHz, in dBuV/m, against frequency from 10 kHz to 30 MHz, one "
      "curve per environment; dashed below 0.3 MHz, where the fits are "
      "extrapolated. At a place and time: the noise figures there, "
      "atmospheric noise with its deciles, each man-made environment, "
      "galactic noise and the sum of atmospheric, galactic and the "
      "--noise-environment's noise. Give --latitude, --longitude, --month, "
      "--local-hour and --noise-environment together. " +
      std::string(kNoGalacticHelp) + " " + std::string(kP372FilesSource));
}

int run_noise_map_command(const InputOptions& options, TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  const double freq = options.number(kFrequency);
  const NoisePlaceTime when = place_time(0.0, 0.0, options.whole_number(kMonth),
                                         options.whole_number(kLocalHour));
  PlaceNoiseSource source(options.text(kP372Data));
  file.write(atmospheric_noise_map(source.month(when.month), when, freq),
             "atmospheric Fa over the globe at " + value_with_unit(freq, "Hz") +
                 ", " + std::string(month_name(when.month)) + ", " +
                 block_text(when.block),
             out);
  return kExitSuccess;
}

std::string noise_map_footer() {
  return wrap(
      "The median atmospheric noise figure Fa (dB above kT0b) over the "
      "globe at --frequency for the season of --month and the 4-hour block "
      "of local time that holds --local-hour, as filled contours in 5 dB "
      "bands with the coastlines. " +
      std::string(kP372FilesSource));
}

}  // namespace looprange::studies
