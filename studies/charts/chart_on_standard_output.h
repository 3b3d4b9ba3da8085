// Charts on standard output (--output -). PLplot draws into files only, and
// a chart that fails half-way must put nothing on the output: the chart is
// drawn into a private temporary folder, copied to the output whole, and
// the folder removed whatever happened.
#ifndef LOOPRANGE_STUDIES_CHARTS_CHART_ON_STANDARD_OUTPUT_H_
#define LOOPRANGE_STUDIES_CHARTS_CHART_ON_STANDARD_OUTPUT_H_

#include <functional>
#include <string>
#include <string_view>

#include "textio/text_output.h"

namespace looprange::studies {

// Has `draw` write the chart to a path named for `format` ("svg", "png") in
// a new folder in $TMPDIR (/tmp when that is unset or empty), then copies
// the file to `out`. Throws an output_error() when the folder cannot be made
// or the chart read back, OutputError when `out` fails, and passes on what
// `draw` throws, before anything reached `out`.
void write_chart_to_output(
    std::string_view format,
    const std::function<void(const std::string& path)>& draw, TextOutput& out);

// The same, the chart's bytes returned (a chart inline in a report):
// throws as write_chart_to_output(), and the bytes are held whole.
std::string drawn_chart_bytes(
    std::string_view format,
    const std::function<void(const std::string& path)>& draw);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_CHART_ON_STANDARD_OUTPUT_H_
