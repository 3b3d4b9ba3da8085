#include "studies/query/noise_query.h"

#include <array>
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

// The sum's figure the noise field is of: its median or a decile.
std::string_view decile_field_label(const NoiseDecile* decile) {
  if (decile && decile->side < 0) return "Noise field of FamT - DlT";
  if (decile && decile->side > 0) return "Noise field of FamT + DuT";
  return "Noise field of FamT";
}

// The decile's name, last, where one is chosen.
void add_decile(std::vector<NoiseColumn>& columns, const NoiseDecile* decile) {
  if (!decile) return;
  columns.push_back(input(
      kNoiseDecile, [](const Row& r) { return Value(r.query.decile->name); }));
}

std::vector<NoiseColumn> environment_columns(const NoiseDecile* decile) {
  std::vector<NoiseColumn> columns = first_columns();
  columns.push_back({{"Fam", "Noise figure", "dB", kNumber},
                     [](const Row& r) { return Value(r.Fam_dB); }});
  columns.push_back(
      {{"E_noise", "Noise field in the bandwidth", "dBuV/m", kNumber},
       [](const Row& r) { return Value(r.E_noise_dBuV_m); }});
  columns.push_back(kExtrapolated);
  add_decile(columns, decile);
  return columns;
}

std::vector<NoiseColumn> place_columns(const NoiseDecile* decile) {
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
      {{"E_noise", decile_field_label(decile), "dBuV/m", kNumber},
       [](const Row& r) { return Value(r.E_noise_dBuV_m); }},
  };
  columns.insert(columns.end(), place.begin(), place.end());
  columns.push_back(kExtrapolated);
  add_decile(columns, decile);
  return columns;
}

}  // namespace

NoiseRow run_noise_query(const NoiseQuery& query, PlaceNoiseSource* source) {
  NoiseRow row;
  row.query = query;
  const NoiseEnvironment& env = *query.environment;
  const NoiseDecile& decile = query.decile ? *query.decile : median_decile();
  if (!query.place) {
    row.Fam_dB = noise_figure_Fam(env, query.freq_Hz);
    row.E_noise_dBuV_m = noise_field_from_figure(
        decile_figure(decile, row.Fam_dB, env.Du, env.Dl), query.freq_Hz,
        query.bandwidth_Hz);
    return row;
  }
  row.at_place =
      place_noise(source->at(*query.place), env, query.galactic, query.freq_Hz);
  row.block = block_text(query.place->block);
  const PlaceNoise& p = row.at_place;
  row.E_noise_dBuV_m =
      noise_field_from_figure(decile_figure(decile, p.FamT, p.DuT, p.DlT),
                              query.freq_Hz, query.bandwidth_Hz);
  return row;
}

std::span<const NoiseColumn> noise_columns(bool at_place,
                                           const NoiseDecile* decile) {
  // None chosen, then each decile by its side; without a place, then at one.
  using Tables = std::array<std::vector<NoiseColumn>, 4>;
  static const std::array<Tables, 2> tables = [] {
    std::array<Tables, 2> all;
    for (int place = 0; place < 2; ++place) {
      all[place][0] =
          place ? place_columns(nullptr) : environment_columns(nullptr);
      for (const NoiseDecile& d : noise_deciles())
        all[place][d.side + 2] =
            place ? place_columns(&d) : environment_columns(&d);
    }
    return all;
  }();
  return tables[at_place ? 1 : 0][decile ? decile->side + 2 : 0];
}

}  // namespace looprange::studies
