// looprange-batch noise: the median man-made or galactic noise field, or,
// at a place and time, the atmospheric, man-made and galactic noise and
// their sum.
#include <string>
#include <vector>

#include "propagation/convention_texts.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

constexpr auto kNumber = ColumnKind::number;
constexpr auto kFlag = ColumnKind::flag;

// The sum's figure the noise field is of: its median or a decile.
std::string_view decile_field_label(const NoiseDecile& decile) {
  if (decile.side < 0) return "Noise field of FamT - DlT";
  if (decile.side > 0) return "Noise field of FamT + DuT";
  return "Noise field of FamT";
}

// The place and time, each source and their sum, and the noise field of
// the sum's median; `block` keeps the text the block's value points into.
void add_place_items(const InputOptions& options, Record& record,
                     const NoiseEnvironment& env, const NoiseDecile& decile,
                     double freq, double bw, std::string& block) {
  option_value(kEnvironment, check_man_made(env));
  const NoisePlaceTime place = place_time(
      options.number(kLatitude), options.number(kLongitude),
      options.whole_number(kMonth), options.whole_number(kLocalHour));
  PlaceNoiseSource source(options.text(kP372Data));
  const bool galactic = !options.given(kNoGalactic);
  const PlaceNoise p = place_noise(source.at(place), env, galactic, freq);
  block = block_text(place.block);
  record.add(input_column(kLatitude), place.latitude_deg);
  record.add(input_column(kLongitude), place.longitude_deg);
  record.add(input_column(kMonth), static_cast<double>(place.month));
  record.add({"block", "Block of local time"}, std::string_view(block));
  record.add({"galactic", "Galactic noise included", "", kFlag}, galactic);
  record.add({"FaA", "Atmospheric noise figure", "dB", kNumber}, p.FaA);
  record.add({"DuA", "Atmospheric upper decile", "dB", kNumber}, p.DuA);
  record.add({"DlA", "Atmospheric lower decile", "dB", kNumber}, p.DlA);
  record.add({"FaM", "Man-made noise figure", "dB", kNumber}, p.FaM);
  record.add({"DuM", "Man-made upper decile", "dB", kNumber}, p.DuM);
  record.add({"DlM", "Man-made lower decile", "dB", kNumber}, p.DlM);
  record.add({"FaG", "Galactic noise figure", "dB", kNumber},
             p.FaG ? Value(*p.FaG) : Value());
  record.add({"FamT", "Total noise figure", "dB", kNumber}, p.FamT);
  record.add({"DuT", "Total upper decile", "dB", kNumber}, p.DuT);
  record.add({"DlT", "Total lower decile", "dB", kNumber}, p.DlT);
  record.add({"E_noise", decile_field_label(decile), "dBuV/m", kNumber},
             noise_field_from_figure(
                 decile_figure(decile, p.FamT, p.DuT, p.DlT), freq, bw));
}

}  // namespace

int run_noise_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  check_noise_place(options, false);
  const double freq = options.number(kFrequency);
  const NoiseEnvironment* env =
      find_noise_environment(options.name(kEnvironment));
  const double bw = options.number(kBandwidth);
  const bool at_place = options.given(kLatitude);
  const NoiseDecile& decile = *find_noise_decile(options.name(kNoiseDecile));

  Record record;
  record.add(input_column(kFrequency), freq);
  record.add(input_column(kEnvironment), env->name);
  record.add(input_column(kBandwidth), bw);
  std::string block;
  if (!at_place) {
    const double Fam = noise_figure_Fam(*env, freq);
    record.add({"Fam", "Noise figure", "dB", kNumber}, Fam);
    record.add({"E_noise", "Noise field in the bandwidth", "dBuV/m", kNumber},
               noise_field_from_figure(
                   decile_figure(decile, Fam, env->Du, env->Dl), freq, bw));
  } else {
    add_place_items(options, record, *env, decile, freq, bw, block);
  }
  record.add({"extrapolated", "Below the fitted range", "", kFlag},
             freq < noise_fit_lowest_Hz);
  // Named only when chosen: without it the record is the one scripts
  // (and the Python module's noise()) have always had.
  if (options.given(kNoiseDecile))
    record.add(input_column(kNoiseDecile), decile.name);
  write_record(out, output, record, noise_notes(freq, at_place));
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
