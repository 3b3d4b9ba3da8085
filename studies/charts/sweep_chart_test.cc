/*
 * Runs small sweeps into a SweepChart and checks the Chart that comes out: labels, units, curves,
 * regime categories, axis scales, points left out and refusals. The chart tests share draw(),
 * which feeds every point of run_sweep to the chart, finishes it and reads its counters; a
 * predicate on the row number can turn chosen points into faulted ones on the way. Expected values
 * come from the axis given to the sweep or from a separate run of one scenario. The last test
 * needs no sweep run: it checks the one-line summary of a plan's fixed inputs directly.
 */
#include "studies/charts/sweep_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "studies/messages/errors.h"
#include "studies/study/sweep_test_support.h"

namespace looprange::studies {
namespace {

using testing::road_sweep;
using testing::sweep_along;

// The chart of the plan's output `key`; `fault` says which rows to turn
// into points the model could not compute.
struct Drawn {
  Chart chart;
  // Counters read once every point has been added: points of the output, points without a result,
  // and curves that kept at least one point.
  long drawn, faulted, curves;
};
// Lets the errors of the constructor and of finish() through, which the refusal tests rely on. The
// key must name a number column, as the lookup is dereferenced at once.
Drawn draw(const SweepPlan& plan, const char* key,
           const std::function<bool(long row)>& fault = {}) {
  SweepChart chart(plan, *find_number_column(key));
  run_sweep(plan, [&](const SweepPoint& point) {
    // The sweep hands out a const point, so the fault is put into a copy.
    SweepPoint given = point;
    // A null result is how a point says that it could not be computed; the chart counts it and
    // draws nothing for it.
    if (fault && fault(point.row)) given.result = nullptr;
    chart.add(given);
  });
  return {chart.finish(), chart.points_drawn(), chart.points_faulted(),
          chart.curves_drawn()};
}

TEST(SweepChart, OneInputGivesOneCurveMarkedWithItsRegimes) {
  const SweepPlan plan = road_sweep({"frequency:9k:30M:40:log"});
  const Chart chart = draw(plan, "d_interference").chart;
  EXPECT_EQ(chart.title, "Interference range against frequency");
  EXPECT_EQ(chart.x_label, "Frequency (MHz)");
  EXPECT_EQ(chart.y_label, "Interference range (m)");
  EXPECT_TRUE(chart.log_x);
  EXPECT_TRUE(chart.log_y);  // 128 m to 5.8 km

  ASSERT_EQ(chart.series.size(), 1u);
  const ChartSeries& curve = chart.series[0];
  EXPECT_EQ(curve.label, "");  // the axis says what it is
  ASSERT_EQ(curve.x.size(), 40u);
  // The axis runs from 9 kHz, held in Hz, but x is in the chart's unit: 9000 Hz is drawn at 0.009
  // MHz.
  EXPECT_DOUBLE_EQ(curve.x.front(), 0.009);
  EXPECT_DOUBLE_EQ(curve.x.back(), 30.0);
  // Computes the eleventh point again on its own, outside the sweep. Exact equality holds only
  // while the chart keeps y in the column's own unit, without scaling or rounding it.
  ScenarioInputs at_10 = plan.fixed;
  at_10.frequency = plan.outer().at(10);
  EXPECT_EQ(curve.y[10], testing::run_inputs(at_10).rec.d_interference.value());

  // Outwards from the loop, as the range grows with frequency here.
  EXPECT_EQ(chart.category_names,
            (std::vector<std::string>{
                "near field, 1/d³", "transition zone, 1/d²",
                "far field, 20 dB/decade", "ground wave, 40 dB/decade"}));
  // Categories are indices into category_names. Starting at 0, ending at 3 and being sorted, they
  // show that the curve never falls back to a nearer regime as the frequency rises.
  EXPECT_EQ(curve.categories.front(), 0u);
  EXPECT_EQ(curve.categories.back(), 3u);
  EXPECT_TRUE(std::is_sorted(curve.categories.begin(), curve.categories.end()));
}

TEST(SweepChart, SecondInputGivesALabelledCurvePerValue) {
  // Three linear steps from 3 m to 30 m lie 13.5 m apart, which gives the 16.5 m of the middle
  // curve.
  const Chart chart =
      draw(road_sweep({"frequency:9k:30M:20:log", "distance:3:30:3"}),
           "d_interference")
          .chart;
  EXPECT_EQ(chart.title,
            "Interference range against frequency, by measuring distance");
  ASSERT_EQ(chart.series.size(), 3u);
  EXPECT_EQ(chart.series[0].label, "distance 3 m");
  EXPECT_EQ(chart.series[1].label, "distance 16.5 m");
  EXPECT_EQ(chart.series[2].label, "distance 30 m");
  // No point faults here, so the curves share the same frequencies and index 5 below compares them
  // at one frequency.
  for (const ChartSeries& curve : chart.series)
    EXPECT_EQ(curve.x, chart.series[0].x);
  // The same limit at a greater distance: a stronger loop, a longer range.
  EXPECT_LT(chart.series[0].y[5], chart.series[2].y[5]);
  // Many such curves share a colour bar of the second input.
  ASSERT_TRUE(chart.curve_quantity);
  EXPECT_EQ(chart.curve_quantity->label, "distance (m)");
  EXPECT_FALSE(chart.curve_quantity->log);
  EXPECT_EQ(chart.series[1].quantity_value, 16.5);
}

TEST(SweepChart, ColourBarValuesAreInTheUnitOfItsLabel) {
  const Chart chart =
      draw(road_sweep({"frequency:9k:30M:5:log", "bandwidth:1k:100k:11:log"}),
           "d_interference")
          .chart;
  ASSERT_TRUE(chart.curve_quantity);
  EXPECT_EQ(chart.curve_quantity->label, "bandwidth (kHz)");
  EXPECT_TRUE(chart.curve_quantity->log);
  ASSERT_EQ(chart.series.size(), 11u);
  // The plan holds 1000 Hz; the colour bar's label says kHz, so the value must be 1. A value left
  // in Hz would put the curve off its own scale.
  EXPECT_DOUBLE_EQ(chart.series.front().quantity_value, 1.0);
  EXPECT_DOUBLE_EQ(chart.series.back().quantity_value, 100.0);
  EXPECT_EQ(chart.series.back().label, "bandwidth 100 kHz");
}

TEST(SweepChart, EachRegimeIsTheSameCategoryWhicheverAreSeen) {
  // Above 10 MHz this road case is all ground wave.
  const Chart chart =
      draw(road_sweep({"frequency:10M:30M:5"}), "d_interference").chart;
  // All four names are listed though one regime occurs, so ground wave keeps index 3, and with it
  // its marking, from one chart to the next.
  EXPECT_EQ(chart.category_names.size(), 4u);
  EXPECT_EQ(chart.category_names[3], "ground wave, 40 dB/decade");
  EXPECT_EQ(chart.series[0].categories,
            (std::vector<std::size_t>{3, 3, 3, 3, 3}));
  EXPECT_FALSE(chart.curve_quantity);  // one swept input, one curve
}

TEST(SweepChart, LeavesOutPointsThatFaulted) {
  // Five frequencies by three distances are 15 rows, with the distance changing fastest. Row 1 is
  // 1 MHz at 3 m; the rows divisible by 3 are the whole 30 m curve. That is 1 + 5 = 6 faults and 9
  // points drawn.
  const SweepPlan plan = road_sweep({"frequency:1M:2M:5", "distance:3:30:3"});
  // Rows 1-3 are the first frequency; 6, 9, 12, 15 all of distance 30 m.
  const Drawn drawn = draw(plan, "d_interference",
                           [](long row) { return row == 1 || row % 3 == 0; });
  EXPECT_EQ(drawn.faulted, 6);
  EXPECT_EQ(drawn.drawn, 9);
  // The 30 m curve has lost all its points and is dropped, not drawn empty.
  EXPECT_EQ(drawn.curves, 2);
  ASSERT_EQ(drawn.chart.series.size(), 2u);
  EXPECT_EQ(drawn.chart.series[0].label, "distance 3 m");
  // The faulted 1 MHz point is gone from the 3 m curve without leaving a gap or a placeholder.
  EXPECT_EQ(drawn.chart.series[0].x,
            (std::vector<double>{1.25, 1.5, 1.75, 2.0}));
  EXPECT_EQ(drawn.chart.series[1].x.size(), 5u);
  EXPECT_EQ(drawn.chart.series[1].categories.size(), 5u);
}

TEST(SweepChart, RefusesWhenNoPointIsLeftToDraw) {
  const SweepPlan plan = road_sweep({"frequency:1M:2M:5"});
  try {
    draw(plan, "d_interference", [](long) { return true; });
    ADD_FAILURE() << "drew a chart without points";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.message,
              "none of the 5 sweep points could be computed: nothing to draw");
  }

  // Here the points are computed, but the output has no value for an airborne receiver, so the
  // refusal must blame the choice of output and not the model.
  SweepPlan airborne = plan;
  airborne.fixed.ground = nullptr;
  airborne.fixed.airborne = true;
  try {
    draw(airborne, "E_1kW");
    ADD_FAILURE() << "drew E_1kW of an airborne receiver";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.message,
              "--output-value: E_1kW does not apply to this scenario: "
              "nothing to draw");
  }
}

TEST(SweepChart, YAxisIsLogarithmicForPositiveValuesSpanningADecade) {
  struct Case {
    const char* axis;
    const char* output;
    bool log_y;
    const char* y_label;
  };
  // A range over a narrow band stays linear, and so does E_int, a level in dB, however wide the
  // sweep. In the last case the frequency is fixed, so y is constant and spans no decade.
  const Case cases[] = {
      {"frequency:9k:30M:20:log", "d_interference", true,
       "Interference range (m)"},
      {"frequency:1M:1.2M:5", "d_interference", false,
       "Interference range (m)"},
      {"frequency:9k:30M:20:log", "E_int", false,
       "Tolerated interference field (dBµV/m)"},
      {"frequency:9k:30M:20:log", "P_erp", true,
       "Effective radiated power (W)"},
      {"bandwidth:100:10k:5", "freq", false, "Frequency (MHz)"},
  };
  for (const Case& c : cases) {
    // A plan that does not sweep the frequency needs a fixed one; 1 MHz serves the bandwidth case.
    SweepPlan plan = road_sweep({c.axis});
    if (!plan.outer().field->input->name.starts_with("freq"))
      plan.fixed.frequency = 1e6;
    const Chart chart = draw(plan, c.output).chart;
    EXPECT_EQ(chart.log_y, c.log_y) << c.axis << " " << c.output;
    EXPECT_EQ(chart.y_label, c.y_label) << c.axis << " " << c.output;
    // The x axis follows the plan, not the spread of its values: 100 Hz to 10 kHz spans two
    // decades but stays linear without ":log".
    EXPECT_EQ(chart.log_x, plan.outer().logarithmic) << c.axis;
  }
}

TEST(FixedInputsSummary, NamesWhatTheSweepKeepsFixedAsTheOptionsDo) {
  const SweepPlan road = road_sweep({"frequency:9k:30M:5:log"});
  EXPECT_EQ(fixed_inputs_summary(road),
            "field-limit 42 dBµA/m, distance 10 m, ground medium-dry-ground, "
            "noise-environment rural, bandwidth 9 kHz");

  SweepPlan constants = sweep_along({"distance:3:30:3"});
  // Values are set in base units and must be shown in the options' units: 0.01 S/m reads as 10
  // mS/m.
  constants.fixed.frequency = 13.56e6;
  constants.fixed.field_limit = 20;
  constants.fixed.sigma = 0.01;
  constants.fixed.epsilon = 30;
  constants.fixed.noise = -2.5;
  constants.fixed.bandwidth = 10e3;
  constants.fixed.broadband = true;
  // The distance is swept: not its default either.
  EXPECT_EQ(fixed_inputs_summary(constants),
            "frequency 13.56 MHz, field-limit 20 dBµA/m, sigma 10 mS/m, "
            "epsilon 30, noise -2.5 dBµV/m, bandwidth 10 kHz, broadband");

  SweepPlan airborne =
      sweep_along({"field-limit:20:60:3", "bandwidth:1k:100k:3"});
  airborne.fixed.frequency = 125e3;
  airborne.fixed.distance = 3;
  airborne.fixed.airborne = true;
  airborne.fixed.service_level = 20;
  EXPECT_EQ(fixed_inputs_summary(airborne),
            "frequency 125 kHz, distance 3 m, airborne, service-level 20 "
            "dBµV/m");

  // A place and time, and a flag that is off, as the options give them.
  SweepPlan place = road_sweep({"frequency:9k:30M:5:log"});
  place.fixed.latitude = 50;
  place.fixed.longitude = -8.5;
  place.fixed.month = 1;
  place.fixed.local_hour = 22;
  place.fixed.no_galactic = true;
  EXPECT_EQ(fixed_inputs_summary(place),
            "field-limit 42 dBµA/m, distance 10 m, ground medium-dry-ground, "
            "noise-environment rural, latitude 50 deg, longitude -8.5 deg, "
            "month 1, local-hour 22, no-galactic, bandwidth 9 kHz");
}

}  // namespace
}  // namespace looprange::studies
