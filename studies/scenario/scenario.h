// One scenario of the interference model, as the batch front end takes it:
// the inputs of one calculator cycle, with the ground-wave field and the
// noise level either given or computed from a ground and a noise
// environment. run_scenario() sets the inputs of a calculation and runs the
// model's calculation cycle on it, the one the calculator runs; over a known
// ground it finds the range on the ground-wave curve beside it.
#ifndef LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_
#define LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/calculation.h"
#include "propagation/curve_range.h"
#include "propagation/groundwave.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "studies/scenario/curve_cache.h"
#include "studies/scenario/ground_path.h"
#include "studies/scenario/noise_decile.h"
#include "studies/scenario/notes.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/preset_origins.h"

namespace looprange::studies {

// Each input as given, kept where scenario_inputs.def says; unset means not
// given. check_scenario() decides whether a set of them makes a scenario.
struct ScenarioInputs {
#define SCENARIO_INPUT(descriptor, member, type, need, ...) type member{};
#include "studies/scenario/scenario_inputs.def"
#undef SCENARIO_INPUT
  // Not an input: where the values came from, once apply_presets() has
  // filled in what the presets give.
  PresetOrigins presets{};
};

// The answer to the inverse question: the largest field strength limit
// such that every limit up to it gives a range within the separation
// (propagation/field_limit.h), by the slope model and on the curve.
struct LimitAnswer {
  double separation = 0;  // m
  double H_dBuA_max = 0;  // dBuA/m
  // A higher limit gives a range within the separation again.
  bool again_within = false;
  // Where the curve applies: none where the separation lies at or beyond
  // its end (curve_beyond_end) or where it has no value.
  std::optional<double> H_dBuA_max_curve;
  bool curve_beyond_end = false;
  std::string_view curve_refusal{};
};

// Hz, the reference bandwidth of the broadband correction (BW_ratio =
// 10 log10(BW_ref / BW)): 200 Hz up to 150 kHz, 9 kHz above, the
// measuring bandwidths of emission measurements below and above 150 kHz:
// the model's reference_bandwidth(), by which it computes BW_ratio.
double broadband_reference_bandwidth_Hz(double freq_Hz);

// The measuring distance when none is given: the usual one of loop
// emission measurements.
inline constexpr double kDefaultMeasuringDistance = 10.0;

struct ScenarioResult {
  Calculation rec;
  Direction direction = Direction::coaxial;
  Regime regime = Regime::regime_near_inside;
  // Where E_1kW and E_noise came from: "given", "ground wet-ground",
  // "sigma 0.01 S/m, epsilon 30", "environment rural", "environment rural,
  // 50N 8E, January, 20-24 h"; empty when unused.
  std::string E_1kW_source;
  std::string E_noise_source;
  // The threshold's inputs as the result shows them: the wanted field and
  // protection ratio of a service-limited scenario given so; the tolerated
  // I/N (dB, 0 unless given) of a noise-limited one, and the decile of a
  // computed noise.
  std::optional<double> wanted_field;
  std::optional<double> protection_ratio;
  std::optional<double> i_n;
  const NoiseDecile* noise_decile = nullptr;
  // The sources of the noise at a place and their sum, when computed there.
  std::optional<PlaceNoise> place_noise;
  double BW_ref = 0;  // Hz, broadband_reference_bandwidth_Hz()
  // Where E_1kW is derived, from the ground or path: the 1 kW field at
  // 1 km (dBuV/m), and where E_1kW's 40 dB/decade tangent touches the
  // curve (m).
  std::optional<double> E_1km;
  std::optional<double> d_tangent;
  // The ground's constants E_1kW was computed with (S/m, relative); none
  // when it was given, taken along a path or the receiver is airborne.
  std::optional<double> sigma;
  std::optional<double> epsilon;
  // The range on the ground-wave curve, for a receiver at ground level
  // over a known ground or path (not E_1kW given); none otherwise.
  std::optional<CurveRange> curve;
  // What text shows for d_curve where the field still reaches E_int where
  // the curve ends: "> 10000 km", or "> 70 km" at the end of a path.
  std::string beyond_curve;
  // With a separation: the answer, and every value above is that of the
  // scenario at its limit H_dBuA_max.
  std::optional<LimitAnswer> limit;
  // Where a preset or an E-field limit took part: the origins, and each
  // value's as its *_source column writes it ("given", "default", "limit
  // fcc-15-209-490k-1705k", "victim ndb-adf", "E field"); empty otherwise
  // and where the value is not used.
  PresetOrigins presets;
  std::string H_dBuA_source;
  std::string r_source;
  std::string BW_source;
  std::string Max_E_int_source;
  std::string E_wanted_source;
  std::string protection_ratio_source;
  std::string I_N_source;
  NoteList notes;
};

// The range on the ground-wave curve is found for a receiver at ground
// level over a known ground: a standard one, its constants or a path, not
// E1kW given in its place. Whether it is for inputs given so (a study asks of
// the inputs its rows may give).
bool curve_applies(bool airborne, bool E1kW, bool ground);

// Whether it is for these inputs.
bool curve_applies(const ScenarioInputs& in);

// Runs the model on inputs that check_scenario() accepted, the range on the
// ground-wave curve with a solver from `curves`, and finds the notes; with
// a separation, first the limits for it, and then the model at the slope
// model's limit; the
// noise at a place comes from `places`, which a scenario with a place needs
// (std::logic_error without). Throws ArithmeticFault should a step of the
// model fault all the same, an input_error() when the place's coefficient file
// cannot be used.
ScenarioResult run_scenario(const ScenarioInputs& in, CurveCache& curves,
                            PlaceNoiseSource* places = nullptr);

// The same for a single scenario.
ScenarioResult run_scenario(const ScenarioInputs& in);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_
