#include "studies/scenario/scenario_notes.h"

#include <cmath>
#include <string_view>
#include <variant>

#include "propagation/convention_texts.h"
#include "propagation/curve_models.h"
#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"
#include "propagation/noise.h"
#include "studies/report/engineering_text.h"
#include "studies/scenario/limit_mask.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {

namespace {

// Farther than any path over the earth that a free-space model could stand
// for: beyond the radio horizon of any mast or aircraft.
constexpr double kLongestTerrestrialPath_m = 1e6;

// By more than this the slope model's field at its own range is taken to
// misjudge the real one: a factor of 2 in the field, 4 in power.
constexpr double kCurveFarFromModel_dB = 6.0;

// Whether the P.372 sum at a place has a median below that of one of its
// sources: its two sides' log-normal fits each give a median, and the
// lower is kept.
bool total_below_source(const PlaceNoise& p) {
  return p.FamT < p.FaA || p.FamT < p.FaM || (p.FaG && p.FamT < *p.FaG);
}

// The path under a receiver at ground level, if it is given so.
const GroundPath* path_of(const Scenario& scenario) {
  const auto* at_ground = std::get_if<AtGround>(&scenario.receiver);
  if (!at_ground) return nullptr;
  const auto* path = std::get_if<KnownPath>(&at_ground->ground_wave);
  return path ? path->path.get() : nullptr;
}

}  // namespace

NoteList scenario_notes(const Scenario& scenario,
                        const ScenarioResult& result) {
  const double freq = result.rec.freq.value();
  const double d = result.rec.d_interference.value();
  const bool ground_level = result.rec.groundwave;
  const std::optional<CurveRange>& curve = result.curve;
  const GroundPath* path = path_of(scenario);
  const bool raised =
      scenario.propagation && raised_heights(*scenario.propagation);
  NoteList notes;
  if (const auto* noise = std::get_if<NoiseLimit>(&scenario.threshold);
      noise && !std::holds_alternative<NoiseGiven>(noise->noise)) {
    if (!std::holds_alternative<PlaceNoiseAt>(noise->noise))
      notes.add(Note::noise_no_atmospheric);
    if (freq < noise_fit_lowest_Hz) notes.add(Note::noise_extrapolated);
  }
  if (result.place_noise && total_below_source(*result.place_noise))
    notes.add(Note::noise_total_below_source);
  if (d < result.rec.r.value())
    notes.add(Note::range_inside_measuring_distance);
  if (ground_level) {
    // A path that ends short of 10 000 km ends the curve there.
    const double path_end = path ? path->end_m() : kOpenEnded_m;
    const bool path_ends = path_end < kCurveEnd_m;
    const bool above_at_end =
        curve && curve->where == CurveCrossing::Where::above_at_end;
    if (freq < kP368LowestFrequency_Hz) notes.add(Note::below_p368_frequency);
    // The 20 dB/decade line meets the 40 dB/decade one at d_transition:
    // its range lies beyond d_transition exactly where the 40 dB/decade
    // range does, which its regime then refused for lying short of 2.354
    // radian wavelengths.
    if (result.regime == Regime::regime_20dB &&
        d > result.rec.d_transition.value())
      notes.add(Note::regime_gap);
    if (d > switch_distance_m(freq)) notes.add(Note::beyond_flat_earth);
    if (d > kCurveEnd_m || (above_at_end && !path_ends))
      notes.add(Note::beyond_10000km);
    if (!curve) notes.add(Note::d_curve_unknown_ground);
    if (path_ends && (!lies_on_path(d, path_end) || above_at_end))
      notes.add(Note::beyond_path_end);
  } else {
    if (d > kLongestTerrestrialPath_m) notes.add(Note::beyond_terrestrial_path);
    notes.add(curve ? Note::airborne_curve_beside : Note::d_curve_airborne);
  }
  if (curve && !curve->refusal.empty()) notes.add(Note::curve_no_value);
  if (curve && curve->model_range_in_near_field)
    notes.add(Note::model_range_in_near_field);
  if (curve && curve->curve_vs_model_dB &&
      std::fabs(*curve->curve_vs_model_dB) > kCurveFarFromModel_dB)
    notes.add(Note::curve_far_from_model);
  if (path && ground_level) notes.add(Note::E_1kW_from_path);
  // Along a raised path the first rise is the heights' where it starts on
  // the ground under the loop, the path's from the first boundary on.
  const bool rise_of_path =
      curve && curve->rise &&
      (!raised || (path && path->sections.size() > 1 &&
                   curve->rise->from_m >= path->sections.front().length_m));
  if (rise_of_path) notes.add(Note::path_field_rises);
  if (const std::optional<LimitAnswer>& limit = result.limit) {
    if (limit->again_within) notes.add(Note::limit_not_monotonic);
    if (limit->curve_beyond_end) notes.add(Note::separation_beyond_curve);
    if (!limit->curve_refusal.empty()) notes.add(Note::curve_no_value);
  }
  if (result.short_range_join_m) {
    const double join = *result.short_range_join_m;
    const double apart = result.rays_apart_until_m.value_or(join);
    const auto any_result = [&](const auto& within) {
      return within(curve ? curve->d_curve : std::nullopt) ||
             within(result.d_tangent) ||
             (result.limit && within(result.limit->separation));
    };
    if (any_result(
            [&](const std::optional<double>& at) { return at && *at < join; }))
      notes.add(Note::heights_short_range);
    if (any_result([&](const std::optional<double>& at) {
          return at && *at >= join && *at < apart;
        }))
      notes.add(Note::heights_reference_form);
  }
  if (raised && curve && curve->rise && !rise_of_path)
    notes.add(Note::heights_field_rises);
  if (raised && ground_level && curve && curve->curve_vs_model_dB &&
      std::fabs(*curve->curve_vs_model_dB) > kCurveFarFromModel_dB)
    notes.add(Note::heights_beyond_slope_model);
  const PresetOrigins& presets = result.presets;
  if (presets.limit_row && presets.limit_row->status != SourceStatus::verified)
    notes.add(Note::limit_unverified);
  if (presets.E_limit_dBuV_m) notes.add(Note::limit_from_E_field);
  if (presets.victim && presets.victim->status != SourceStatus::verified)
    notes.add(Note::victim_unverified);
  if (presets.victim_out_of_band) notes.add(Note::victim_out_of_band);
  return notes;
}

std::vector<std::string> note_lines(const NoteList& notes) {
  std::vector<std::string> lines;
  for (Note note : notes.notes()) lines.emplace_back(note_text(note));
  return lines;
}

std::vector<std::string> noise_notes(double freq_Hz, bool at_place) {
  NoteList notes;
  if (!at_place) notes.add(Note::noise_no_atmospheric);
  if (freq_Hz < noise_fit_lowest_Hz) notes.add(Note::noise_extrapolated);
  return note_lines(notes);
}

std::vector<std::string> groundwave_notes(double freq_Hz) {
  const std::string limit = engineering_string(switch_distance_m(freq_Hz), "m");
  std::vector<std::string> lines;
  std::string_view convention = kMonopoleConvention;
  for (std::size_t end; (end = convention.find('\n')) != convention.npos;
       convention.remove_prefix(end + 1))
    lines.emplace_back(convention.substr(0, end));
  lines.emplace_back(convention);
  lines.emplace_back(
      "Method: flat earth with a curvature correction below "
      "80 / f(MHz)^(1/3) km");
  lines.push_back("(here " + limit +
                  "), the residue series from there on. Sky wave is not "
                  "included.");
  lines.emplace_back(
      "E_1kW, for the calculator's prompt: the 40 dB/decade line tangent to "
      "the");
  lines.emplace_back("curve from above (touching it at d_tangent), at 1 km.");
  return lines;
}

}  // namespace looprange::studies
