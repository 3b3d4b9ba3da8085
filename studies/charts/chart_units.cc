#include "studies/charts/chart_units.h"

#include <array>
#include <cmath>
#include <utility>

#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// The model writes units in ASCII; charts have Unicode text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4>
    kPrintedUnits{{
        {"dBuV/m", "dBµV/m"},
        {"dBuA/m", "dBµA/m"},
        {"m3", "m³"},
        {"A.m2", "A·m²"},
    }};

std::string printed(std::string_view unit) {
  for (const auto& [plain, shown] : kPrintedUnits)
    if (unit == plain) return std::string(shown);
  return std::string(unit);
}

}  // namespace

ChartUnit chart_unit(std::string_view unit, double largest) {
  const double size = std::fabs(largest);
  if (unit == "Hz") {
    if (size >= 1e6) return {"MHz", 1e6};
    if (size >= 1e3) return {"kHz", 1e3};
  }
  if (unit == "S/m" && size < 1.0) return {"mS/m", 1e-3};
  return {printed(unit), 1.0};
}

std::string axis_label(std::string_view quantity, const ChartUnit& unit) {
  std::string label(quantity);
  if (!unit.text.empty()) label.append(" (").append(unit.text).append(")");
  return label;
}

std::string value_with_unit(double value, std::string_view unit) {
  const ChartUnit shown = chart_unit(unit, value);
  std::string text;
  append_readable(text, value / shown.scale);
  if (!shown.text.empty()) text.append(" ").append(shown.text);
  return text;
}

}  // namespace looprange::studies
