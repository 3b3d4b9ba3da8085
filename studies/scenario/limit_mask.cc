/*
 * Finds the limit a mask sets at a frequency by narrowing the caller's rows in steps: those of the
 * mask, those whose band holds the frequency, those no narrower row overrides, and last the
 * tightest. Rows are compared as magnetic fields at one distance, yet the result keeps the chosen
 * row's level in its own unit and at its own distance. An unknown mask or a frequency in no band
 * ends the search early with a refusal.
 */
#include "studies/scenario/limit_mask.h"

#include <algorithm>
#include <cmath>

#include "studies/messages/near_miss.h"
#include "studies/scenario/field_impedance.h"
#include "studies/scenario/library_band.h"

namespace looprange::studies {
namespace {

// 47 CFR 15.31(f)(2): a limit moved to a shorter distance by 40 dB/decade.
constexpr double kDistanceExtrapolation_dB_per_decade = 40;

bool holds(const LimitRow& row, double f_Hz) {
  return row.f_low_Hz <= f_Hz && f_Hz <= row.f_high_Hz;
}

// `inner`'s band lies in `outer`'s and is narrower.
bool lies_in(const LimitRow& inner, const LimitRow& outer) {
  // The width test is strict so that two rows of the same band do not override each other, which
  // would leave none in force. The narrowest row holding a frequency therefore survives.
  return outer.f_low_Hz <= inner.f_low_Hz &&
         inner.f_high_Hz <= outer.f_high_Hz &&
         inner.f_high_Hz - inner.f_low_Hz < outer.f_high_Hz - outer.f_low_Hz;
}

double H_of(LimitQuantity quantity, double level) {
  return quantity == LimitQuantity::E_dBuV_m ? H_dBuA_m_of_E(level) : level;
}

// The refusal of a frequency between or beyond the bands of a mask: the
// band that ends nearest below it, and the one that starts nearest above.
Refusal outside_mask(std::span<const LimitRow* const> rows,
                     std::string_view mask, double f_Hz) {
  const LimitRow* below = nullptr;
  const LimitRow* above = nullptr;
  for (const LimitRow* row : rows) {
    if (row->f_high_Hz < f_Hz && (!below || row->f_high_Hz > below->f_high_Hz))
      below = row;
    if (row->f_low_Hz > f_Hz && (!above || row->f_low_Hz < above->f_low_Hz))
      above = row;
  }
  std::string reason = frequency_text(f_Hz) + " lies outside every band of " +
                       "the limit mask " + std::string(mask) + "; the nearest";
  const auto name = [](const LimitRow& row) {
    return band_text(row.f_low_Hz, row.f_high_Hz) + " (" + row.id + ")";
  };
  // At least one of the two is set, since the caller passes a mask with rows, none of them holding
  // f_Hz.
  if (below) reason += (above ? " below: " : ": ") + name(*below);
  if (below && above) reason += ", above: ";
  if (above) reason += (below ? "" : ": ") + name(*above);
  return {reason};
}

}  // namespace

std::string_view limit_unit(LimitQuantity quantity) {
  return quantity == LimitQuantity::E_dBuV_m ? "dBuV/m" : "dBuA/m";
}

double row_limit_at(const LimitRow& row, double f_Hz) {
  // The formula goes before the slope, so a row carrying both is computed from K and not from its
  // level: K = 2400 at 24 kHz gives 100 uV/m, 40 dBuV/m.
  if (row.inverse_frequency_uV_m_kHz)
    return 20 * std::log10(*row.inverse_frequency_uV_m_kHz / (f_Hz / 1e3));
  if (row.slope_dB_per_decade && f_Hz > *row.reference_frequency_Hz)
    return row.level + *row.slope_dB_per_decade *
                           std::log10(f_Hz / *row.reference_frequency_Hz);
  return row.level;
}

double MaskLimit::H_dBuA_m() const { return H_of(row->quantity, level); }

std::vector<std::string_view> mask_names(std::span<const LimitRow> rows) {
  std::vector<std::string_view> names;
  for (const LimitRow& row : rows) {
    bool listed = false;
    for (std::string_view name : names) listed = listed || name == row.mask;
    if (!listed) names.push_back(row.mask);
  }
  return names;
}

Checked<MaskLimit> mask_limit_at(std::span<const LimitRow> rows,
                                 std::string_view mask, double f_Hz) {
  std::vector<const LimitRow*> own;  // the mask's band rows
  // Total-field rows stay out, or they would compete with the row they accompany; they are looked
  // up by id at the end.
  for (const LimitRow& row : rows)
    if (row.mask == mask && !row.total_field) own.push_back(&row);
  if (own.empty()) {
    const std::vector<std::string_view> names = mask_names(rows);
    return Refusal{not_one_of(mask, "a limit mask of the library", names)};
  }

  std::vector<const LimitRow*> holding;
  for (const LimitRow* row : own)
    if (holds(*row, f_Hz)) holding.push_back(row);
  if (holding.empty()) return outside_mask(own, mask, f_Hz);

  // A row gives way to a narrower one inside its band that holds f.
  std::vector<const LimitRow*> in_force;
  for (const LimitRow* row : holding) {
    bool overridden = false;
    for (const LimitRow* other : holding)
      overridden = overridden || (other != row && lies_in(*other, *row));
    if (!overridden) in_force.push_back(row);
  }

  // Of those left the tighter, compared at the shortest of their distances;
  // on a tie the first row.
  double shortest_m = in_force.front()->measuring_distance_m;
  for (const LimitRow* row : in_force)
    shortest_m = std::min(shortest_m, row->measuring_distance_m);
  MaskLimit limit;
  double tightest = 0;
  // For example, 20 dBuA/m at 100 m meets 50 dBuA/m at 10 m: moved to 10 m the first is 20 + 40
  // log10(10) = 60, so the 50 is the tighter.
  for (const LimitRow* row : in_force) {
    const double level = row_limit_at(*row, f_Hz);
    const double at_shortest =
        H_of(row->quantity, level) +
        kDistanceExtrapolation_dB_per_decade *
            std::log10(row->measuring_distance_m / shortest_m);
    // The null row marks the first turn: the 0 that `tightest` starts from is itself a possible
    // level and cannot mark it.
    if (limit.row == nullptr || at_shortest < tightest) {
      limit.row = row;
      limit.level = level;
      tightest = at_shortest;
    }
  }
  if (limit.row->bandwidth_Hz) {
    const std::string partner = limit.row->id + "-total";
    for (const LimitRow& row : rows)
      if (row.total_field && row.mask == mask && row.id == partner)
        limit.total = &row;
  }
  return limit;
}

}  // namespace looprange::studies
