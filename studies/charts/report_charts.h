// The charts of a study report that carry its answer: the loop's field
// against distance with the tolerated field and the range (and, for an
// inverse study, the separation) drawn on it, and the range against the
// limit with the separation and the limit found.
#ifndef LOOPRANGE_STUDIES_CHARTS_REPORT_CHARTS_H_
#define LOOPRANGE_STUDIES_CHARTS_REPORT_CHARTS_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart.h"
#include "studies/options/scenario_inputs.h"
#include "studies/report/report_document.h"
#include "studies/scenario/curve_cache.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The slope model's field of the loop against distance, from a third of
// the nearest distance that matters (the measuring distance, the range,
// the separation) to ten times the farthest, with E_int as a level line,
// d_interference (and d_curve where known) and the separation as marks.
Chart field_distance_chart(const ScenarioResult& result,
                           std::optional<double> separation_m);

// d_interference against the field strength limit, 20 dB either side of
// H_dBuA_max (an inverse scenario, `answer`), each point the scenario
// `in` at that limit: the separation as a level line, H_dBuA_max as a
// mark. Throws as run_scenario().
Chart range_limit_chart(const ScenarioInputs& in, const ScenarioResult& answer,
                        CurveCache& curves, PlaceNoiseSource* places);

// The chart as the SVG file render_chart() writes, with the provenance
// footer, drawn in a private temporary folder; throws as
// write_chart_to_output().
std::string chart_svg(Chart chart);

// Adds to `report` the chart `make` gives, under `caption`, or says why
// there is none: its inputs (a CommandError) or the layout refuse it. A
// chart that cannot be written (the temporary folder full, the file size
// limit) fails the run as a chart file does: output_error(), and the
// report is not written.
void add_report_chart(ReportDocument& report, std::string_view caption,
                      const std::function<Chart()>& make);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_REPORT_CHARTS_H_
