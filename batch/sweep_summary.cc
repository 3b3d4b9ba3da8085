#include "batch/sweep_summary.h"

#include <vector>

#include "batch/chart_units.h"
#include "batch/input_limits.h"

namespace looprange::batch {
namespace {

bool is_swept(const SweepPlan& plan,
              std::optional<double> ScenarioInputs::*input) {
  for (const SweepAxis& axis : plan.axes)
    if (axis.field->number == input) return true;
  return false;
}

std::string with_unit(const std::optional<double>& value,
                      const InputLimits& limits) {
  return value_with_unit(*value, limits.unit);
}

// "limit 42 dBµA/m at 10 m", or as much of it as is fixed.
std::string limit_part(const SweepPlan& plan) {
  const ScenarioInputs& in = plan.fixed;
  std::string part = "limit";
  if (in.field_limit)
    part += " " + with_unit(in.field_limit, kFieldLimitLimits);
  if (!is_swept(plan, &ScenarioInputs::distance)) {
    const std::optional<double> d =
        in.distance.value_or(kDefaultMeasuringDistance);
    part += " at " + with_unit(d, kMeasuringDistanceLimits);
  }
  return part == "limit" ? "" : part;
}

void add_ground_parts(const ScenarioInputs& in,
                      std::vector<std::string>& parts) {
  if (in.airborne) parts.push_back("airborne");
  if (in.E1kW) parts.push_back("E1kW " + with_unit(in.E1kW, kLevelLimits));
  if (in.ground) parts.push_back(std::string(in.ground->name));
  if (in.sigma)
    parts.push_back("σ " + with_unit(in.sigma, kConductivityLimits));
  if (in.epsilon)
    parts.push_back("εr " + with_unit(in.epsilon, kPermittivityLimits));
}

void add_threshold_parts(const ScenarioInputs& in,
                         std::vector<std::string>& parts) {
  if (in.service_level)
    parts.push_back("service level " +
                    with_unit(in.service_level, kLevelLimits));
  if (in.noise) parts.push_back("noise " + with_unit(in.noise, kLevelLimits));
  if (in.noise_environment)
    parts.push_back(std::string(in.noise_environment->name) + " noise");
}

}  // namespace

std::string fixed_inputs_summary(const SweepPlan& plan) {
  const ScenarioInputs& in = plan.fixed;
  std::vector<std::string> parts;
  if (in.frequency) parts.push_back(with_unit(in.frequency, kFrequencyLimits));
  if (std::string limit = limit_part(plan); !limit.empty())
    parts.push_back(std::move(limit));
  add_ground_parts(in, parts);
  add_threshold_parts(in, parts);
  if (in.bandwidth)
    parts.push_back("BW " + with_unit(in.bandwidth, kBandwidthLimits));
  if (in.broadband) parts.push_back("broadband");

  std::string summary;
  for (const std::string& part : parts) {
    if (!summary.empty()) summary += ", ";
    summary += part;
  }
  return summary;
}

}  // namespace looprange::batch
