#include "batch/scenario.h"

#include "batch/output/value_text.h"
#include "model/calculation_cycle.h"
#include "textio/channels.h"

namespace looprange::batch {
namespace {

Real ground_field(const ScenarioInputs& in, std::string& source) {
  if (in.E1kW) {
    source = "given";
    return *in.E1kW;
  }
  if (in.ground) {
    source = "ground ";
    source += in.ground->name;
    return groundwave_E_1kW(
        {*in.frequency, in.ground->sigma, in.ground->epsilon_r});
  }
  source = "sigma " + shortest_text(*in.sigma) + " S/m, epsilon " +
           shortest_text(*in.epsilon);
  return groundwave_E_1kW({*in.frequency, *in.sigma, *in.epsilon});
}

Real noise_level(const ScenarioInputs& in, std::string& source) {
  if (in.noise) {
    source = "given";
    return *in.noise;
  }
  source = "environment ";
  source += in.noise_environment->name;
  return noise_field(*in.noise_environment, *in.frequency,
                     noise_reference_bandwidth_Hz);
}

}  // namespace

ScenarioResult run_scenario(const ScenarioInputs& in) {
  ScenarioResult result;
  Calculation& rec = result.rec;
  rec.freq = *in.frequency;
  rec.H_dBuA = *in.field_limit;
  rec.r = in.distance.value_or(kDefaultMeasuringDistance);
  rec.groundwave = !in.airborne;
  if (rec.groundwave) rec.E_1kW = ground_field(in, result.E_1kW_source);
  rec.NotNoise = in.service_level.has_value();
  if (rec.NotNoise) {
    rec.Max_E_int = *in.service_level;
  } else {
    rec.E_noise = noise_level(in, result.E_noise_source);
  }
  rec.BW = *in.bandwidth;
  rec.broadband = in.broadband;

  TextOutput none;  // closed: the model's report lines are not wanted here
  const CycleOutcome outcome = calculate(rec, {none, none});
  result.direction = outcome.direction;
  result.regime = outcome.regime;
  return result;
}

}  // namespace looprange::batch
