#include "studies/query/groundwave_query.h"

#include <gtest/gtest.h>

#include <vector>

#include "studies/query/groundwave_curves.h"

namespace looprange::studies {
namespace {

// Grounds and frequencies over the model's domain; distances on both sides
// of each switch distance (80 km at 1 MHz, 25.8 km at 30 MHz, 384 km at
// 9 kHz) and at its ends.
const GroundwaveInputs kGrounds[]{
    {9e3, 5.0, 70.0},         {1e6, 3e-3, 22.0},      {30e6, 1e-4, 3.0},
    {13.56e6, 0.01, 30, 400}, {100e3, 1e-3, 15, 250}, {30e6, 1e8, 1000},
};
const double kDistances_m[]{1, 999, 25.8e3, 79e3, 80e3, 81e3, 384e3, 1e6, 1e7};

TEST(GroundCurves, FieldIsTheCurvesBitForBitAloneOrFromTheCurve) {
  for (const GroundwaveInputs& in : kGrounds) {
    const GroundwaveCurve curve(in);
    for (const double d : kDistances_m) {
      const GroundwaveField expected = curve.field(d);
      ASSERT_TRUE(expected.E_dBuV_m.has_value());
      for (const bool among_many : {false, true}) {
        // A fresh store evaluates a distance alone, or (among many, beyond
        // the switch) builds the curve; the store's next field over the
        // same ground comes from its curve.
        GroundCurves curves;
        for (int again = 0; again < 2; ++again) {
          const GroundwaveField field = curves.field(in, d, among_many);
          ASSERT_TRUE(field.E_dBuV_m.has_value());
          EXPECT_EQ(*field.E_dBuV_m, *expected.E_dBuV_m)
              << in.freq_Hz << " Hz, " << in.sigma << " S/m, " << d << " m";
          EXPECT_EQ(field.method, expected.method);
        }
      }
    }
  }
}

TEST(CheckOnPath, RefusesADistanceBeyondTheEnd) {
  EXPECT_TRUE(check_on_path(20e3, 20e3));
  EXPECT_TRUE(check_on_path(1, 20e3));
  const Checked<> beyond = check_on_path(30e3, 20e3);
  ASSERT_FALSE(beyond);
  EXPECT_EQ(beyond.reason(), "30 km lies beyond the end of the path, at 20 km");
  // Distances stay in km, as the options' are written.
  EXPECT_EQ(check_on_path(1.5e6, 250e3).reason(),
            "1500 km lies beyond the end of the path, at 250 km");
}

}  // namespace
}  // namespace looprange::studies
