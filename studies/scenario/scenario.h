// One scenario of the interference model, typed: the source (a field limit,
// or the separation a limit is sought for), the receiver (airborne, or at
// ground level with the ground wave's E_1kW given or derived over a ground
// or a path), the field curve under it, the threshold (a service level, a
// wanted field and protection ratio, or the noise given, of an environment
// or at a place, with I/N), the bandwidth and whether the interference is
// broadband. The studies tool's inputs as typed (options/scenario_inputs.h)
// become one by resolve() (options/resolve_scenario.h). run_scenario() sets
// the inputs of a calculation and runs the model's calculation cycle on it,
// the one the calculator runs; over a known ground it finds the range on
// the field curve beside it.
#ifndef LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_
#define LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/calculation.h"
#include "propagation/curve_models.h"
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

// The source: the loop's field limit at the measuring distance (dBuA/m), or
// the separation (m) for which the largest limit is sought.
struct FieldLimit {
  double H_dBuA;
};
struct Separation {
  double d_m;
};
using Source = std::variant<FieldLimit, Separation>;

// The receiver: in free space, or at ground level, where the ground wave's
// E_1kW is given or derived over a known ground (a standard one, or its
// constants) or a path.
struct Airborne {};
struct E1kWGiven {
  double E_1kW_dBuV_m;
};
struct KnownGround {
  double sigma;                      // S/m
  double epsilon_r;                  // relative
  const Ground* standard = nullptr;  // the standard ground named, if one was
};
struct KnownPath {
  std::shared_ptr<const GroundPath> path;
};
struct AtGround {
  std::variant<E1kWGiven, KnownGround, KnownPath> ground_wave;
};
using Receiver = std::variant<Airborne, AtGround>;

// The threshold: a level the service sets, given or as the wanted field
// less the protection ratio; or the noise, of which the interference may be
// I/N, given in 2.7 kHz, computed for an environment, or computed for an
// environment at a place, season and hour.
struct ServiceLevel {
  double Max_E_int_dBuV_m;
};
struct WantedField {
  double E_wanted_dBuV_m;
  double protection_ratio_dB;
};
struct NoiseGiven {
  double E_noise_dBuV_m;
};
struct EnvironmentNoise {
  const NoiseEnvironment* environment;
  const NoiseDecile* decile;
};
struct PlaceNoiseAt {
  const NoiseEnvironment* environment;
  const NoiseDecile* decile;
  NoisePlaceTime place;
  bool galactic = true;
};
struct NoiseLimit {
  std::variant<NoiseGiven, EnvironmentNoise, PlaceNoiseAt> noise;
  double i_n_dB = 0;  // the interference tolerated against the noise
};
using Threshold = std::variant<ServiceLevel, WantedField, NoiseLimit>;

// The measuring distance when none is given: the usual one of loop
// emission measurements.
inline constexpr double kDefaultMeasuringDistance = 10.0;

struct Scenario {
  double freq_Hz = 0;
  Source source = FieldLimit{0};
  double r_m = kDefaultMeasuringDistance;  // the measuring distance
  Receiver receiver = Airborne{};
  // The field curve under a receiver at ground level over a known ground or
  // path (propagation/curve_models.h); none in free space or with E_1kW
  // given.
  std::optional<CurveModel> propagation;
  Threshold threshold = ServiceLevel{0};
  double BW_Hz = 0;  // of the victim receiver
  bool broadband = false;
  // Where the values came from where a limit mask, a victim or an E-field
  // limit took part (resolve() applies them); the result shows them as its
  // *_source columns.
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
  // The range on the field curve, for a receiver at ground level over a
  // known ground or path (not E_1kW given); none otherwise.
  std::optional<CurveRange> curve;
  // What text shows for d_curve where the field still reaches E_int where
  // the curve ends: "> 10000 km", or "> 70 km" at the end of a path.
  std::string beyond_curve;
  // Antennas above the ground: below this distance (m) the field curve is
  // the short-range form of groundwave_heights.h, the two rays over the
  // impedance plane; none at ground level.
  std::optional<double> short_range_join_m;
  // From the join out to this distance (m) the field is P.368's height
  // gain although the two rays still part from it by more than 0.05 dB;
  // the join distance where they do not.
  std::optional<double> rays_apart_until_m;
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

// Runs the model on a scenario, the range on the field curve with a solver
// from `curves`, and finds the notes; with a separation, first the limits
// for it, and then the model at the slope model's limit; the noise at a
// place comes from `places`, which a scenario with a place needs
// (std::logic_error without). Throws ArithmeticFault should a step of the
// model fault all the same, an input_error() when the place's coefficient
// file cannot be used or the curve has no E_1kW.
ScenarioResult run_scenario(const Scenario& scenario, CurveCache& curves,
                            PlaceNoiseSource* places = nullptr);

// The same for a single scenario.
ScenarioResult run_scenario(const Scenario& scenario);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_SCENARIO_H_
