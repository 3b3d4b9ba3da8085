// What the subcommands of looprange-batch share, and each one's run
// function and help footer. The table of subcommands (cli.cc) lists every
// subcommand with its name, summary, the options it takes and these
// functions; a subcommand is one file here and one entry there. Exit
// statuses and errors: errors.h.
#ifndef LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_
#define LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/messages/errors.h"
#include "studies/options/command_line.h"
#include "studies/options/emissions_file.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_inputs.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/result_columns.h"
#include "studies/study/aggregate_study.h"
#include "textio/text_output.h"

namespace looprange::studies {

// The output options of a command that writes one result or a table of
// values: --format text|csv|json, --columns, --units, --csv-separator and
// --decimal-comma.
inline constexpr InputUse kOutputOptions[]{{&kOutputFormat},
                                           {&kColumnList},
                                           {&kUnitsLine},
                                           {&kCsvSeparator},
                                           {&kDecimalComma}};
// Those of a command that writes the rows of a study, with --all.
inline constexpr InputUse kRowOutputOptions[]{
    {&kOutputFormat}, {&kColumnList},   {&kUnitsLine},
    {&kCsvSeparator}, {&kDecimalComma}, {&kAllColumns}};

// --report FILE and --title TEXT: the study as an HTML page.
inline constexpr InputUse kReportOptions[]{{&kReportFile}, {&kReportTitle}};

// The output options given; --all only where the command takes it. In
// --columns the name of an input whose value a column shows names that
// column ("frequency" for freq): the command's own inputs, and `shown`.
// Throws an input_error() for a --csv-separator that is none of ',', ';' and
// tab.
OutputChoice read_output_choice(const InputOptions& options,
                                std::span<const InputUse> shown = {});

// Each subcommand runs on the options it was given and returns the exit
// status; it writes its results to `out` and reports refused rows on the
// error output itself. The footer ends its help.
// A place and time of the noise come whole, with the environment of the
// sum where `environment_too`; galactic noise is left out of a place's
// noise only. Throws an input_error().
void check_noise_place(const InputOptions& options, bool environment_too);

// Runs the one scenario of the options (range and limit) and writes its
// record: every result column, then `more`, then what `also` adds.
int run_scenario_command(
    const InputOptions& options, TextOutput& out,
    std::span<const ResultColumn> more,
    const std::function<void(const ScenarioResult&, Record&)>& also = {});

int run_range_command(const InputOptions& options, TextOutput& out);
int run_limit_command(const InputOptions& options, TextOutput& out);
// The rows of spectrum for its options, as its output writes them (text's
// worst first): the columns, each row's values and, for a row without a
// result, why; the notes after them. Throws an input_error() as the command
// refuses its options.
struct SpectrumTable {
  std::vector<Column> columns;
  // Where the column `key` stands; columns.size() where there is none.
  std::size_t column_index(std::string_view key) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i].key == key) return i;
    return columns.size();
  }
  struct Line {
    // The number in column i; none for another value or no such column.
    const double* number_at(std::size_t i) const {
      return i < values.size() ? std::get_if<double>(&values[i]) : nullptr;
    }
    std::vector<Value> values;
    std::string error;  // empty: a result
    // What the line is of, in owner: its emission, the inputs at it and
    // the result (none for an error).
    const Emission* emission = nullptr;
    const ScenarioInputs* inputs = nullptr;
    const ScenarioResult* result = nullptr;
  };
  std::vector<Line> lines;
  std::vector<std::string> notes;
  long faults = 0;                    // lines without a result
  std::shared_ptr<const void> owner;  // what the values point into
};
SpectrumTable spectrum_table(const InputOptions& options, bool worst_first);
// The options spectrum takes, in the order of its help.
std::vector<InputUse> spectrum_command_options();
int run_spectrum_chart_command(const InputOptions& options, TextOutput& out);
std::string spectrum_chart_footer();
int run_spectrum_command(const InputOptions& options, TextOutput& out);
std::string spectrum_footer();
std::string limit_footer();
int run_aggregate_command(const InputOptions& options, TextOutput& out);
// The record aggregate writes of a study (views into it).
Record aggregate_record(const AggregateStudy& study);
std::string aggregate_footer();
int run_batch_command(const InputOptions& options, TextOutput& out);
std::string batch_footer();
int run_sweep_command(const InputOptions& options, TextOutput& out);
std::string sweep_footer();
int run_groundwave_command(const InputOptions& options, TextOutput& out);
std::string groundwave_footer();
int run_noise_command(const InputOptions& options, TextOutput& out);
std::string noise_footer();

// Under `chart`: the ground-wave field against frequency, against
// distance and along a path, the noise against frequency, the world map of
// atmospheric noise, and the chart of a sweep.
std::string chart_footer();
int run_groundwave_chart_command(const InputOptions& options, TextOutput& out);
std::string groundwave_chart_footer();
int run_groundwave_distance_chart_command(const InputOptions& options,
                                          TextOutput& out);
std::string groundwave_distance_chart_footer();
int run_groundwave_path_chart_command(const InputOptions& options,
                                      TextOutput& out);
std::string groundwave_path_chart_footer();
int run_noise_chart_command(const InputOptions& options, TextOutput& out);
std::string noise_chart_footer();
int run_noise_map_command(const InputOptions& options, TextOutput& out);
std::string noise_map_footer();
int run_aggregate_cdf_chart_command(const InputOptions& options,
                                    TextOutput& out);
std::string aggregate_cdf_chart_footer();
int run_aggregate_density_chart_command(const InputOptions& options,
                                        TextOutput& out);
std::string aggregate_density_chart_footer();
int run_sweep_chart_command(const InputOptions& options, TextOutput& out);
std::string sweep_chart_footer();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_COMMAND_H_
