#include "studies/options/sweep_axis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "studies/messages/text_helpers.h"
#include "studies/options/si_number.h"

namespace looprange::studies {

double SweepPoints::at(long i) const {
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

Checked<SweepPoints> parse_sweep_points(std::string_view text,
                                        const NumberLimits& limits,
                                        std::string_view name) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3 && parts.size() != 4)
    return Refusal{in_quotes(text) +
                   " is not FROM:TO:COUNT or FROM:TO:COUNT:lin|log"};
  // "distance TO: ...", or "TO: ..." without a name.
  const std::string lead = name.empty() ? "" : std::string(name) + " ";

  const Checked<double> from = read_number(parts[0], limits);
  if (!from) return Refusal{lead + "FROM: " + from.reason()};
  const Checked<double> to = read_number(parts[1], limits);
  if (!to) return Refusal{lead + "TO: " + to.reason()};
  SweepPoints points;
  points.from = *from;
  points.to = *to;

  const Checked<double> count = parse_si_number(parts[2], "k");
  if (!count) return Refusal{lead + "COUNT: " + count.reason()};
  const std::string count_text = lead + "COUNT: " + in_quotes(parts[2]);
  if (*count < 2)
    return Refusal{count_text +
                   " is too few points: a span has at least two, FROM and TO"};
  if (*count > kMaxSweepPoints)
    return Refusal{count_text + " is too many points: at most " +
                   std::to_string(kMaxSweepPoints)};
  if (*count != std::floor(*count))
    return Refusal{count_text + " is not a whole number"};
  points.count = static_cast<long>(*count);

  const std::string_view scale = parts.size() == 4 ? parts[3] : "lin";
  // "distance: the scale ...", or "the scale ..." without a name.
  const std::string about = name.empty() ? "" : std::string(name) + ": ";
  if (scale == "log") {
    points.logarithmic = true;
    if (points.from <= 0 || points.to <= 0)
      return Refusal{about +
                     "a logarithmic sweep needs FROM and TO above zero"};
  } else if (scale != "lin") {
    return Refusal{about + "the scale " + in_quotes(scale) +
                   " is neither lin nor log"};
  }
  return points;
}

Checked<SweepAxis> parse_sweep_axis(std::string_view text) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 4 && parts.size() != 5)
    return Refusal{in_quotes(text) +
                   " is not NAME:FROM:TO:COUNT or NAME:FROM:TO:COUNT:lin|log"};
  const Checked<std::string_view> field_name =
      read_name(parts[0], kNumericFields);
  if (!field_name) return Refusal{field_name.reason()};
  const ScenarioField* field = find_scenario_field(*field_name);
  const Checked<SweepPoints> points = parse_sweep_points(
      text.substr(parts[0].size() + 1), field->input->limits, *field_name);
  if (!points) return Refusal{points.reason()};
  return SweepAxis{*points, field, std::get<NumberMember>(field->member)};
}

}  // namespace looprange::studies
