// looprange-batch chart spectrum: the rows of spectrum as a chart, the
// range (or with a separation the margin over the mask) of each emission
// against its frequency, a curve per victim through its emissions.
#include <algorithm>
#include <map>
#include <string>
#include <variant>

#include "studies/charts/chart_file_options.h"
#include "studies/charts/chart_units.h"
#include "studies/commands/command.h"
#include "studies/commands/spectrum_report.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/scenario_fields.h"

namespace looprange::studies {

// Plots finished rows and computes nothing itself. The spectrum chart command and the spectrum
// report both call it, so their charts follow the same rules. The caller's row order decides the
// order of the curves and of the points along each one.
Chart spectrum_chart(const InputOptions& options, const SpectrumTable& table) {
  const bool margin = options.given(kSeparation);
  const std::size_t freq = table.column_index("freq");
  const std::size_t victim = table.column_index("victim");
  const std::size_t y =
      table.column_index(margin ? "margin_dB" : "d_interference");
  // A curve per victim, in the order the victims first come; the rows of
  // no victim under the options' own criterion.
  std::vector<std::string> names;
  // The map finds a victim's curve but iterates by name; `names` keeps the order of first
  // appearance that the final loop needs.
  std::map<std::string, ChartSeries> curves;
  double highest_Hz = 0;
  for (const SpectrumTable::Line& line : table.lines) {
    const double* f = line.number_at(freq);
    const double* value = line.number_at(y);
    // A computed row can still lack a plotted value, so both cells are tested as well as the
    // error.
    if (!line.error.empty() || !f || !value) continue;
    const auto* id = std::get_if<std::string_view>(&line.values[victim]);
    const std::string name = id ? std::string(*id) : "the options' criterion";
    if (!curves.count(name)) {
      names.push_back(name);
      curves[name].label = name;
    }
    curves[name].x.push_back(*f);
    curves[name].y.push_back(*value);
    highest_Hz = std::max(highest_Hz, *f);
  }
  // Every row was skipped, so there is nothing to draw and no highest frequency to pick a unit
  // from.
  if (names.empty())
    throw input_error(
        "no emission has a result to chart (see spectrum's rows)");
  // One unit, picked from the highest plotted frequency, serves all curves. With a scale of 1e6, a
  // point at 13560000 Hz is drawn at 13.56.
  const ChartUnit unit = chart_unit("Hz", highest_Hz);
  Chart chart;
  chart.title = margin ? "Margin over the mask per emission"
                       : "Interference range per emission";
  chart.subtitle =
      "carrier " + value_with_unit(options.number(kFrequency), "Hz");
  if (options.given(kLimitMask))
    chart.subtitle += ", limit " + std::string(options.text(kLimitMask));
  chart.x_label = axis_label("Frequency", unit);
  chart.y_label = margin ? "margin_dB (dB)" : "d_interference (m)";
  chart.log_x = true;
  // A margin can be zero or negative, which a logarithmic axis cannot show, so only ranges get
  // one.
  chart.log_y = !margin;
  for (const std::string& name : names) {
    ChartSeries series = curves[name];
    for (double& x : series.x) x /= unit.scale;
    chart.series.push_back(std::move(series));
  }
  return chart;
}

int run_spectrum_chart_command(const InputOptions& options, TextOutput& out) {
  const ChartFileOptions file(options);
  file.check();
  // Unsorted rows keep the emissions in the order they were computed.
  const SpectrumTable table = spectrum_table(options, false);
  // The count is of computed rows: 12 lines with 2 faults are reported as 10.
  file.write(spectrum_chart(options, table),
             std::to_string(table.lines.size() -
                            static_cast<std::size_t>(table.faults)) +
                 " emission rows",
             out);
  return kExitSuccess;
}

std::string spectrum_chart_footer() {
  return wrap(
             "The rows of looprange-batch spectrum (the same options) as a "
             "chart: d_interference of each emission against its frequency, "
             "or with --separation margin_dB, a curve per victim through "
             "its emissions. Rows without a result are left out.") +
         scenario_help();
}

}  // namespace looprange::studies
