// Units as charts show them: the model's plain-text units in their printed
// form (dBµV/m, m³), and frequencies and conductivities in the prefixed
// unit their size calls for (MHz, mS/m), so that axis ticks and curve
// labels read like a report rather than a CSV file.
#ifndef LOOPRANGE_STUDIES_CHARTS_CHART_UNITS_H_
#define LOOPRANGE_STUDIES_CHARTS_CHART_UNITS_H_

#include <string>
#include <string_view>

namespace looprange::studies {

struct ChartUnit {
  std::string text;    // "MHz", "dBµV/m"; empty for a plain number
  double scale = 1.0;  // a value in the model's unit divided by this
};

// The unit for values of `unit` (as in input_table.h and the result
// columns) up to `largest` in magnitude: Hz become kHz from 1e3 and MHz
// from 1e6; S/m below 1 become mS/m. Other units keep their scale.
ChartUnit chart_unit(std::string_view unit, double largest);

// "Frequency (MHz)"; the quantity alone for a plain number.
std::string axis_label(std::string_view quantity, const ChartUnit& unit);

// One value in the unit its size calls for: "9 kHz", "16.5 m", "30".
std::string value_with_unit(double value, std::string_view unit);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_CHART_UNITS_H_
