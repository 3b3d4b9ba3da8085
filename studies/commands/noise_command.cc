// looprange-batch noise: the median man-made or galactic noise field, or,
// at a place and time, the atmospheric, man-made and galactic noise and
// their sum.
#include <string>
#include <vector>

#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/report/result_output.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

// A place and time come whole; galactic noise is left out of a place's
// noise only.
void check_place(const InputOptions& options) {
  check_together({{kLatitude, options.given(kLatitude)},
                  {kLongitude, options.given(kLongitude)},
                  {kMonth, options.given(kMonth)},
                  {kLocalHour, options.given(kLocalHour)}})
      .or_throw();
  check_no_galactic(options.given(kNoGalactic), options.given(kLatitude))
      .or_throw();
}

// The place and time, each source and their sum, and the noise field of
// the sum's median; `block` keeps the text the block's item points into.
void add_place_items(const InputOptions& options,
                     std::vector<OutputItem>& items,
                     const NoiseEnvironment& env, double freq, double bw,
                     std::string& block) {
  option_value(kEnvironment, check_man_made(env));
  const NoisePlaceTime place = place_time(
      options.number(kLatitude), options.number(kLongitude),
      options.whole_number(kMonth), options.whole_number(kLocalHour));
  PlaceNoiseSource source(options.text(kP372Data));
  const bool galactic = !options.given(kNoGalactic);
  const PlaceNoise p = place_noise(source.at(place), env, galactic, freq);
  block = block_text(place.block);
  const std::vector<OutputItem> more{
      {"latitude", "Latitude", "deg", place.latitude_deg},
      {"longitude", "Longitude", "deg", place.longitude_deg},
      {"month", "Month", "", static_cast<double>(place.month)},
      {"block", "Block of local time", "", std::string_view(block)},
      {"galactic", "Galactic noise included", "", galactic},
      {"FaA", "Atmospheric noise figure", "dB", p.FaA},
      {"DuA", "Atmospheric upper decile", "dB", p.DuA},
      {"DlA", "Atmospheric lower decile", "dB", p.DlA},
      {"FaM", "Man-made noise figure", "dB", p.FaM},
      {"DuM", "Man-made upper decile", "dB", p.DuM},
      {"DlM", "Man-made lower decile", "dB", p.DlM},
      {"FaG", "Galactic noise figure", "dB", p.FaG ? Value(*p.FaG) : Value()},
      {"FamT", "Total noise figure", "dB", p.FamT},
      {"DuT", "Total upper decile", "dB", p.DuT},
      {"DlT", "Total lower decile", "dB", p.DlT},
      {"E_noise", "Noise field of FamT", "dBuV/m",
       noise_field_from_figure(p.FamT, freq, bw)},
  };
  items.insert(items.end(), more.begin(), more.end());
}

}  // namespace

int run_noise_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  check_place(options);
  const double freq = options.number(kFrequency);
  const NoiseEnvironment* env =
      find_noise_environment(options.name(kEnvironment));
  const double bw = options.number(kBandwidth);
  const bool at_place = options.given(kLatitude);

  std::vector<OutputItem> items{
      {"freq", "Frequency", "Hz", freq},
      {"environment", "Environment", "", env->name},
      {"BW", "Bandwidth", "Hz", bw},
  };
  std::string block;
  if (!at_place) {
    items.push_back(
        {"Fam", "Noise figure", "dB", noise_figure_Fam(*env, freq)});
    items.push_back({"E_noise", "Noise field in the bandwidth", "dBuV/m",
                     noise_field(*env, freq, bw)});
  } else {
    add_place_items(options, items, *env, freq, bw, block);
  }
  items.push_back({"extrapolated", "Below the fitted range", "",
                   freq < noise_fit_lowest_Hz});
  write_single_result(out, output, items, noise_notes(freq, at_place));
  return kExitSuccess;
}

std::string noise_footer() {
  return wrap("Environments: " + listed_names(kNoiseEnvironmentNames) + ".") +
         wrap(
             "Median man-made and galactic noise, ITU-R P.372 straight-line "
             "fits:") +
         "  Fam = c - d log10(f/MHz) dB\n"
         "  E_noise = Fam + 20 log10(f/MHz) + 10 log10(BW/Hz) - 95.5 dBuV/m\n" +
         wrap(
             "The fits are drawn from 0.3 MHz upwards and extrapolated below. "
             "Atmospheric noise, often dominant at LF and MF, is included only "
             "at a place and time: Give --latitude, --longitude, --month and "
             "--local-hour together. It comes from the ITU-R P.372 noise maps for the season and "
             "the 4-hour block of local time, read from the ITU's coefficient "
             "files in --p372-data DIR or $LOOPRANGE_P372_DATA; the output "
             "then gives each source (FaA, FaM, FaG, with their deciles) and "
             "their sum (FamT, DuT, DlT), and E_noise is that of FamT. " +
             std::string(kNoGalacticHelp));
}

}  // namespace looprange::studies
