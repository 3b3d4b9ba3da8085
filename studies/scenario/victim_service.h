// The victim services of the library: a receiving service's band, channel
// raster, receiver bandwidth and protection criterion, each as far as its
// source gives it. A value the source does not give is absent, never
// filled in.
#ifndef LOOPRANGE_STUDIES_SCENARIO_VICTIM_SERVICE_H_
#define LOOPRANGE_STUDIES_SCENARIO_VICTIM_SERVICE_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "studies/messages/checked.h"
#include "studies/scenario/library_status.h"

namespace looprange::studies {

// What fixes the tolerated interference field E_int.
enum class VictimCriterion {
  service_level,        // E_int is the permissible interfering signal
  wanted_field_and_pr,  // E_int = wanted field - protection ratio
  threshold_pfd,        // E_int is the pfd threshold as a field, in the
                        // receiver bandwidth
  required_snr,         // the wanted signal's S/N at the edge of coverage,
                        // taken as a ratio against noise-like interference
};
inline constexpr std::pair<std::string_view, VictimCriterion> kVictimCriteria[]{
    {"service_level", VictimCriterion::service_level},
    {"wanted_field_and_pr", VictimCriterion::wanted_field_and_pr},
    {"threshold_pfd", VictimCriterion::threshold_pfd},
    {"required_snr", VictimCriterion::required_snr},
};

struct VictimRow {
  std::string id;
  std::string service;
  double f_low_Hz = 0;  // equal for a single carrier
  double f_high_Hz = 0;
  // Channel centres are the multiples of the raster inside the band.
  std::optional<double> channel_raster_Hz;
  std::string raster_status;  // the raster's own status and source
  std::optional<double> receiver_bandwidth_Hz;
  VictimCriterion criterion = VictimCriterion::service_level;
  std::optional<double> wanted_field_dBuV_m;
  std::optional<double> protection_ratio_dB;
  std::optional<double> i_over_n_dB;
  std::optional<double> service_level_dBuV_m;
  SourceStatus status = SourceStatus::verified;  // of the criterion's values
  std::string source;
  std::string quote;
  std::string notes;
};

// The victim of the id `id`; refused, naming the nearest id or the ids,
// for none. The rows must outlive the result.
Checked<const VictimRow*> find_victim(std::span<const VictimRow> rows,
                                      std::string_view id);

// Whether `f_Hz` lies in the victim's band, both edges included.
bool in_victim_band(const VictimRow& victim, double f_Hz);

// The channel centre nearest a frequency, and the frequency's offset from
// it (f - centre).
struct NearestChannel {
  double centre_Hz = 0;
  double offset_Hz = 0;
};

// The channel of the victim's raster nearest `f_Hz`: the multiples of the
// raster inside the band (9 kHz in Region 1, 10 kHz in the US, both from
// 0 Hz), the lower of two at the same distance; beyond the band, its first
// or last channel. Absent for a victim without a raster; a single carrier
// is its own channel.
std::optional<NearestChannel> nearest_channel(const VictimRow& victim,
                                              double f_Hz);

// The tolerated interference field E_int, dBuV/m, by the victim's
// criterion. Refused, naming the value, where the source gives none that
// the criterion needs (a protection ratio, a wanted field): the user must
// give it.
Checked<double> tolerated_field_dBuV_m(const VictimRow& victim);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_VICTIM_SERVICE_H_
