#include "studies/scenario/result_columns.h"

#include "studies/scenario/limit_mask.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {
namespace {

using Result = ScenarioResult;

// Quantities that only one kind of scenario has are nothing in the others:
// E_1kW and what follows from it are ground-level only, the noise figures
// noise-limited only, Max_E_int service-limited only.
Value on_ground(const Result& r, Real value) {
  return r.rec.groundwave ? Value(value.value()) : Value();
}
Value if_noise(const Result& r, Real value) {
  return r.rec.NotNoise ? Value() : Value(value.value());
}
Value optional_number(const std::optional<double>& value) {
  return value ? Value(*value) : Value();
}
Value text_or_nothing(std::string_view text) {
  return text.empty() ? Value() : Value(text);
}

Value range_on_curve(const Result& r) {
  if (!r.curve) return Value();
  if (r.curve->d_curve) return Value(*r.curve->d_curve);
  if (r.curve->where == CurveCrossing::Where::above_at_end)
    return Value(NoNumber{r.beyond_curve});
  return Value();
}

Value curve_vs_model(const Result& r) {
  return r.curve && r.curve->curve_vs_model_dB
             ? Value(*r.curve->curve_vs_model_dB)
             : Value();
}

Value regime(const Result& r) {
  return Value(
      Named{regime_name(r.regime), regime_words(r.regime, r.rec.groundwave)});
}

constexpr auto kNumber = ColumnKind::number;
constexpr auto kFlag = ColumnKind::flag;
constexpr auto kText = ColumnKind::text;
constexpr auto kValue = ColumnRole::value;
// The widest usual texts, for text tables: the longest phrase of
// regime_words(), two codes of notes (as most results have at most), and
// d_curve beyond the curve's end ("> 10000 km", or the end of a path).
constexpr int kRegimeWords = 29;
constexpr int kNotes = 40;
constexpr int kBeyondCurve = 10;
constexpr int kNanowatts = 12;  // "5.599e+06 nW"

constexpr ResultColumn kColumns[]{
    {{"freq", "Frequency", "Hz", kNumber},
     [](const Result& r) { return Value(r.rec.freq.value()); }},
    {{"H_dBuA", "Field strength limit", "dBuA/m", kNumber},
     [](const Result& r) { return Value(r.rec.H_dBuA.value()); }},
    {{"r", "Measuring distance", "m", kNumber},
     [](const Result& r) { return Value(r.rec.r.value()); }},
    {{"groundwave", "Receiver at ground level", "", kFlag},
     [](const Result& r) { return Value(r.rec.groundwave); }},
    {{"E_1kW", "40 dB/decade line of 1 kW at 1 km", "dBuV/m", kNumber},
     [](const Result& r) { return on_ground(r, r.rec.E_1kW); }},
    {{"E_1kW_source", "E_1kW from", "", kText, 30},
     [](const Result& r) { return text_or_nothing(r.E_1kW_source); }},
    {{"NotNoise", "Limited by a service level", "", kFlag},
     [](const Result& r) { return Value(r.rec.NotNoise); }},
    {{"Max_E_int", "Acceptable interference", "dBuV/m", kNumber},
     [](const Result& r) {
       return r.rec.NotNoise ? Value(r.rec.Max_E_int.value()) : Value();
     }},
    {{"E_noise", "Noise field in 2.7 kHz", "dBuV/m", kNumber},
     [](const Result& r) { return if_noise(r, r.rec.E_noise); }},
    {{"E_noise_source", "E_noise from", "", kText, 23},
     [](const Result& r) { return text_or_nothing(r.E_noise_source); }},
    {{"BW", "Receiver bandwidth", "Hz", kNumber},
     [](const Result& r) { return Value(r.rec.BW.value()); }},
    {{"broadband", "Broadband interference", "", kFlag},
     [](const Result& r) { return Value(r.rec.broadband); }},
    {{"d_transition", "20/40 dB/decade transition", "m", kNumber},
     [](const Result& r) { return on_ground(r, r.rec.d_transition); }},
    // The bandwidth ratio is applied only as the broadband correction
    // (MaxINR), which text shows: there it would read as a correction
    // applied where it is not.
    {{"BW_ratio", "Bandwidth ratio", "dB", kNumber, 0, kValue, false},
     [](const Result& r) { return Value(r.rec.BW_ratio.value()); }},
    {{"MaxINR", "Broadband correction", "dB", kNumber},
     [](const Result& r) { return Value(r.rec.MaxINR.value()); }},
    {{"H", "Field strength limit", "A/m", kNumber},
     [](const Result& r) { return Value(r.rec.H.value()); }},
    {{"lab_rad", "Radian wavelength", "m", kNumber},
     [](const Result& r) { return Value(r.rec.lab_rad.value()); }},
    {{"K", "Moment over field", "m3", kNumber},
     [](const Result& r) { return Value(r.rec.K.value()); }},
    {{"m", "Magnetic dipole moment", "A.m2", kNumber},
     [](const Result& r) { return Value(r.rec.m.value()); }},
    {{"P_erp", "Effective radiated power", "W", kNumber},
     [](const Result& r) { return Value(r.rec.P_erp.value()); }},
    {{"P_erp_dB", "Effective radiated power", "dBkW", kNumber},
     [](const Result& r) { return Value(r.rec.P_erp_dB.value()); }},
    // In nW as its key says, as the calculator shows it: the milliwatts of
    // a reader are some 1e+08 nW, wider than a prefixed number.
    {{"P_erp_nW", "Effective radiated power", "nW", kNumber, kNanowatts},
     [](const Result& r) { return Value(r.rec.P_erp_nW.value()); }},
    {{"E_int_1km", "Loop's ground wave at 1 km", "dBuV/m", kNumber},
     [](const Result& r) { return on_ground(r, r.rec.E_int_1km); }},
    {{"E_noise_BW", "Noise field in the bandwidth", "dBuV/m", kNumber},
     [](const Result& r) { return if_noise(r, r.rec.E_noise_BW); }},
    {{"E_int", "Tolerated interference field", "dBuV/m", kNumber},
     [](const Result& r) { return Value(r.rec.E_int.value()); }},
    {{"H_int", "Tolerated magnetic field", "A/m", kNumber},
     [](const Result& r) { return Value(r.rec.H_int.value()); }},
    {{"d_interference", "Interference range", "m", kNumber},
     [](const Result& r) { return Value(r.rec.d_interference.value()); }},
    {{"direction", "Direction of the larger field", "", kText, 8},
     [](const Result& r) { return Value(direction_name(r.direction)); }},
    {{"regime", "Propagation regime", "", kText, kRegimeWords}, regime},
    {{"d_curve", "Range on the ground-wave curve", "m", kNumber, kBeyondCurve},
     range_on_curve},
    {{"curve_vs_model_dB", "Curve vs slope model", "dB", kNumber},
     curve_vs_model},
    {{"notes", "Notes", "", kText, kNotes},
     [](const Result& r) { return Value(r.notes.codes()); }},
    // The ground's constants where E_1kW is computed over a ground; added
    // after the others, so that every column keeps its place. A single
    // result's text says them in E_1kW_source: only --columns shows them.
    {{"sigma", "Ground conductivity", "S/m", kNumber, 0, kValue, false},
     [](const Result& r) { return r.sigma ? Value(*r.sigma) : Value(); }},
    {{"epsilon", "Relative permittivity", "", kNumber, 0, kValue, false},
     [](const Result& r) { return r.epsilon ? Value(*r.epsilon) : Value(); }},
    // Along a path, where the field first rises again within the range
    // (the note path_field_rises), and by how much.
    {{"rise_from", "Field rises again from", "m", kNumber},
     [](const Result& r) {
       return r.curve && r.curve->rise ? Value(r.curve->rise->from_m) : Value();
     }},
    {{"rise_dB", "Field rises again by", "dB", kNumber},
     [](const Result& r) {
       return r.curve && r.curve->rise ? Value(r.curve->rise->gain_dB)
                                       : Value();
     }},
    // The reference bandwidth of the broadband correction, and the inputs
    // of the threshold beyond the service level and the noise: the wanted
    // field and protection ratio the service level came from, the tolerated
    // I/N and the decile of a computed noise.
    {{"BW_ref", "Broadband reference bandwidth", "Hz", kNumber},
     [](const Result& r) { return Value(r.BW_ref); }},
    {{"E_wanted", "Wanted field", "dBuV/m", kNumber},
     [](const Result& r) { return optional_number(r.wanted_field); }},
    {{"protection_ratio", "Protection ratio", "dB", kNumber},
     [](const Result& r) { return optional_number(r.protection_ratio); }},
    {{"I_N", "Interference-to-noise ratio", "dB", kNumber},
     [](const Result& r) { return optional_number(r.i_n); }},
    {{"noise_decile", "Noise decile", "", kText, 6},
     [](const Result& r) {
       return r.noise_decile ? Value(r.noise_decile->name) : Value();
     }},
    // Where E_1kW is derived from the ground or path: the field of 1 kW at
    // 1 km, which E_1kW, the 40 dB/decade line's, is not, and where that
    // line touches the curve.
    {{"E_1km", "Ground wave of 1 kW at 1 km", "dBuV/m", kNumber},
     [](const Result& r) { return optional_number(r.E_1km); }},
    {{"d_tangent", "Tangent's touch point", "m", kNumber},
     [](const Result& r) { return optional_number(r.d_tangent); }},
    // Where presets took part (presets.h): the limit mask's row and the
    // victim, an E-field limit before its conversion, and where each value
    // came from; empty otherwise.
    {{"E_limit", "Field strength limit as an E field", "dBuV/m", kNumber},
     [](const Result& r) { return optional_number(r.presets.E_limit_dBuV_m); }},
    {{"limit", "Limit mask", "", kText, 16},
     [](const Result& r) {
       return r.presets.limit_row
                  ? Value(std::string_view(r.presets.limit_row->mask))
                  : Value();
     }},
    {{"limit_row", "Limit mask's row", "", kText, 24},
     [](const Result& r) {
       return r.presets.limit_row
                  ? Value(std::string_view(r.presets.limit_row->id))
                  : Value();
     }},
    {{"victim", "Victim service", "", kText, 20},
     [](const Result& r) {
       return r.presets.victim ? Value(std::string_view(r.presets.victim->id))
                               : Value();
     }},
    {{"H_dBuA_source", "Field strength limit from", "", kText, 24},
     [](const Result& r) { return text_or_nothing(r.H_dBuA_source); }},
    {{"r_source", "Measuring distance from", "", kText, 24},
     [](const Result& r) { return text_or_nothing(r.r_source); }},
    {{"BW_source", "Receiver bandwidth from", "", kText, 20},
     [](const Result& r) { return text_or_nothing(r.BW_source); }},
    {{"Max_E_int_source", "Acceptable interference from", "", kText, 20},
     [](const Result& r) { return text_or_nothing(r.Max_E_int_source); }},
    {{"E_wanted_source", "Wanted field from", "", kText, 20},
     [](const Result& r) { return text_or_nothing(r.E_wanted_source); }},
    {{"protection_ratio_source", "Protection ratio from", "", kText, 20},
     [](const Result& r) {
       return text_or_nothing(r.protection_ratio_source);
     }},
    {{"I_N_source", "Interference-to-noise ratio from", "", kText, 20},
     [](const Result& r) { return text_or_nothing(r.I_N_source); }},
};

// The answer to the inverse question (a result with a separation).
Value limit_curve(const Result& r) {
  return r.limit && r.limit->H_dBuA_max_curve
             ? Value(*r.limit->H_dBuA_max_curve)
             : Value();
}

constexpr ResultColumn kLimitColumns[]{
    {{"separation", "Required separation", "m", kNumber},
     [](const Result& r) {
       return r.limit ? Value(r.limit->separation) : Value();
     }},
    {{"H_dBuA_max", "Largest limit", "dBuA/m", kNumber},
     [](const Result& r) {
       return r.limit ? Value(r.limit->H_dBuA_max) : Value();
     }},
    {{"H_dBuA_max_curve", "Largest limit, curve", "dBuA/m", kNumber},
     limit_curve},
    // With a limit mask: its limit at the measuring distance, and the
    // margin of the largest limit over it (positive: the mask keeps the
    // range within the separation).
    {{"H_dBuA_mask", "Limit mask's limit", "dBuA/m", kNumber},
     [](const Result& r) { return optional_number(r.presets.mask_H_dBuA); }},
    {{"margin_dB", "Margin over the mask", "dB", kNumber},
     [](const Result& r) {
       return r.limit && r.presets.mask_H_dBuA
                  ? Value(r.limit->H_dBuA_max - *r.presets.mask_H_dBuA)
                  : Value();
     }},
    {{"margin_curve_dB", "Margin over the mask, curve", "dB", kNumber},
     [](const Result& r) {
       return r.limit && r.limit->H_dBuA_max_curve && r.presets.mask_H_dBuA
                  ? Value(*r.limit->H_dBuA_max_curve - *r.presets.mask_H_dBuA)
                  : Value();
     }},
};

// The largest limit as the moment that makes it, K being the scenario's
// own at its frequency and measuring distance.
Value moment_of_limit(const Result& r, std::optional<double> H_dBuA) {
  if (!r.limit || !H_dBuA) return Value();
  return Value(
      moment_of_field_limit(*H_dBuA, r.rec.freq.value(), r.rec.r.value()));
}

constexpr ResultColumn kMomentAnswerColumns[]{
    {{"m_max", "Largest moment", "A.m2", kNumber},
     [](const Result& r) {
       return moment_of_limit(
           r, r.limit ? std::optional(r.limit->H_dBuA_max) : std::nullopt);
     }},
    {{"m_max_curve", "Largest moment, curve", "A.m2", kNumber},
     [](const Result& r) {
       return moment_of_limit(
           r, r.limit ? r.limit->H_dBuA_max_curve : std::nullopt);
     }},
};

constexpr Column kCurrentAnswerColumns[]{
    {"I_max", "Largest coil current", "A", kNumber},
    {"I_max_curve", "Largest coil current, curve", "A", kNumber},
};

}  // namespace

std::span<const ResultColumn> moment_answer_columns() {
  return kMomentAnswerColumns;
}

std::span<const Column> current_answer_columns() {
  return kCurrentAnswerColumns;
}

std::vector<Value> current_answer(const ScenarioResult& result,
                                  const CoilWinding& winding) {
  std::vector<Value> values;
  for (const ResultColumn& moment : kMomentAnswerColumns) {
    const Value m = moment.value_of(result);
    values.push_back(std::holds_alternative<double>(m)
                         ? Value(winding.current_A(std::get<double>(m)))
                         : Value());
  }
  return values;
}

std::span<const ResultColumn> result_columns() { return kColumns; }

std::span<const ResultColumn> limit_columns() { return kLimitColumns; }

bool is_number_column(const ResultColumn& column) {
  return column.kind == ColumnKind::number;
}

const ResultColumn* find_number_column(std::string_view key) {
  for (const ResultColumn& column : kColumns)
    if (column.key == key && is_number_column(column)) return &column;
  for (const ResultColumn& column : kLimitColumns)
    if (column.key == key) return &column;
  return nullptr;
}

bool is_limit_column(const ResultColumn& column) {
  for (const ResultColumn& c : kLimitColumns)
    if (&c == &column) return true;
  return false;
}

std::string_view direction_name(Direction direction) {
  return direction == Direction::coplanar ? "coplanar" : "coaxial";
}

}  // namespace looprange::studies
