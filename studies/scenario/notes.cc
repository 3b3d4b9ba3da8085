#include "studies/scenario/notes.h"

#include <algorithm>

namespace looprange::studies {
namespace {

struct NoteEntry {
  std::string_view code;
  std::string_view text;
};

// In the order of enum Note. The texts of the two noise notes are those the
// tool has always written under a noise computed from an environment.
constexpr std::array<NoteEntry, kNoteCount> kNotes{{
    {"noise_no_atmospheric",
     "Noise: median man-made and galactic noise, ITU-R P.372 straight-line "
     "fits.\nAtmospheric noise, often the dominant noise at LF and MF, is not "
     "included."},
    {"noise_extrapolated",
     "Below 0.3 MHz the fits are extrapolated: take the noise as a rough "
     "estimate."},
    {"noise_total_below_source",
     "The ITU-R P.372 sum of the noise sources has a median below that of its\n"
     "strongest source, which the median of a sum cannot be: the ITU's figure\n"
     "is kept (the reference, and it errs towards the victim receiver)."},
    {"range_inside_measuring_distance",
     "d_interference is shorter than the measuring distance r, where the "
     "limit\nis set: the model is extrapolated inwards from its own reference "
     "point."},
    {"below_p368_frequency",
     "Below 10 kHz the ground wave is extrapolated: the ITU-R P.368 curves "
     "start at 10 kHz."},
    {"regime_gap",
     "The 40 dB/decade range lies beyond d_transition but short of 2.354 "
     "radian\nwavelengths: the model falls back to the 20 dB/decade line "
     "beyond\nd_transition, where the range can fall as the limit rises; "
     "d_curve, where\nthe ground is known, does not."},
    {"beyond_flat_earth",
     "The slope model's range lies beyond the flat-earth distance\n"
     "80/f(MHz)^(1/3) km, where the earth's curvature bends the ground wave\n"
     "down ever faster: beyond the point where the 40 dB/decade line touches\n"
     "the curve (d_tangent) the line overstates the field, and the range."},
    {"beyond_terrestrial_path",
     "The free-space range is beyond 1000 km, longer than any terrestrial "
     "path."},
    {"beyond_10000km",
     "A range lies beyond 10 000 km, where the ground-wave curves end."},
    {"d_curve_unknown_ground",
     "No d_curve: the ground-wave curve needs the ground, not only E_1kW."},
    {"d_curve_airborne",
     "No d_curve: the ground-wave curve is for a receiver at ground level."},
    {"curve_no_value",
     "The ground-wave model has no value on part of the curve (its residue\n"
     "series failed): d_curve or curve_vs_model_dB is left out."},
    {"model_range_in_near_field",
     "No curve_vs_model_dB: d_interference lies in the near field, short of\n"
     "the ground-wave curve."},
    {"curve_far_from_model",
     "The slope model misjudges the field at its own range by more than 6 dB\n"
     "(curve_vs_model_dB, below 0 where it overstates the field): d_curve is\n"
     "the range over this ground."},
    {"E_1kW_from_path",
     "E_1kW is the 40 dB/decade line tangent to the field along the path, at\n"
     "1 km (E_1km is the field there); the slope model goes on from it as if\n"
     "the whole path were of one ground, d_curve follows the path."},
    {"path_field_rises",
     "Along the path the field rises again within the range (from rise_from,\n"
     "by rise_dB), beyond a boundary onto a better ground: d_curve is the\n"
     "farthest distance where it reaches E_int."},
    {"beyond_path_end",
     "A range lies beyond the end of the path, where the field is not known."},
    {"limit_not_monotonic",
     "A higher limit than H_dBuA_max gives a range within the separation\n"
     "again (the slope model's range falls where its regime changes):\n"
     "H_dBuA_max is the largest limit up to which every limit keeps it."},
    {"separation_beyond_curve",
     "No H_dBuA_max_curve: the separation lies beyond the end of the\n"
     "ground-wave curve, where the field is not known."},
    {"devices_in_near_field",
     "Devices stand nearer the victim than 2.354 radian wavelengths, in\n"
     "their near field, where the slope model's 1/d^2 and 1/d^3 laws hold."},
    {"devices_beyond_model",
     "Devices stand beyond what the propagation model holds (at ground\n"
     "level 80/f(MHz)^(1/3) km, airborne 1000 km): their field is extrapolated."},
    {"heights_short_range",
     "d_curve, d_tangent or the separation lies where the antennas' heights\n"
     "are not small against the distance: the field there is that of the\n"
     "direct and the ground-reflected rays with the surface wave over the\n"
     "impedance plane (valid for k R >> 1), not P.368's height gain."},
    {"heights_reference_form",
     "d_curve, d_tangent or the separation lies from 300 (h_tx + h_rx) and\n"
     "1 km on, where the field is P.368's height gain as the method gives\n"
     "it, but where the direct and the ground-reflected rays over the\n"
     "impedance plane still differ from it by more than 0.05 dB (up to\n"
     "about 1.1 dB over water at HF): the field steps there by that much."},
    {"heights_field_rises",
     "Near the raised antenna the field rises with distance (from rise_from,\n"
     "by rise_dB: the monopole's null overhead, the two rays' lobes): d_curve\n"
     "is the farthest distance where it reaches E_int."},
    {"heights_beyond_slope_model",
     "The antennas stand above the ground: E_1kW and d_curve follow the\n"
     "heights, but the slope model's regimes are those of ERC Report 69 at\n"
     "ground level (or airborne), which this curve leaves far behind: d_curve\n"
     "is the range at these heights."},
    {"airborne_curve_beside",
     "The receiver is airborne: d_interference is the free-space range;\n"
     "d_curve, beside it, is the range on the ground-wave curve of the ground\n"
     "given (at the heights given), curve_vs_model_dB the curve against free\n"
     "space at d_interference."},
    {"limit_unverified",
     "The limit mask's row was not verified in its primary text (status\n"
     "SECONDARY or UNVERIFIED): check the limit against the text itself."},
    {"limit_from_E_field",
     "The E-field limit is converted to H by 51.5 dB, the free-space\n"
     "impedance: at the measuring distance the point can lie in the near\n"
     "field, and the rule texts define no conversion of their own."},
    {"victim_unverified",
     "The victim's criterion was not verified in its primary text (status\n"
     "SECONDARY or UNVERIFIED): check it against the text itself."},
    {"victim_out_of_band",
     "The frequency lies outside the victim service's band."},
}};

// Every note has its entry: a table longer than the notes does not
// compile, a shorter one leaves an entry empty.
static_assert(std::ranges::none_of(kNotes, [](const NoteEntry& e) {
  return e.code.empty() || e.text.empty();
}));

const NoteEntry& entry(Note note) {
  return kNotes[static_cast<std::size_t>(note)];
}

}  // namespace

std::string_view note_code(Note note) { return entry(note).code; }

std::string_view note_text(Note note) { return entry(note).text; }

void NoteList::add(Note note) {
  for (std::size_t i = 0; i < size_; ++i)
    if (notes_[i] == note) return;
  notes_[size_] = note;
  codes_[size_] = note_code(note);
  ++size_;
}

}  // namespace looprange::studies
