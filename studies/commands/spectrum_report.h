// The --report of spectrum: the carrier and its emissions as the inputs,
// the criterion, the worst row and the table of rows (in the order of the
// JSON's), their notes, the chart of `chart spectrum`, the library's rows
// the presets took, the data files read and the method.
#ifndef LOOPRANGE_STUDIES_COMMANDS_SPECTRUM_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_SPECTRUM_REPORT_H_

#include "chart/chart.h"
#include "studies/commands/command.h"
#include "studies/options/input_options.h"

namespace looprange::studies {

// The chart `chart spectrum` draws of the table's rows: the range (with
// --separation the margin) of each emission against its frequency, a
// curve per victim; refused (an input_error()) without a row to draw.
Chart spectrum_chart(const InputOptions& options, const SpectrumTable& table);

// Writes the page of `table`, its rows in their own order; throws an
// output_error() when the file cannot be written.
void write_spectrum_report(const InputOptions& options,
                           const SpectrumTable& table);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_SPECTRUM_REPORT_H_
