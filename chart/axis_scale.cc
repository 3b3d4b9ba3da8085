#include "chart/axis_scale.h"

#include "chart/plplot_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace looprange {
namespace {

// Relative slack when comparing against round numbers, so that 0.3 or 30
// computed in floating point still count as round.
constexpr double kRoundSlack = 1e-9;

// Most labelled intervals a linear axis gets; the step is the finest 1-2-5
// value that stays within it.
constexpr double kMaxLinearSteps = 8.0;

double steps_between(double lo, double hi, double step) {
  return std::ceil(hi / step - kRoundSlack) -
         std::floor(lo / step + kRoundSlack);
}

AxisScale linear_scale(double data_min, double data_max) {
  if (data_max - data_min <= std::abs(data_max) * kRoundSlack) {
    // One value only: give it a band around it rather than a zero span.
    const double half = std::max(std::abs(data_max) * 0.1, 1.0);
    data_min -= half;
    data_max += half;
  }
  AxisScale scale;
  double magnitude =
      std::pow(10.0, std::floor(std::log10(data_max - data_min)) - 2.0);
  for (;; magnitude *= 10.0) {
    for (double m : {1.0, 2.0, 5.0}) {
      scale.major_step = m * magnitude;
      if (steps_between(data_min, data_max, scale.major_step) <=
          kMaxLinearSteps) {
        scale.lo = std::floor(data_min / scale.major_step + kRoundSlack) *
                   scale.major_step;
        scale.hi = std::ceil(data_max / scale.major_step - kRoundSlack) *
                   scale.major_step;
        return scale;
      }
    }
  }
}

// Positions of the labelled ticks: the whole steps from lo to hi.
template <typename Visit>
void for_each_tick(const AxisScale& scale, Visit visit) {
  const double first =
      std::ceil(scale.lo / scale.major_step - kRoundSlack) * scale.major_step;
  for (double p = first; p <= scale.hi + scale.major_step * kRoundSlack;
       p += scale.major_step)
    visit(p);
}

// Powers of ten that read well as plain numbers: 0.0001 to 100000.
constexpr int kLeastPlainExponent = -4;
constexpr int kMostPlainExponent = 5;

constexpr std::array<double, 5> kLogMantissas{1.0, 2.0, 3.0, 5.0, 10.0};

// log10 of the largest round value (1, 2, 3 or 5 times 10^k) <= value.
double round_down_log(double value) {
  const double decade = std::floor(std::log10(value) + kRoundSlack);
  const double mantissa = value / std::pow(10.0, decade);
  double chosen = 1.0;
  for (double m : kLogMantissas)
    if (m <= mantissa * (1.0 + kRoundSlack)) chosen = m;
  return decade + std::log10(chosen);
}

// log10 of the smallest round value >= value.
double round_up_log(double value) {
  const double decade = std::floor(std::log10(value) - kRoundSlack);
  const double mantissa = value / std::pow(10.0, decade);
  for (double m : kLogMantissas)
    if (m >= mantissa * (1.0 - kRoundSlack)) return decade + std::log10(m);
  return decade + 1.0;
}

AxisScale log_scale(double data_min, double data_max) {
  AxisScale scale;
  scale.log = true;
  scale.lo = round_down_log(data_min);
  scale.hi = round_up_log(data_max);
  // Labels sit on powers of ten only, so make sure at least one is inside.
  if (std::floor(scale.hi + kRoundSlack) < std::ceil(scale.lo - kRoundSlack) ||
      scale.hi - scale.lo < kRoundSlack) {
    scale.lo = std::floor(scale.lo + kRoundSlack);
    scale.hi = std::max(std::ceil(scale.hi - kRoundSlack), scale.lo + 1.0);
  }
  const double decades = scale.hi - scale.lo;
  scale.major_step = decades > 8.0 ? std::ceil(decades / 8.0) : 1.0;
  for_each_tick(scale, [&scale](double position) {
    const long exponent = std::lround(position);
    if (exponent < kLeastPlainExponent || exponent > kMostPlainExponent)
      scale.powers_of_ten = true;
  });
  return scale;
}

}  // namespace

AxisScale make_axis_scale(double data_min, double data_max, bool log) {
  return log ? log_scale(data_min, data_max) : linear_scale(data_min, data_max);
}

std::string tick_label(const AxisScale& scale, double position) {
  char text[64];
  if (scale.log) {
    const int exponent = static_cast<int>(std::lround(position));
    if (scale.powers_of_ten)
      std::snprintf(text, sizeof text, "10#u%d#d", exponent);
    else
      std::snprintf(text, sizeof text, "%.*f", std::max(0, -exponent),
                    std::pow(10.0, exponent));
    return text;
  }
  const int decimals =
      std::max(0, -static_cast<int>(
                      std::floor(std::log10(scale.major_step) + kRoundSlack)));
  // Snap to the step grid so sums like 0.1 + 0.2 print as 0.3, and -0 as 0.
  double value = std::round(position / scale.major_step) * scale.major_step;
  if (value == 0.0) value = 0.0;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

int widest_tick_label(const AxisScale& scale) {
  int widest = 0;
  for_each_tick(scale, [&](double position) {
    widest = std::max(widest, shown_length(tick_label(scale, position)));
  });
  return widest;
}

}  // namespace looprange
