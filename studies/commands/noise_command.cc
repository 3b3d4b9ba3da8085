// looprange-batch noise: the median man-made or galactic noise field, or,
// at a place and time, the atmospheric, man-made and galactic noise and
// their sum.
#include <optional>
#include <string>

#include "propagation/convention_texts.h"
#include "propagation/noise.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/query/noise_query.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

// The query of the options; at a place, its environment the man-made noise.
NoiseQuery read_noise_query(const InputOptions& options) {
  NoiseQuery query{
      .freq_Hz = options.number(kFrequency),
      .environment = find_noise_environment(options.name(kEnvironment)),
      .bandwidth_Hz = options.number(kBandwidth),
      .place = std::nullopt,
  };
  if (options.given(kNoiseDecile))
    query.decile = find_noise_decile(options.name(kNoiseDecile));
  if (!options.given(kLatitude)) return query;
  option_value(kEnvironment, check_man_made(*query.environment));
  query.place = place_time(
      options.number(kLatitude), options.number(kLongitude),
      options.whole_number(kMonth), options.whole_number(kLocalHour));
  query.galactic = !options.given(kNoGalactic);
  return query;
}

}  // namespace

int run_noise_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  check_noise_place(options, false);
  const NoiseQuery query = read_noise_query(options);
  std::optional<PlaceNoiseSource> source;
  if (query.place) source.emplace(options.text(kP372Data));
  const NoiseRow row = run_noise_query(query, source ? &*source : nullptr);
  Record record;
  for (const NoiseColumn& column :
       noise_columns(query.place.has_value(), query.decile))
    record.add(column, column.value_of(row));
  write_record(out, output, record,
               noise_notes(query.freq_Hz, query.place.has_value()));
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
             "the 4-hour block of local time; the output then gives each source (FaA, FaM, FaG, with their deciles) and "
             "their sum (FamT, DuT, DlT), and E_noise is that of FamT. "
             "--noise-decile lower or upper takes E_noise at the decile of "
             "the noise (the environment's own deviations, or DlT and DuT "
             "at a place) in place of the median. " +
             std::string(kNoGalacticHelp) + " " +
             std::string(kP372FilesSource));
}

}  // namespace looprange::studies
