// The seam between the models of propagation and what is found on their
// curves: a field curve is the field of 1 kW (the convention of
// groundwave.h) against distance, at one frequency over one model with its
// parameters, from 1 m to where it ends. The range on the field curve
// (curve_range.h), its E_1kW (tangent_intercept.h) and the studies tool's
// curve cache take any FieldCurve; each model (the homogeneous ground wave,
// a mixed path, ...) is one implementation, and one entry in the table of
// models (curve_models.h).
#ifndef LOOPRANGE_PROPAGATION_FIELD_CURVE_H_
#define LOOPRANGE_PROPAGATION_FIELD_CURVE_H_

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace looprange {

// Where every field curve ends at the latest, in m.
inline constexpr double kCurveEnd_m = 1e7;

// The 1 kW field at one distance of a curve.
struct CurveField {
  std::optional<double> E_dBuV_m;  // none where the model has no value
  std::string_view refusal;        // then why (a static text)
};

// What a search over a curve needs to know of its shape, so that a coarse
// table over log d brackets every level and every maximum.
struct FieldCurveHints {
  // Points a decade of the range search's table.
  double points_per_decade = 8.0;
  // Where the field steps from one formula to the next (a ground's switch
  // distance): the table holds both sides, and a level within the step is
  // crossed there.
  std::vector<double> switch_distances_m;
  // Where the field bends (the ends of a path's sections): points of the
  // table.
  std::vector<double> section_ends_m;
  // Whether the field can rise again with distance (along a path onto a
  // better ground): the table then holds its peaks, and the range search
  // reports the rises.
  bool peaks = false;
  // Where else the field is not smooth (where a ground's term changes
  // formula along a path): the tangent's scan breaks there too, as at the
  // distances above.
  std::vector<double> other_breaks_m;
};

class FieldCurve {
 public:
  virtual ~FieldCurve() = default;

  // The field of 1 kW at distance_m (1 m to end_m()).
  virtual CurveField at(double distance_m) const = 0;

  // Where the curve ends: kCurveEnd_m, or nearer (the end of a path), or
  // infinity for a curve that goes on (the search stops at kCurveEnd_m).
  virtual double end_m() const = 0;

  virtual FieldCurveHints hints() const = 0;

  // The field at 1 km that a result shows beside E_1kW; the curve's own
  // unless the model has a formula of its own there.
  virtual double E_1km_dBuV_m() const { return at(1000.0).E_dBuV_m.value(); }

 protected:
  FieldCurve() = default;
  FieldCurve(const FieldCurve&) = default;
  FieldCurve& operator=(const FieldCurve&) = default;
  FieldCurve(FieldCurve&&) = default;
  FieldCurve& operator=(FieldCurve&&) = default;
};

// A hash of a model's parameters, for the curve cache's key.
inline std::size_t hash_of(std::initializer_list<double> parts,
                           std::size_t hash = 0) {
  for (double part : parts) hash = hash * 1000003 ^ std::hash<double>{}(part);
  return hash;
}

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_FIELD_CURVE_H_
