// The notes of a result: each says, in a short fixed sentence, where the
// result leans on something the model cannot support (a range beyond the
// flat earth, noise fits extrapolated, no field curve to search), and
// has a stable code that scripts can filter on. JSON and CSV carry the
// codes, text the sentences.
#ifndef LOOPRANGE_STUDIES_SCENARIO_NOTES_H_
#define LOOPRANGE_STUDIES_SCENARIO_NOTES_H_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace looprange::studies {

// In the order a result lists them.
enum class Note {
  noise_no_atmospheric,      // noise from an environment: the median fits
  noise_extrapolated,        // ... below 0.3 MHz
  noise_total_below_source,  // the P.372 sum below its strongest source
  range_inside_measuring_distance,  // d_interference short of r
  below_p368_frequency,             // ground wave below 10 kHz
  regime_gap,         // 40 dB/decade range short of 2.354 radian wavelengths
  beyond_flat_earth,  // d_interference beyond 80/f(MHz)^(1/3) km
  beyond_terrestrial_path,     // free-space d_interference beyond 1000 km
  beyond_10000km,              // a range beyond the end of the curves
  d_curve_unknown_ground,      // E_1kW given: no curve to search
  d_curve_airborne,            // no field curve for an airborne receiver
  curve_no_value,              // the ground-wave model refused part of it
  model_range_in_near_field,   // no curve_vs_model_dB
  curve_far_from_model,        // |curve_vs_model_dB| above 6 dB
  E_1kW_from_path,             // E_1kW is the tangent along a path
  path_field_rises,            // the field rises again along the path
  beyond_path_end,             // a range beyond the end of the path
  limit_not_monotonic,         // a higher limit is again within the separation
  separation_beyond_curve,     // no H_dBuA_max_curve beyond the curve's end
  devices_in_near_field,       // a population nearer than 2.354 lab_rad
  devices_beyond_model,        // a population beyond what the model holds
  heights_short_range,         // a result on the short-range form's rays
  heights_reference_form,      // a result where the rays part from P.368's
  heights_field_rises,         // the field rises under a raised antenna
  heights_beyond_slope_model,  // a raised curve far from the slope model
  airborne_curve_beside,       // d_curve over a ground beside free space
  limit_unverified,            // the limit mask's row not verified in its text
  limit_from_E_field,          // an E-field limit converted by 51.5 dB
  victim_unverified,           // the victim's criterion not verified
  victim_out_of_band,          // the frequency outside the victim's band
};
// The last note: a note added after it must take its place here, or its
// text in notes.cc is one too many for the table.
inline constexpr Note kLastNote = Note::victim_out_of_band;
inline constexpr std::size_t kNoteCount =
    static_cast<std::size_t>(kLastNote) + 1;

// "beyond_flat_earth".
std::string_view note_code(Note note);

// The sentence, a line or two (separated by a newline, none at the end).
std::string_view note_text(Note note);

// The notes of one result, at most one of each, in the order added.
class NoteList {
 public:
  void add(Note note);
  bool empty() const { return size_ == 0; }
  std::span<const Note> notes() const { return {notes_.data(), size_}; }
  // The codes, in the same order: a list for the writers.
  std::span<const std::string_view> codes() const {
    return {codes_.data(), size_};
  }

 private:
  std::array<Note, kNoteCount> notes_{};
  std::array<std::string_view, kNoteCount> codes_{};
  std::size_t size_ = 0;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_NOTES_H_
