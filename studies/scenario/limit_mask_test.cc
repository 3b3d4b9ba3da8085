#include "studies/scenario/limit_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "studies/scenario/field_impedance.h"

namespace looprange::studies {
namespace {

LimitRow flat(const char* id, double f_low_Hz, double f_high_Hz, double level,
              double distance_m = 10) {
  LimitRow row;
  row.id = std::string(id);
  row.mask = std::string("m");
  row.f_low_Hz = f_low_Hz;
  row.f_high_Hz = f_high_Hz;
  row.level = level;
  row.measuring_distance_m = distance_m;
  return row;
}

TEST(RowLimitAt, FollowsItsLaw) {
  // 3 dB/octave from 30 kHz: 72 - 3 log2(f/30k), flat below.
  LimitRow slope = flat("s", 9e3, 90e3, 72);
  slope.slope_dB_per_decade = -3 / std::log10(2.0);
  slope.reference_frequency_Hz = 30e3;
  EXPECT_EQ(row_limit_at(slope, 9e3), 72);
  EXPECT_EQ(row_limit_at(slope, 30e3), 72);
  EXPECT_NEAR(row_limit_at(slope, 60e3), 69, 1e-12);
  EXPECT_NEAR(row_limit_at(slope, 90e3), 72 - 3 * std::log2(3.0), 1e-12);

  // 2400/f(kHz) uV/m: 2400/9 = 266.67 uV/m at 9 kHz, 2400/90 at 90 kHz,
  // from the formula, not from the rounded level.
  LimitRow formula = flat("f", 9e3, 90e3, 48.52, 300);
  formula.quantity = LimitQuantity::E_dBuV_m;
  formula.slope_dB_per_decade = -20;
  formula.reference_frequency_Hz = 9e3;
  formula.inverse_frequency_uV_m_kHz = 2400;
  EXPECT_NEAR(row_limit_at(formula, 9e3), 48.5194, 1e-4);
  EXPECT_NEAR(row_limit_at(formula, 90e3), 28.5194, 1e-4);

  EXPECT_EQ(row_limit_at(flat("c", 1e6, 2e6, -15), 1.5e6), -15);
}

TEST(FieldImpedance, IsTheModels51Point5dB) {
  // 30 uV/m = 29.54 dBuV/m is -21.96 dBuA/m; the model's 171.5 dB from
  // dBuV/m to A/m is 120 dB and this.
  EXPECT_NEAR(H_dBuA_m_of_E(20 * std::log10(30.0)), -21.958, 1e-3);
  EXPECT_EQ(E_dBuV_m_of_H(-21.96), 29.54);
  EXPECT_EQ(kFreeSpaceImpedance_dB + 120, 171.5);
}

// One mask of every kind of meeting: neighbours sharing edges, a narrow
// band inside a wide one, rows at two distances, a per-bandwidth row with
// its total, and a gap.
std::vector<LimitRow> test_mask() {
  std::vector<LimitRow> rows{
      flat("low", 9e3, 90e3, 72),           flat("notch", 59.75e3, 60.25e3, 42),
      flat("mid", 90e3, 119e3, 42),         flat("wide", 148.5e3, 5e6, -15),
      flat("wide-total", 148.5e3, 5e6, -5), flat("inner", 3.155e6, 3.4e6, 13.5),
      flat("far", 10e6, 12e6, -30, 300),    flat("near", 12e6, 14e6, 5, 30),
  };
  rows[3].bandwidth_Hz = 10e3;
  rows[4].total_field = true;
  LimitRow other = flat("elsewhere", 9e3, 30e6, 0);
  other.mask = "other";
  rows.push_back(other);
  return rows;
}

TEST(MaskLimitAt, PicksTheRowInForce) {
  const std::vector<LimitRow> rows = test_mask();
  struct Case {
    double f_Hz;
    const char* row;
    double level;
  };
  const Case cases[] = {
      {9e3, "low", 72},
      {50e3, "low", 72},
      // The notch overrides the band it lies in, up to its edges.
      {60e3, "notch", 42},
      {59.75e3, "notch", 42},
      {60.25e3, "notch", 42},
      // A shared edge: the lower.
      {90e3, "mid", 42},
      {1e6, "wide", -15},
      {3.155e6, "inner", 13.5},
      {3.3e6, "inner", 13.5},
      // -30 dBuA/m at 300 m, lower as written, is +10 at 30 m by 40
      // dB/decade: looser than the 5 at 30 m it meets.
      {12e6, "near", 5},
      {11e6, "far", -30},
      {13e6, "near", 5},
  };
  for (const Case& c : cases) {
    const Checked<MaskLimit> limit = mask_limit_at(rows, "m", c.f_Hz);
    ASSERT_TRUE(limit) << c.f_Hz << ": " << limit.reason();
    EXPECT_EQ(limit->row->id, c.row) << c.f_Hz;
    EXPECT_EQ(limit->level, c.level) << c.f_Hz;
  }
  const MaskLimit wide = *mask_limit_at(rows, "m", 1e6);
  ASSERT_NE(wide.total, nullptr);
  EXPECT_EQ(wide.total->id, "wide-total");
  EXPECT_EQ(mask_limit_at(rows, "m", 3.3e6)->total, nullptr);
  EXPECT_EQ(mask_limit_at(rows, "m", 50e3)->total, nullptr);
  EXPECT_EQ(mask_limit_at(rows, "m", 11e6)->measuring_distance_m(), 300);
}

TEST(MaskLimitAt, RefusesNamingTheNearestBands) {
  const std::vector<LimitRow> rows = test_mask();
  EXPECT_EQ(mask_limit_at(rows, "m", 130e3).reason(),
            "130 kHz lies outside every band of the limit mask m; the nearest "
            "below: 90-119 kHz (mid), above: 148.5-5000 kHz (wide)");
  EXPECT_EQ(mask_limit_at(rows, "m", 20e6).reason(),
            "20 MHz lies outside every band of the limit mask m; the "
            "nearest: 12-14 MHz (near)");
  std::vector<LimitRow> high{flat("a", 13.553e6, 13.567e6, 42)};
  EXPECT_EQ(mask_limit_at(high, "m", 27.12e6).reason(),
            "27.12 MHz lies outside every band of the limit mask m; the "
            "nearest: 13.553-13.567 MHz (a)");
  EXPECT_EQ(mask_limit_at(high, "m", 13.5e6).reason(),
            "13.5 MHz lies outside every band of the limit mask m; the "
            "nearest: 13.553-13.567 MHz (a)");
  EXPECT_EQ(mask_limit_at(rows, "oter", 1e6).reason(),
            "'oter' is not a limit mask of the library; did you mean "
            "'other'?");
}

TEST(MaskNames, InTheOrderOfTheirFirstRows) {
  EXPECT_EQ(mask_names(test_mask()),
            (std::vector<std::string_view>{"m", "other"}));
}

}  // namespace
}  // namespace looprange::studies
