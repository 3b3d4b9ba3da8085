// A query of the radio noise: the median man-made or galactic noise of an
// environment, or at a place and time the atmospheric, man-made and
// galactic noise and their sum. Its row, and the columns of that row which
// looprange-batch noise writes and the Python module's noise returns.
#ifndef LOOPRANGE_STUDIES_QUERY_NOISE_QUERY_H_
#define LOOPRANGE_STUDIES_QUERY_NOISE_QUERY_H_

#include <optional>
#include <span>
#include <string>

#include "model/interference.h"
#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {

// The inputs of a query, in groups that looprange-batch noise and the
// Python module's noise take, each in its own order: the frequency and the
// environment; the bandwidth of the noise field; the place and time; the
// decile E_noise is of (looprange-batch noise alone); the folder of the
// P.372 files the noise at a place is read from.
inline constexpr InputUse kNoiseSource[]{{&kFrequency, Need::required},
                                         {&kEnvironment, Need::required}};
inline constexpr InputUse kNoiseBandwidth[]{
    {&kBandwidth, Need::optional, noise_reference_bandwidth_Hz}};
inline constexpr InputUse kNoisePlace[]{
    {&kLatitude}, {&kLongitude}, {&kMonth}, {&kLocalHour}, {&kNoGalactic}};
inline constexpr InputUse kNoiseDecileChoice[]{{&kNoiseDecile}};
inline constexpr InputUse kNoiseFiles[]{{&kP372Data}};

struct NoiseQuery {
  double freq_Hz;
  const NoiseEnvironment* environment;  // man-made at a place
  double bandwidth_Hz;
  std::optional<NoisePlaceTime> place;  // none: the environment's median
  bool galactic = true;                 // at a place: galactic noise added
  // The decile E_noise is of; none chosen: the median, and no column
  // that names it, so that the row stays the one scripts have always had.
  const NoiseDecile* decile = nullptr;
};

// A query's answer. Without a place: Fam and E_noise of the environment;
// at a place: each source and their sum, E_noise that of the sum's median
// (or of the decile chosen).
struct NoiseRow {
  NoiseQuery query{};
  double Fam_dB = 0;
  PlaceNoise at_place{};
  std::string block;  // "20-24 h", at a place
  double E_noise_dBuV_m = 0;
};

// The row of a query; at a place from the P.372 files of `source`, which
// throws as PlaceNoiseSource::at() does (none is needed without a place).
NoiseRow run_noise_query(const NoiseQuery& query, PlaceNoiseSource* source);

// A column of a noise row: how the output shows it, and its value.
struct NoiseColumn : Column {
  Value (*value_of)(const NoiseRow&);
};

// The columns of a row without a place, or at one, in output order; with
// a decile chosen, E_noise's label says which and its name comes last.
std::span<const NoiseColumn> noise_columns(bool at_place,
                                           const NoiseDecile* decile = nullptr);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_QUERY_NOISE_QUERY_H_
