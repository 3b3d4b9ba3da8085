#include "propagation/groundwave_heights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "propagation/height_gain.h"
#include "propagation/impedance_plane_field.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;

const Complex kEighthTurn = std::polar(1.0, std::numbers::pi / 4.0);

// The nearest distance of the model, m: the join is looked for down to it.
constexpr double kNearest_m = 1.0;

// Grid points a decade on which the two forms are compared.
constexpr double kJoinGridPerDecade = 50.0;

HeightsAttenuation attenuation_of(GroundwaveMethod method, HeightsForm form,
                                  Complex W) {
  return {20.0 * std::log10(std::abs(W)), method, form, {}};
}

HeightsField field_of(double distance_m, const HeightsAttenuation& a) {
  if (!a.dB) return {std::nullopt, a.method, a.form, a.refusal};
  const double E = kGroundwaveReferenceField_dBuV -
                   20.0 * std::log10(distance_m / 1000.0) + *a.dB;
  return {E, a.method, a.form, {}};
}

HeightsField field_of(const GroundwaveField& f) {
  return {f.E_dBuV_m, f.method, HeightsForm::long_range, f.refusal};
}

// The two forms below the switch distance, which need no roots.
struct FlatForms {
  const GroundwavePath& path;
  AntennaHeights heights;
  const FlatEarthAttenuation& flat;
  Complex flat_gains;

  HeightsAttenuation long_range(double distance_m) const {
    return attenuation_of(GroundwaveMethod::flat_earth, HeightsForm::long_range,
                          flat(path.x_per_m * distance_m) * flat_gains);
  }

  HeightsAttenuation short_range(double distance_m) const {
    const double x = path.x_per_m * distance_m;
    const Complex F = sommerfeld_norton(-kEighthTurn * path.q * std::sqrt(x));
    const Complex plane = impedance_plane_attenuation(
        path.k_per_m, path.delta, heights.tx_m, heights.rx_m, distance_m);
    return attenuation_of(GroundwaveMethod::flat_earth,
                          HeightsForm::short_range, plane * (flat(x) / F));
  }

  bool agree(double distance_m) const {
    const HeightsAttenuation a = long_range(distance_m);
    const HeightsAttenuation b = short_range(distance_m);
    // NaN compares false: a form without a value never agrees.
    return std::abs(*a.dB - *b.dB) <= kFormJoin_dB;
  }
};

// The join distance: down from the switch distance d_sw on the grid
// d_k = d_sw 10^(-k / 50), the last point before the first where the forms
// part by more than kFormJoin_dB (d_sw itself when they part at once).
// The first grid point below down_to_m, where the forms still agree, ends
// the search: the join lies below it, and that point is given.
double find_join_m(const FlatForms& forms, double down_to_m) {
  const double switch_m = forms.path.switch_distance_m;
  double previous_m = switch_m;
  for (int k = 1;; ++k) {
    const double d_m =
        switch_m * std::pow(10.0, -static_cast<double>(k) / kJoinGridPerDecade);
    if (!forms.agree(d_m)) return previous_m;
    if (d_m < down_to_m) return d_m;
    previous_m = d_m;
  }
}

}  // namespace

double reference_form_from_m(AntennaHeights heights) {
  return std::max(kReferenceFormFrom_m,
                  kReferenceFormHeightsRatio * (heights.tx_m + heights.rx_m));
}

std::string_view form_name(HeightsForm form) {
  return form == HeightsForm::long_range ? "long_range" : "short_range";
}

GroundwaveHeightsCurve::GroundwaveHeightsCurve(const GroundwaveInputs& in,
                                               AntennaHeights heights)
    : path_(groundwave_path(in)),
      heights_(heights),
      at_ground_(heights.tx_m == 0.0 && heights.rx_m == 0.0),
      flat_(path_.q),
      join_m_(0.0),
      rays_apart_m_(0.0) {
  if (at_ground_) {
    ground_.emplace(in);
    flat_gains_ = 1.0;
    return;
  }
  const double y_tx = reduced_height(path_.k_per_m, path_.nu, heights.tx_m);
  const double y_rx = reduced_height(path_.k_per_m, path_.nu, heights.rx_m);
  flat_gains_ = flat_earth_height_gain(path_.q, y_tx) *
                flat_earth_height_gain(path_.q, y_rx);
  series_.emplace(path_.q, y_tx, y_rx, path_.x_per_m * path_.switch_distance_m);
  rays_apart_m_ =
      find_join_m({path_, heights_, flat_, flat_gains_}, kNearest_m);
  join_m_ = std::min(rays_apart_m_, reference_form_from_m(heights));
}

HeightsField GroundwaveHeightsCurve::field(double distance_m) const {
  if (at_ground_) return field_of(ground_->field(distance_m));
  return field_of(distance_m, attenuation(distance_m));
}

CurveField GroundwaveHeightsCurve::at(double distance_m) const {
  const HeightsField f = field(distance_m);
  return {f.E_dBuV_m, f.refusal};
}

FieldCurveHints GroundwaveHeightsCurve::hints() const {
  if (at_ground_) return ground_->hints();
  FieldCurveHints hints;
  hints.switch_distances_m = {path_.switch_distance_m};
  // The step of up to kFormJoin_dB where the short-range form gives way.
  if (join_m_ >= kNearest_m && join_m_ < path_.switch_distance_m)
    hints.switch_distances_m.insert(hints.switch_distances_m.begin(), join_m_);
  hints.peaks = true;
  return hints;
}

double GroundwaveHeightsCurve::E_1km_dBuV_m() const {
  if (at_ground_) return ground_->E_1km_dBuV_m();
  return at(1000.0).E_dBuV_m.value();
}

HeightsAttenuation GroundwaveHeightsCurve::attenuation(
    double distance_m) const {
  if (distance_m < join_m_) return short_range_attenuation(distance_m);
  return long_range_attenuation(distance_m);
}

HeightsAttenuation GroundwaveHeightsCurve::long_range_attenuation(
    double distance_m) const {
  if (at_ground_) {
    const GroundwaveAttenuation a = ground_->attenuation(distance_m);
    return {a.dB, a.method, HeightsForm::long_range, a.refusal};
  }
  if (distance_m < path_.switch_distance_m)
    return FlatForms{path_, heights_, flat_, flat_gains_}.long_range(
        distance_m);
  if (!series_->failure().empty())
    return {std::nullopt, GroundwaveMethod::residue_series,
            HeightsForm::long_range, series_->failure()};
  return attenuation_of(GroundwaveMethod::residue_series,
                        HeightsForm::long_range,
                        series_->attenuation(path_.x_per_m * distance_m));
}

HeightsAttenuation GroundwaveHeightsCurve::short_range_attenuation(
    double distance_m) const {
  return FlatForms{path_, heights_, flat_, flat_gains_}.short_range(distance_m);
}

HeightsField groundwave_field_at_heights(const GroundwaveInputs& in,
                                         AntennaHeights heights,
                                         double distance_m) {
  if (heights.tx_m == 0.0 && heights.rx_m == 0.0)
    return field_of(groundwave_field(in, distance_m));
  const GroundwavePath path = groundwave_path(in);
  const double y_tx = reduced_height(path.k_per_m, path.nu, heights.tx_m);
  const double y_rx = reduced_height(path.k_per_m, path.nu, heights.rx_m);
  if (distance_m >= path.switch_distance_m) {
    // The roots that this one distance needs, no more.
    const double x = path.x_per_m * distance_m;
    const ElevatedResidueSeries series(path.q, y_tx, y_rx, x);
    if (!series.failure().empty())
      return {std::nullopt, GroundwaveMethod::residue_series,
              HeightsForm::long_range, series.failure()};
    return field_of(distance_m, attenuation_of(GroundwaveMethod::residue_series,
                                               HeightsForm::long_range,
                                               series.attenuation(x)));
  }
  const FlatEarthAttenuation flat(path.q);
  const FlatForms forms{path, heights, flat,
                        flat_earth_height_gain(path.q, y_tx) *
                            flat_earth_height_gain(path.q, y_rx)};
  if (distance_m >= reference_form_from_m(heights))
    return field_of(distance_m, forms.long_range(distance_m));
  // The grid down to this distance decides which form it takes, as on a
  // curve.
  const double join_m = find_join_m(forms, distance_m);
  return field_of(distance_m, distance_m < join_m
                                  ? forms.short_range(distance_m)
                                  : forms.long_range(distance_m));
}

}  // namespace looprange
