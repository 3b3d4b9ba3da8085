#include "propagation/field_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "propagation/curve_range.h"
#include "propagation/tangent_intercept.h"

namespace looprange {
namespace {

// A curve of a closed form, known to no model: E(d) = 100 - 20 log10(d)
// dBuV/m (d in m), with a bump of +10 dB at 1 km on request (a tenth of
// it 0.2 decade away), ending at end_m.
class ClosedFormCurve final : public FieldCurve {
 public:
  ClosedFormCurve(double end_m, bool bump) : end_m_(end_m), bump_(bump) {}
  CurveField at(double d) const override {
    const double bump =
        bump_ ? 10.0 * std::exp(-std::pow(std::log10(d / 1000) / 0.2, 2)) : 0;
    return {100 - 20 * std::log10(d) + bump, {}};
  }
  double end_m() const override { return end_m_; }
  FieldCurveHints hints() const override {
    FieldCurveHints hints;
    hints.peaks = bump_;
    return hints;
  }

 private:
  double end_m_;
  bool bump_;
};

// The range search and the tangent take any curve: on 1/d the level L is
// reached at 10^((100 - L) / 20) m; the 40 dB/decade sum 20 log10(d) - 20
// grows to the end of the curve, where the tangent touches.
TEST(FieldCurve, TheRangeAndTheTangentOfAnyCurve) {
  const struct {
    double level_dBuV_m, d_m;
  } levels[] = {{60, 100}, {20, 1e4}, {-20, 1e6}};
  const CurveRangeSolver solver(
      std::make_shared<const ClosedFormCurve>(kCurveEnd_m, false), 10.0);
  for (const auto& c : levels) {
    const CurveCrossing crossing = solver.crossing(c.level_dBuV_m);
    ASSERT_EQ(crossing.where, CurveCrossing::Where::on_curve);
    EXPECT_NEAR(crossing.distance_m, c.d_m, 1e-9 * c.d_m) << c.level_dBuV_m;
  }
  EXPECT_EQ(solver.crossing(95).where, CurveCrossing::Where::below_at_start);
  EXPECT_EQ(solver.crossing(-45).where, CurveCrossing::Where::above_at_end);

  const TangentIntercept tangent =
      tangent_intercept(ClosedFormCurve(1e5, false));
  EXPECT_NEAR(*tangent.E_1kW_dBuV_m, 80.0, 1e-9);
  EXPECT_NEAR(tangent.d_tangent_m, 1e5, 1e-6);
}

// A curve that can rise has its peak tabulated: the field falls from 50.5
// dBuV/m at 300 m to some 47 before the bump lifts it back to 50 at 1 km,
// so the farthest crossing of 49 lies beyond the peak, and the rise is
// reported; the same curve without the hint reports none.
TEST(FieldCurve, ARisingCurveHasItsPeakFound) {
  const CurveRangeSolver rising(
      std::make_shared<const ClosedFormCurve>(kCurveEnd_m, true), 10.0);
  const CurveCrossing crossing = rising.crossing(49);
  ASSERT_EQ(crossing.where, CurveCrossing::Where::on_curve);
  EXPECT_GT(crossing.distance_m, 1000.0);
  EXPECT_TRUE(rising.first_rise(1e4));
  const CurveRangeSolver plain(
      std::make_shared<const ClosedFormCurve>(kCurveEnd_m, false), 10.0);
  EXPECT_FALSE(plain.first_rise(1e4));
}

}  // namespace
}  // namespace looprange
