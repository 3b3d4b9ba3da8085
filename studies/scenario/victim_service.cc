/*
 * Looks up a victim service in the library's rows and works out what a study needs from it:
 * whether a frequency lies in its band, which channel lies nearest, and the field it tolerates.
 * The functions keep no state and only read the row. A value the row lacks comes back as a refusal
 * or an absent result, never as a default.
 */
#include "studies/scenario/victim_service.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "studies/messages/near_miss.h"

namespace looprange::studies {
namespace {

// The explicit std::string is needed because a string and a string_view do not concatenate with +.
Refusal not_given(const VictimRow& victim, std::string_view value) {
  return {"the victim " + victim.id + " has no " + std::string(value) +
          ": its source gives none, so it must be given"};
}

}  // namespace

Checked<const VictimRow*> find_victim(std::span<const VictimRow> rows,
                                      std::string_view id) {
  // Filled as the search goes, so it is complete just when no row matched and the refusal needs
  // it. Of two rows with one id the first is found.
  std::vector<std::string_view> ids;
  for (const VictimRow& row : rows) {
    if (row.id == id) return &row;
    ids.push_back(row.id);
  }
  return Refusal{not_one_of(id, "a victim of the library", ids)};
}

// A single carrier, whose edges are equal, matches only its exact frequency.
bool in_victim_band(const VictimRow& victim, double f_Hz) {
  return victim.f_low_Hz <= f_Hz && f_Hz <= victim.f_high_Hz;
}

std::optional<NearestChannel> nearest_channel(const VictimRow& victim,
                                              double f_Hz) {
  // Tested before the raster, so that a carrier needs none.
  if (victim.f_low_Hz == victim.f_high_Hz)
    return NearestChannel{victim.f_low_Hz, f_Hz - victim.f_low_Hz};
  if (!victim.channel_raster_Hz) return std::nullopt;
  const double raster = *victim.channel_raster_Hz;
  // First and last are channel numbers: 526.5 to 1606.5 kHz on 9 kHz gives ceil(58.5) = 59 and
  // floor(178.5) = 178, so 531 to 1602 kHz.
  const double first = std::ceil(victim.f_low_Hz / raster);
  const double last = std::floor(victim.f_high_Hz / raster);
  // Half-way between two channels: the lower.
  const double nearest = std::ceil(f_Hz / raster - 0.5);
  // Clamp requires first <= last, so a band with a raster must hold at least one of its multiples.
  // Example: 500 kHz gives number 56, raised to 59, so 531 kHz and an offset of -31 kHz.
  const double centre = std::clamp(nearest, first, last) * raster;
  return NearestChannel{centre, f_Hz - centre};
}

Checked<double> tolerated_field_dBuV_m(const VictimRow& victim) {
  // The pfd threshold is already stored as a field in service_level_dBuV_m, and a required S/N in
  // protection_ratio_dB, so four criteria need two formulas. With both values absent, the wanted
  // field is the one named.
  switch (victim.criterion) {
    case VictimCriterion::service_level:
    case VictimCriterion::threshold_pfd:
      if (!victim.service_level_dBuV_m)
        return not_given(victim, "service level");
      return *victim.service_level_dBuV_m;
    case VictimCriterion::wanted_field_and_pr:
    case VictimCriterion::required_snr:
      if (!victim.wanted_field_dBuV_m) return not_given(victim, "wanted field");
      if (!victim.protection_ratio_dB)
        return not_given(victim,
                         victim.criterion == VictimCriterion::required_snr
                             ? "required S/N"
                             : "protection ratio");
      return *victim.wanted_field_dBuV_m - *victim.protection_ratio_dB;
  }
  return Refusal{"unknown criterion"};
}

}  // namespace looprange::studies
