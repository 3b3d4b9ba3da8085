#include "batch/sweep/sweep_axis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "batch/input/si_number.h"
#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

ParsedSweepAxis refuse(std::string message) {
  return {std::nullopt, std::move(message)};
}

}  // namespace

double SweepAxis::at(long i) const {
  if (i <= 0) return from;
  if (i >= count - 1) return to;
  const double t = static_cast<double>(i) / static_cast<double>(count - 1);
  // Logarithmic steps are taken in decades, so that a sweep from 100 kHz to
  // 10 MHz passes through 1 MHz exactly, as an engineer reading it expects.
  const double value =
      logarithmic ? std::pow(10.0, std::log10(from) +
                                       t * (std::log10(to) - std::log10(from)))
                  : from + t * (to - from);
  // Rounding may step a hair past an end; the ends are within the limits.
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

ParsedSweepAxis parse_sweep_axis(std::string_view text) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 4 && parts.size() != 5)
    return refuse(in_quotes(text) +
                  " is not NAME:FROM:TO:COUNT or NAME:FROM:TO:COUNT:lin|log");
  SweepAxis axis;
  axis.field = find_scenario_field(parts[0]);
  if (!axis.field || axis.field->kind != FieldKind::number)
    return refuse(in_quotes(parts[0]) + " is not a numeric input; one of: " +
                  field_names(FieldKind::number));
  const std::string name(axis.field->name);

  const CheckedNumber from = read_number(parts[1], *axis.field->limits);
  if (!from.value) return refuse(name + " FROM: " + from.error);
  const CheckedNumber to = read_number(parts[2], *axis.field->limits);
  if (!to.value) return refuse(name + " TO: " + to.error);
  axis.from = *from.value;
  axis.to = *to.value;

  const SiNumber count = parse_si_number(parts[3], "k");
  if (!count.value) return refuse(name + " COUNT: " + count.error);
  if (*count.value != std::floor(*count.value) || *count.value < 2 ||
      *count.value > kMaxSweepPoints)
    return refuse(name + " COUNT: " + in_quotes(parts[3]) +
                  " is not a whole number from 2 to " +
                  std::to_string(kMaxSweepPoints));
  axis.count = static_cast<long>(*count.value);

  const std::string_view scale = parts.size() == 5 ? parts[4] : "lin";
  if (scale == "log") {
    axis.logarithmic = true;
    if (axis.from <= 0 || axis.to <= 0)
      return refuse(name +
                    ": a logarithmic sweep needs FROM and TO above zero");
  } else if (scale != "lin") {
    return refuse(name + ": the scale " + in_quotes(scale) +
                  " is neither lin nor log");
  }
  return {axis, {}};
}

}  // namespace looprange::batch
