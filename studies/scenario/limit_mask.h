// The limit masks of the library: the field-strength limits a loop is held
// to, one row per band segment, rows sharing a mask name forming one mask,
// and the limit a mask sets at a frequency.
//
// A row's level follows one law over its band: flat; a slope in dB per
// decade above its reference frequency (flat below it); or the text's own
// formula E = K/f(kHz) uV/m. Inside a mask a narrower row overrides the
// wider one its band lies in, and where rows meet (a shared edge) or
// overlap the tighter limit applies, rows at different measuring distances
// compared at the shorter by 40 dB/decade (47 CFR 15.31(f)(2)). A row whose
// limit holds in any band of a given width (per 10 kHz) may have a partner,
// its id with "-total", limiting the total field of wider systems.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LIMIT_MASK_H_
#define LOOPRANGE_STUDIES_SCENARIO_LIMIT_MASK_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/scenario/library_status.h"

namespace looprange::studies {

// What a row limits, as the data files write it.
enum class LimitQuantity { H_dBuA_m, E_dBuV_m };
inline constexpr std::pair<std::string_view, LimitQuantity> kLimitQuantities[]{
    {"H_dBuA/m", LimitQuantity::H_dBuA_m},
    {"E_dBuV/m", LimitQuantity::E_dBuV_m},
};
// "dBuA/m" or "dBuV/m".
std::string_view limit_unit(LimitQuantity quantity);

struct LimitRow {
  std::string id;
  std::string mask;
  std::string region;
  std::string document;
  std::string clause;
  double f_low_Hz = 0;  // the band, both edges included
  double f_high_Hz = 0;
  LimitQuantity quantity = LimitQuantity::H_dBuA_m;
  // In the quantity's unit at the measuring distance; for a slope or a
  // formula, the value at the reference frequency.
  double level = 0;
  double measuring_distance_m = 0;
  std::optional<double> slope_dB_per_decade;
  std::optional<double> reference_frequency_Hz;
  // The text's own expression, and where it is "E_uV_per_m = K/f_kHz" its K
  // (uV/m times kHz), by which the level is computed.
  std::string formula;
  std::optional<double> inverse_frequency_uV_m_kHz;
  // The limit holds in any band of this width.
  std::optional<double> bandwidth_Hz;
  // Limits the total field of systems wider than its partner's bandwidth.
  bool total_field = false;
  std::string detector;
  std::string applies_to;
  Currency currency = Currency::current;
  SourceStatus status = SourceStatus::verified;
  std::string source;
  std::string quote;
  std::string notes;
};

// The row's level at `f_Hz`, a frequency of its band, in its quantity's
// unit at its measuring distance.
double row_limit_at(const LimitRow& row, double f_Hz);

// The limit of a mask at a frequency.
struct MaskLimit {
  const LimitRow* row = nullptr;  // the row that sets it
  double level = 0;               // row_limit_at(*row, f)
  // The total field of systems wider than row->bandwidth_Hz, where the mask
  // limits it; nullptr where not.
  const LimitRow* total = nullptr;

  double measuring_distance_m() const { return row->measuring_distance_m; }
  LimitQuantity quantity() const { return row->quantity; }
  // The level as a magnetic field, an E-field limit converted by the
  // free-space impedance (field_impedance.h).
  double H_dBuA_m() const;
};

// The names of the masks, in the order their first rows come.
std::vector<std::string_view> mask_names(std::span<const LimitRow> rows);

// The limit mask `mask` sets at `f_Hz`. Refused, naming the nearest bands
// below and above, for a frequency outside every band of the mask; and for
// a mask of no row, naming the masks. The rows must outlive the result.
Checked<MaskLimit> mask_limit_at(std::span<const LimitRow> rows,
                                 std::string_view mask, double f_Hz);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LIMIT_MASK_H_
