// The --report of one scenario (range, limit, aggregate): its inputs and
// where they came from, the criterion, the result, the notes, the charts
// that show the answer, the data read and the method.
#ifndef LOOPRANGE_STUDIES_COMMANDS_SCENARIO_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_SCENARIO_REPORT_H_

#include "studies/options/input_options.h"
#include "studies/options/scenario_inputs.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/curve_cache.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// `record` is what the command wrote. Throws an output_error() when the
// file cannot be written.
void write_scenario_report(const InputOptions& options,
                           const ScenarioInputs& in,
                           const ScenarioResult& result, const Record& record,
                           CurveCache& curves, PlaceNoiseSource& places);

// The same for an aggregate, whose answer is its population's: the
// scenario's own charts and answer, of one loop, are left out.
void write_aggregate_report(const InputOptions& options,
                            const ScenarioInputs& in,
                            const ScenarioResult& result, const Record& record,
                            PlaceNoiseSource& places);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_SCENARIO_REPORT_H_
