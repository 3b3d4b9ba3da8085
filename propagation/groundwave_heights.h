// The ground wave of ITU-R P.368 (groundwave.h) with the loop at h_tx and
// the receiver at h_rx above the ground, 0 to 50 m, over one ground.
//
// Long range, the reference's method: the flat-earth W below the switch
// distance times g(y_tx) g(y_rx), g(y) = 1 - q y; the residue series from it
// on with Fock's height-gain functions H_s(y_tx) H_s(y_rx) in each mode
// (height_gain.h, elevated_residue_series.h), the same switch distance
// whatever the heights. The field keeps E0 / d of the horizontal distance d
// and no elevation pattern, sound while the heights are small against d.
//
// Short range, where they are not: the direct and the ground-reflected
// rays and Norton's surface wave over the impedance plane
// (impedance_plane_field.h, valid for k R >> 1), times the curvature
// correction of the ground-level wave at the same distance, W / F, which
// it leaves out (0.05 dB at 3 km, 1.75 dB at 30 km, very dry ground at
// 30 MHz), so that it tends to the long-range form as d grows. It is used
// out to the join distance: from there on, on a grid of 50 points a decade
// down from the switch distance, it stays within kFormJoin_dB of the
// long-range form, which takes over there (a step of at most that much);
// where it never comes that close, out to the switch distance. But the
// join lies no farther than reference_form_from_m(), from where the
// heights are small against the distance and the field is the reference's
// (P.368's quantity, checked against it there): where the rays still part
// from it by more than kFormJoin_dB out there (over water at HF with a
// mast, by up to about 1 dB), the step at the join is that large, and
// rays_apart_until_m() says how far the two disagree.
//
// The source is a short vertical monopole of 1 kW as in groundwave.h,
// vertical polarisation. At both heights 0 every value is groundwave.h's to
// the last bit.
#ifndef LOOPRANGE_PROPAGATION_GROUNDWAVE_HEIGHTS_H_
#define LOOPRANGE_PROPAGATION_GROUNDWAVE_HEIGHTS_H_

#include <cstddef>
#include <optional>
#include <string_view>

#include "propagation/elevated_residue_series.h"
#include "propagation/field_curve.h"
#include "propagation/flat_earth_attenuation.h"
#include "propagation/groundwave.h"

namespace looprange {

// The highest antenna of the model, m (ITU-R P.368's).
inline constexpr double kHighestAntenna_m = 50.0;

// The short-range form gives way to the long-range one from where the two
// stay this close, dB.
inline constexpr double kFormJoin_dB = 0.05;

// The reference's height gain holds where the heights are small against
// the distance: from 300 times their sum, and from 1 km.
inline constexpr double kReferenceFormHeightsRatio = 300.0;
inline constexpr double kReferenceFormFrom_m = 1000.0;

// Heights above the ground in m, each 0 to kHighestAntenna_m (the
// caller's to check).
struct AntennaHeights {
  double tx_m = 0.0;  // the loop
  double rx_m = 0.0;  // the receiver

  bool operator==(const AntennaHeights&) const = default;
};

// The distance in m from which the field at these heights is the
// reference's long-range form whatever the short-range one gives:
// max(kReferenceFormFrom_m, kReferenceFormHeightsRatio (h_tx + h_rx)).
double reference_form_from_m(AntennaHeights heights);

class GroundwaveHeightsCurve;

// The parameters of the model, as a curve's key (curve_models.h).
struct GroundwaveHeightsInputs {
  GroundwaveInputs ground;
  AntennaHeights heights;

  using Curve = GroundwaveHeightsCurve;
  bool operator==(const GroundwaveHeightsInputs&) const = default;
  std::size_t hash() const {
    return hash_of({heights.tx_m, heights.rx_m}, ground.hash());
  }
};

// Which form gave a value.
enum class HeightsForm { long_range, short_range };

// "long_range" or "short_range".
std::string_view form_name(HeightsForm form);

// 20 log10 |W| as in groundwave.h, with the form that gave it.
struct HeightsAttenuation {
  std::optional<double> dB;  // none where the model has no sound value
  GroundwaveMethod method;   // the long-range formula (flat_earth below
                             // the switch distance, the short range too)
  HeightsForm form;
  std::string_view refusal;  // why dB is missing (a static text), else empty
};

struct HeightsField {
  std::optional<double> E_dBuV_m;
  GroundwaveMethod method;
  HeightsForm form;
  std::string_view refusal;
};

// The ground wave at given heights over one ground at one frequency for any
// number of distances: the roots of the residue series and their height
// gains are found once, and the join distance. As a field curve it ends at
// 10 000 km and steps at the switch distance and at the join; above the
// ground it can rise with distance (the receiver in the monopole's null
// overhead, the two rays' lobes).
class GroundwaveHeightsCurve final : public FieldCurve {
 public:
  // Inputs within groundwave.h's domain, heights 0 to kHighestAntenna_m.
  GroundwaveHeightsCurve(const GroundwaveInputs& in, AntennaHeights heights);
  explicit GroundwaveHeightsCurve(const GroundwaveHeightsInputs& in)
      : GroundwaveHeightsCurve(in.ground, in.heights) {}

  double switch_distance_m() const { return path_.switch_distance_m; }

  // Below it the short-range form; 0 at both heights 0, where there is
  // none, and below 1 m (the nearest distance of the model) where it never
  // departs from the long-range form by kFormJoin_dB.
  double join_distance_m() const { return join_m_; }

  // Where the join had to stop at reference_form_from_m(): the distance
  // out to which the two forms part by more than kFormJoin_dB, so that
  // between the join and it the field is the reference's but the rays'
  // differs from it. Else the join distance itself.
  double rays_apart_until_m() const { return rays_apart_m_; }

  // The field at distance_m (1 m to 10 000 km).
  HeightsField field(double distance_m) const;

  CurveField at(double distance_m) const override;
  double end_m() const override { return kCurveEnd_m; }
  FieldCurveHints hints() const override;
  // At both heights 0 groundwave.h's (the flat formula), else the curve's.
  double E_1km_dBuV_m() const override;

  // 20 log10 |W| at distance_m: the field is
  // kGroundwaveReferenceField_dBuV - 20 log10(d / 1 km) plus this.
  HeightsAttenuation attenuation(double distance_m) const;

  // Each form alone, at any distance_m of the model (the short-range one as
  // if it went on past the join and the switch distance, with the flat
  // formula's curvature correction).
  HeightsAttenuation long_range_attenuation(double distance_m) const;
  HeightsAttenuation short_range_attenuation(double distance_m) const;

 private:
  GroundwavePath path_;
  AntennaHeights heights_;
  bool at_ground_;
  std::optional<GroundwaveCurve> ground_;  // both heights 0
  FlatEarthAttenuation flat_;
  std::complex<double> flat_gains_;  // g(y_tx) g(y_rx)
  std::optional<ElevatedResidueSeries> series_;
  double join_m_;
  double rays_apart_m_;
};

// The field at one distance_m, the same as a curve gives, finding only what
// that distance needs (the roots beyond the switch distance, the join
// distance before it).
HeightsField groundwave_field_at_heights(const GroundwaveInputs& in,
                                         AntennaHeights heights,
                                         double distance_m);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_GROUNDWAVE_HEIGHTS_H_
