/*
 * Turns the origin recorded for each input into the words of its *_source field:
 * set_preset_sources() pairs each origin with its field, and source_text() chooses the wording.
 */
#include "studies/scenario/preset_sources.h"

#include <string>

#include "studies/scenario/limit_mask.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {
namespace {

// With Origin::preset the text ends in a row's id, so the pointer read here must be set: limit_row
// when of_limit is true, victim otherwise. The other origins touch neither pointer.
std::string source_text(Origin origin, const PresetOrigins& presets,
                        bool of_limit) {
  switch (origin) {
    case Origin::none:
      return {};
    case Origin::given:
      return "given";
    case Origin::fallback:
      return "default";
    case Origin::E_field:
      return "E field given";
    case Origin::preset:
      if (of_limit) return "limit " + presets.limit_row->id;
      return "victim " + presets.victim->id;
  }
  return {};
}

}  // namespace

void set_preset_sources(ScenarioResult& result) {
  const PresetOrigins& p = result.presets;
  if (!p.any) return;
  result.H_dBuA_source = source_text(p.field_limit, p, true);
  result.r_source = source_text(p.distance, p, true);
  // From here on a preset value is credited to the victim, not to the mask's row.
  result.BW_source = source_text(p.bandwidth, p, false);
  result.Max_E_int_source = source_text(p.service_level, p, false);
  result.E_wanted_source = source_text(p.wanted_field, p, false);
  result.protection_ratio_source = source_text(p.protection_ratio, p, false);
  result.I_N_source = source_text(p.i_n, p, false);
}

}  // namespace looprange::studies
