#include "studies/query/noise_query.h"

#include <vector>

#include "studies/options/input_table.h"

namespace looprange::studies {
namespace {

using Row = NoiseRow;

constexpr auto kNumber = ColumnKind::number;
constexpr auto kFlag = ColumnKind::flag;

NoiseColumn input(const InputDescriptor& entry, Value (*value_of)(const Row&)) {
  return {input_column(entry), value_of};
}

// A noise figure at the place.
template <double PlaceNoise::*figure_dB>
Value figure(const Row& r) {
  return Value(r.at_place.*figure_dB);
}

// What every row begins with: the query's own inputs.
std::vector<NoiseColumn> first_columns() {
  return {
      input(kFrequency, [](const Row& r) { return Value(r.query.freq_Hz); }),
      input(kEnvironment,
            [](const Row& r) { return Value(r.query.environment->name); }),
      input(kBandwidth,
            [](const Row& r) { return Value(r.query.bandwidth_Hz); }),
  };
}

// And ends with: whether the straight-line fits are extrapolated.
const NoiseColumn kExtrapolated{
    {"extrapolated", "Below the fitted range", "", kFlag},
    [](const Row& r) { return Value(r.query.freq_Hz < noise_fit_lowest_Hz); }};

std::vector<NoiseColumn> environment_columns() {
  std::vector<NoiseColumn> columns = first_columns();
  columns.push_back({{"Fam", "Noise figure", "dB", kNumber},
                     [](const Row& r) { return Value(r.Fam_dB); }});
  columns.push_back(
      {{"E_noise", "Noise field in the bandwidth", "dBuV/m", kNumber},
       [](const Row& r) { return Value(r.E_noise_dBuV_m); }});
  columns.push_back(kExtrapolated);
  return columns;
}

std::vector<NoiseColumn> place_columns() {
  std::vector<NoiseColumn> columns = first_columns();
  const std::vector<NoiseColumn> place{
      input(kLatitude,
            [](const Row& r) { return Value(r.query.place->latitude_deg); }),
      input(kLongitude,
            [](const Row& r) { return Value(r.query.place->longitude_deg); }),
      input(kMonth,
            [](const Row& r) {
              return Value(static_cast<double>(r.query.place->month));
            }),
      {{"block", "Block of local time"},
       [](const Row& r) { return Value(std::string_view(r.block)); }},
      {{"galactic", "Galactic noise included", "", kFlag},
       [](const Row& r) { return Value(r.query.galactic); }},
      {{"FaA", "Atmospheric noise figure", "dB", kNumber},
       figure<&PlaceNoise::FaA>},
      {{"DuA", "Atmospheric upper decile", "dB", kNumber},
       figure<&PlaceNoise::DuA>},
      {{"DlA", "Atmospheric lower decile", "dB", kNumber},
       figure<&PlaceNoise::DlA>},
      {{"FaM", "Man-made noise figure", "dB", kNumber},
       figure<&PlaceNoise::FaM>},
      {{"DuM", "Man-made upper decile", "dB", kNumber},
       figure<&PlaceNoise::DuM>},
      {{"DlM", "Man-made lower decile", "dB", kNumber},
       figure<&PlaceNoise::DlM>},
      {{"FaG", "Galactic noise figure", "dB", kNumber},
       [](const Row& r) {
         return r.at_place.FaG ? Value(*r.at_place.FaG) : Value();
       }},
      {{"FamT", "Total noise figure", "dB", kNumber},
       figure<&PlaceNoise::FamT>},
      {{"DuT", "Total upper decile", "dB", kNumber}, figure<&PlaceNoise::DuT>},
      {{"DlT", "Total lower decile", "dB", kNumber}, figure<&PlaceNoise::DlT>},
      {{"E_noise", "Noise field of FamT", "dBuV/m", kNumber},
       [](const Row& r) { return Value(r.E_noise_dBuV_m); }},
  };
  columns.insert(columns.end(), place.begin(), place.end());
  columns.push_back(kExtrapolated);
  return columns;
}

}  // namespace

NoiseRow run_noise_query(const NoiseQuery& query, PlaceNoiseSource* source) {
  NoiseRow row;
  row.query = query;
  const NoiseEnvironment& env = *query.environment;
  if (!query.place) {
    row.Fam_dB = noise_figure_Fam(env, query.freq_Hz);
    row.E_noise_dBuV_m = noise_field(env, query.freq_Hz, query.bandwidth_Hz);
    return row;
  }
  row.at_place =
      place_noise(source->at(*query.place), env, query.galactic, query.freq_Hz);
  row.block = block_text(query.place->block);
  row.E_noise_dBuV_m = noise_field_from_figure(row.at_place.FamT, query.freq_Hz,
                                               query.bandwidth_Hz);
  return row;
}

std::span<const NoiseColumn> noise_columns(bool at_place) {
  static const std::vector<NoiseColumn> environment = environment_columns();
  static const std::vector<NoiseColumn> place = place_columns();
  return at_place ? place : environment;
}

}  // namespace looprange::studies
