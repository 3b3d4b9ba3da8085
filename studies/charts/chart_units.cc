#include "studies/charts/chart_units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "studies/report/unit_prefixes.h"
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

// 10^exponent, exact for the prefixes' exponents.
double power_of_ten(int exponent) {
  double power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
  return exponent >= 0 ? power : 1 / power;
}

}  // namespace

// Distances are in km from 10 km on, as engineers write them; nearer in m.
constexpr double kKilometresFrom_m = 10e3;

ChartUnit chart_unit(std::string_view unit, double largest) {
  if (unit == "m" && std::fabs(largest) >= kKilometresFrom_m)
    return {"km", 1e3};
  const PrefixedUnit* prefixed = prefixed_unit(unit);
  if (prefixed == nullptr || prefixed->chart_prefixes.empty())
    return {printed(unit), 1.0};
  // The largest of the unit's prefixes, or none, at or below the size
  // (30 MHz, 500 mS/m); below all of them, the smallest (0.001 mS/m).
  const double size = std::fabs(largest);
  std::optional<int> fitting;
  if (size >= 1) fitting = 0;
  int smallest = 0;
  for (char letter : prefixed->chart_prefixes) {
    const int exponent = exponent_of(letter);
    smallest = std::min(smallest, exponent);
    if (size >= power_of_ten(exponent) && (!fitting || exponent > *fitting))
      fitting = exponent;
  }
  const int chosen = fitting.value_or(smallest);
  return {std::string(prefix_of(chosen)).append(prefixed->written),
          power_of_ten(chosen)};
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
