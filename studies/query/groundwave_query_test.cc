#include "studies/query/groundwave_query.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "studies/options/path_option.h"
#include "studies/query/groundwave_curves.h"
#include "studies/query/noise_query.h"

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

// The number of a row's column `key`, or NaN where it has none.
template <typename Run, typename Row>
double number_of(const Run& run, const Row& row, std::string_view key) {
  for (const auto& column : run.columns())
    if (column.key == key) {
      const Value value = column.value_of(row);
      return std::holds_alternative<double>(value) ? std::get<double>(value)
                                                   : std::nan("");
    }
  ADD_FAILURE() << "no column " << key;
  return std::nan("");
}

GroundwaveQuery query_over(std::string_view ground, std::string_view path) {
  GroundwaveQuery query{
      .freq_Hz = 1e6, .refractivity = 315, .ground = {}, .path = nullptr};
  if (path.empty())
    query.ground = *find_ground(ground);
  else
    query.path =
        std::make_shared<const GroundPath>(read_ground_path(path).or_throw());
  return query;
}

// A given power adds its gain to every field of the row and to nothing
// else (E_1kW and d_tangent stay the 1 kW line's); it names itself in a
// last column, and E's label drops "of 1 kW", only when given.
TEST(GroundwaveRun, APowerGivenAddsItsGainToEveryFieldAlone) {
  struct Case {
    std::string_view ground, path;
    double distance_m;
    std::vector<std::string_view> fields;
  };
  const Case cases[]{
      {"land-3ms", "", 10e3, {"E"}},
      {"sea-average-salinity", "", 1e6, {"E"}},
      {"",
       "land-3ms:20k,sea-average-salinity:50k,land-3ms",
       100e3,
       {"E", "E_section_ground", "E_forward", "E_reverse"}},
  };
  for (const Case& c : cases) {
    for (const double W : {1e-3, 10.0, 1000.0, 10e6}) {
      GroundwaveRun reference(query_over(c.ground, c.path));
      GroundwaveQuery query = query_over(c.ground, c.path);
      query.power = given_power(W);
      GroundwaveRun run(query);
      const GroundwaveRow row = run.row(c.distance_m);
      const GroundwaveRow at_1kW = reference.row(c.distance_m);
      ASSERT_EQ(run.columns().size(), reference.columns().size() + 1);
      EXPECT_EQ(run.columns().back().key, "power");
      EXPECT_EQ(number_of(run, row, "power"), W);
      EXPECT_EQ(run.columns()[5].label, "Ground-wave field");
      EXPECT_EQ(reference.columns()[5].label, "Ground-wave field of 1 kW");
      for (std::size_t i = 0; i < reference.columns().size(); ++i) {
        const std::string_view key = reference.columns()[i].key;
        const double expected = number_of(reference, at_1kW, key);
        const bool field =
            std::find(c.fields.begin(), c.fields.end(), key) != c.fields.end();
        const double got = number_of(run, row, key);
        if (field) {
          EXPECT_EQ(got, expected + groundwave_power_gain_dB(W)) << key;
        } else if (!std::isnan(expected)) {
          EXPECT_EQ(got, expected) << key;
        }
      }
      // The notes say the power after the convention.
      EXPECT_EQ(run.note_lines().size(), reference.note_lines().size() + 2);
    }
  }
}

// Every number of `reference`'s row at d is `run`'s too, bit for bit.
void expect_the_same_numbers(GroundwaveRun& reference, GroundwaveRun& run,
                             double d) {
  const GroundwaveRow ground = reference.row(d), row = run.row(d);
  for (const GroundwaveColumn& column : reference.columns()) {
    const double x = number_of(reference, ground, column.key);
    if (!std::isnan(x)) {
      EXPECT_EQ(number_of(run, row, column.key), x) << column.key << ' ' << d;
    }
  }
}

// Heights given: E and E_1kW are those of the curve at the heights, bit for
// bit, with the heights, the form and the join in four last columns and
// the heights' convention after the notes; given as 0 and 0, every field is
// that of the ground-level curve.
TEST(GroundwaveRun, HeightsGivenTakeTheFieldToTheCurveAtThoseHeights) {
  const GroundwaveQuery reference_query = query_over("land-3ms", "");
  GroundwaveRun reference(reference_query);
  const GroundwaveInputs in{1e6, reference_query.ground.sigma,
                            reference_query.ground.epsilon_r, 315};
  for (const AntennaHeights heights :
       {AntennaHeights{0, 0}, AntennaHeights{3, 10}, AntennaHeights{50, 0}}) {
    GroundwaveQuery query = reference_query;
    query.heights_given = true;
    query.heights = heights;
    GroundwaveRun run(query);
    const GroundwaveHeightsCurve curve(in, heights);
    ASSERT_EQ(run.columns().size(), reference.columns().size() + 4);
    const std::size_t n = reference.columns().size();
    EXPECT_EQ(run.columns()[n].key, "h_rx");
    EXPECT_EQ(run.columns()[n + 1].key, "h_tx");
    EXPECT_EQ(run.columns()[n + 2].key, "form");
    EXPECT_EQ(run.columns()[n + 3].key, "join_distance");
    EXPECT_GT(run.note_lines().size(), reference.note_lines().size());
    for (const double d : {10.0, 300.0, 10e3, 200e3}) {
      const GroundwaveRow row = run.row(d);
      const HeightsField expected = curve.field(d);
      ASSERT_TRUE(expected.E_dBuV_m.has_value());
      EXPECT_EQ(number_of(run, row, "E"), *expected.E_dBuV_m) << d;
      EXPECT_EQ(row.form, expected.form) << d;
      EXPECT_EQ(number_of(run, row, "E_1kW"),
                tangent_intercept(curve).E_1kW_dBuV_m.value_or(-1));
      EXPECT_EQ(number_of(run, row, "h_rx"), heights.rx_m);
      EXPECT_EQ(number_of(run, row, "h_tx"), heights.tx_m);
      EXPECT_EQ(number_of(run, row, "join_distance"), curve.join_distance_m());
      if (heights == AntennaHeights{})
        expect_the_same_numbers(reference, run, d);
    }
  }
}

// Along a path, heights given: E is the path's at the heights, bit for
// bit, E_section_ground and its form and join those of the receiver's
// section's ground at the heights, in four last columns after the path's;
// given as 0 and 0, every number is that of the path at ground level.
TEST(GroundwaveRun, HeightsAlongAPathTakeEachSectionToThoseHeights) {
  const GroundwaveQuery reference_query =
      query_over("", "land-3ms:20k,sea-average-salinity");
  GroundwaveRun reference(reference_query);
  for (const AntennaHeights heights :
       {AntennaHeights{0, 0}, AntennaHeights{1.5, 10}}) {
    GroundwaveQuery query = reference_query;
    query.heights_given = true;
    query.heights = heights;
    GroundwaveRun run(query);
    const MixedPathCurve curve(1e6, 315, reference_query.path->sections,
                               heights);
    const GroundwaveHeightsCurve sea({1e6, 5.0, 70.0, 315}, heights);
    const std::size_t n = reference.columns().size();
    ASSERT_EQ(run.columns().size(), n + 4);
    EXPECT_EQ(run.columns()[n].key, "h_rx");
    EXPECT_EQ(run.columns()[n + 1].key, "h_tx");
    EXPECT_EQ(run.columns()[n + 2].key, "form");
    EXPECT_EQ(run.columns()[n + 3].key, "join_distance");
    for (const double d : {10.0, 300.0, 30e3, 200e3}) {
      const GroundwaveRow row = run.row(d);
      EXPECT_EQ(number_of(run, row, "E"), curve.field(d).E_dBuV_m.value()) << d;
      EXPECT_EQ(number_of(run, row, "E_1kW"),
                tangent_intercept(curve).E_1kW_dBuV_m.value());
      EXPECT_EQ(number_of(run, row, "h_rx"), heights.rx_m);
      EXPECT_EQ(number_of(run, row, "h_tx"), heights.tx_m);
      if (d > 20e3) {
        const HeightsField alone = sea.field(d);
        EXPECT_EQ(number_of(run, row, "E_section_ground"),
                  alone.E_dBuV_m.value())
            << d;
        EXPECT_EQ(row.form, alone.form) << d;
        EXPECT_EQ(number_of(run, row, "join_distance"), sea.join_distance_m());
      }
      if (heights == AntennaHeights{})
        expect_the_same_numbers(reference, run, d);
    }
  }
}

// E_noise of an environment at a decile: the median's figure less Dl or
// plus Du; the decile names itself in a last column only when chosen.
TEST(NoiseQuery, ADecileChosenMovesENoiseByTheEnvironmentsDeviation) {
  const NoiseEnvironment& env = *find_noise_environment("residential");
  const NoiseQuery median{.freq_Hz = 1e6,
                          .environment = &env,
                          .bandwidth_Hz = 9e3,
                          .place = std::nullopt};
  const NoiseRow at_median = run_noise_query(median, nullptr);
  const std::span<const NoiseColumn> plain = noise_columns(false);
  EXPECT_NE(plain.back().key, "noise_decile");
  for (const NoiseDecile& decile : noise_deciles()) {
    NoiseQuery query = median;
    query.decile = &decile;
    const NoiseRow row = run_noise_query(query, nullptr);
    const double shift = decile.side < 0   ? -env.Dl
                         : decile.side > 0 ? env.Du
                                           : 0;
    EXPECT_NEAR(row.E_noise_dBuV_m, at_median.E_noise_dBuV_m + shift, 1e-12)
        << decile.name;
    const std::span<const NoiseColumn> columns = noise_columns(false, &decile);
    ASSERT_EQ(columns.size(), plain.size() + 1);
    EXPECT_EQ(columns.back().key, "noise_decile");
    EXPECT_EQ(std::get<std::string_view>(columns.back().value_of(row)),
              decile.name);
  }
}

}  // namespace
}  // namespace looprange::studies
