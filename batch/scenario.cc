#include "batch/scenario.h"

#include "batch/output/value_text.h"
#include "model/derived_inputs.h"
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
    return groundwave_field(*in.frequency, in.ground->sigma,
                            in.ground->epsilon_r, 1000.0);
  }
  source = "sigma " + shortest_text(*in.sigma) + " S/m, epsilon " +
           shortest_text(*in.epsilon);
  return groundwave_field(*in.frequency, *in.sigma, *in.epsilon, 1000.0);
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
  CalcRecord& rec = result.rec;
  // The order of the interactive cycle: inputs and the quantities derived
  // from them as they are entered, then the source model and the range.
  rec.freq = *in.frequency;
  rec.H_dBuA = *in.field_limit;
  rec.r = in.distance.value_or(kDefaultMeasuringDistance);
  rec.groundwave = !in.airborne;
  if (rec.groundwave) {
    rec.E_1kW = ground_field(in, result.E_1kW_source);
    rec.d_transition = transition_distance(rec.E_1kW);
  }
  rec.NotNoise = in.service_level.has_value();
  if (rec.NotNoise) {
    rec.Max_E_int = *in.service_level;
  } else {
    rec.E_noise = noise_level(in, result.E_noise_source);
  }
  rec.BW = *in.bandwidth;
  rec.BW_ratio = bandwidth_ratio(rec.freq, rec.BW);
  rec.broadband = in.broadband;
  rec.MaxINR = rec.broadband ? rec.BW_ratio : Real(0);

  TextOutput none;  // closed: the model's report lines are not wanted here
  const Channels out{none, none};
  result.direction = source_model(rec, out);
  interference_threshold(rec);
  result.regime = interference_range(rec, out);
  return result;
}

}  // namespace looprange::batch
