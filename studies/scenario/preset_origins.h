// Where the values of a scenario came from once its presets are applied
// (presets.h): given, a limit mask's row, an E-field limit converted to H,
// a victim service of the library, or a default. A result shows them as
// its *_source columns, so that every figure can be traced.
#ifndef LOOPRANGE_STUDIES_SCENARIO_PRESET_ORIGINS_H_
#define LOOPRANGE_STUDIES_SCENARIO_PRESET_ORIGINS_H_

#include <optional>

namespace looprange::studies {

struct LimitRow;
struct VictimRow;

enum class Origin {
  none,     // not used by the scenario
  given,    // an option or a column
  preset,   // the limit mask's row, or the victim
  E_field,  // an E-field limit given, converted to H
  fallback  // the input's default
};

struct PresetOrigins {
  // Whether any preset or an E-field limit took part: without one every
  // value is as given, and the sources are not shown.
  bool any = false;
  // The row of the limit mask that set the limit, and the victim.
  const LimitRow* limit_row = nullptr;
  const VictimRow* victim = nullptr;
  // Whether a value came from the library's files (a mask's row, a victim).
  bool from_library() const {
    return limit_row != nullptr || victim != nullptr;
  }
  // dBuV/m: an E-field limit, given or of the mask's row, before its
  // conversion to H.
  std::optional<double> E_limit_dBuV_m;
  // dBuA/m at the measuring distance: the mask's limit where the scenario
  // finds the limit for a separation instead of taking it.
  std::optional<double> mask_H_dBuA;
  Origin field_limit = Origin::none;
  Origin distance = Origin::none;
  Origin bandwidth = Origin::none;
  Origin service_level = Origin::none;
  Origin wanted_field = Origin::none;
  Origin protection_ratio = Origin::none;
  Origin i_n = Origin::none;
  // The frequency lies outside the victim's band.
  bool victim_out_of_band = false;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_PRESET_ORIGINS_H_
