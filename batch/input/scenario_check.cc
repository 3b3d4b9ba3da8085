/*
 * Decides whether inputs form one complete scenario and returns the first problem found. The
 * checks run in the order of the fields, with the two groups of alternatives handled by a checker
 * that knows how messages name a field. An error carries the bare field name, while names inside
 * its message follow the chosen naming.
 */
#include "batch/input/scenario_check.h"

namespace looprange::batch {
namespace {

class Checker {
 public:
  explicit Checker(FieldNaming naming) : naming_(naming) {}

  std::string name(std::string_view field) const {
    return display_name(field, naming_);
  }

  // Airborne scenarios must have none of the ground inputs; the others need exactly one source,
  // where sigma and epsilon together count as one.
  std::optional<FieldError> ground_field(const ScenarioInputs& in) const {
    // Built only for a message: this check runs for every sweep row.
    const auto choices = [this] {
      return name("E1kW") + ", " + name("ground") + ", or " + name("sigma") +
             " and " + name("epsilon");
    };
    if (in.airborne) {
      // Names the first ground input given, in field order.
      const char* used = in.E1kW      ? "E1kW"
                         : in.ground  ? "ground"
                         : in.sigma   ? "sigma"
                         : in.epsilon ? "epsilon"
                                      : nullptr;
      if (used)
        return FieldError{
            used, "applies at ground level only, not with " + name("airborne")};
      return std::nullopt;
    }
    // Either constant alone counts as the source, so a lone sigma passes the counts below and is
    // then reported as lacking epsilon, not as a missing ground-wave field.
    const bool constants = in.sigma || in.epsilon;
    const int sources =
        int(in.E1kW.has_value()) + int(in.ground != nullptr) + int(constants);
    if (sources == 0)
      return FieldError{"E1kW",
                        "a ground-wave field is required at ground "
                        "level: give " +
                            choices() + " (or " + name("airborne") + ")"};
    // The error goes to a later source: E1kW with ground names ground, and E1kW with epsilon names
    // epsilon.
    if (sources > 1)
      return FieldError{constants ? (in.sigma ? "sigma" : "epsilon") : "ground",
                        "give only one of " + choices()};
    if (in.sigma && !in.epsilon)
      return FieldError{"epsilon", "required with " + name("sigma")};
    if (in.epsilon && !in.sigma)
      return FieldError{"sigma", "required with " + name("epsilon")};
    return std::nullopt;
  }

  // Exactly one of the three thresholds must be given. When there are more, the error names the
  // last one in field order: service-level with noise names noise.
  std::optional<FieldError> threshold(const ScenarioInputs& in) const {
    const auto choices = [this] {
      return name("service-level") + ", " + name("noise") + " or " +
             name("noise-environment");
    };
    const bool environment = in.noise_environment != nullptr;
    const int given = int(in.service_level.has_value()) +
                      int(in.noise.has_value()) + int(environment);
    if (given == 0)
      return FieldError{"service-level",
                        "the range needs a threshold: give " + choices()};
    if (given > 1)
      return FieldError{environment ? "noise-environment" : "noise",
                        "give only one of " + choices()};
    return std::nullopt;
  }

 private:
  FieldNaming naming_;
};

FieldError required(std::string_view field) {
  return {std::string(field), "required, but not given"};
}

}  // namespace

std::string display_name(std::string_view field, FieldNaming naming) {
  return (naming == FieldNaming::option ? "--" : "") + std::string(field);
}

std::optional<FieldError> check_scenario(const ScenarioInputs& in,
                                         FieldNaming naming) {
  const Checker checker(naming);
  // Only presence is tested, so a frequency that was given passes here whatever its value.
  if (!in.frequency) return required("frequency");
  if (!in.field_limit) return required("field-limit");
  if (auto error = checker.ground_field(in)) return error;
  if (auto error = checker.threshold(in)) return error;
  if (!in.bandwidth) return required("bandwidth");
  return std::nullopt;
}

}  // namespace looprange::batch
