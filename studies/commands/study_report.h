// What every command's --report shares: the heading (title, date,
// version, the command line as typed), the inputs of a scenario with where
// each value came from, the criterion in words, the data files read, the
// method and the validation it rests on, and writing the page to its file.
#ifndef LOOPRANGE_STUDIES_COMMANDS_STUDY_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_STUDY_REPORT_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/input_options.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/report_document.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// Keeps the arguments the program was run with (without its name).
void keep_command_line(std::span<const std::string> args);

// The words as a POSIX shell reads them back: a word of safe characters
// as it is, another in single quotes, one with a control character in
// bash's $'...' with the byte as \xHH.
std::string shell_quoted(std::span<const std::string> words);

// "YYYY-MM-DD HH:MM UTC" of SOURCE_DATE_EPOCH (seconds since 1970) where
// it is set to a whole number, so that a report can be made again byte
// for byte; else of now.
std::string report_date();

// Whether --report is given; --title without it is refused.
bool report_wanted(const InputOptions& options);

// The page begun with its heading: --title, or `default_title`.
ReportDocument begin_report(const InputOptions& options,
                            std::string_view default_title);

// The inputs of a scenario: each given (typed, with the text typed) or
// taken by default, then the values computed from them (E_1kW over a
// ground or path, the ground's constants, the noise of an environment)
// and those a limit mask, a victim or an E-field limit gave, each saying
// what it came from. `varying` are a study's swept or
// per-row inputs, said so instead.
std::vector<ReportInput> scenario_report_inputs(
    const InputOptions& options, const ScenarioInputs& in,
    const ScenarioResult& result,
    std::span<const ScenarioField* const> varying = {});

// The rows of the library a result's presets took their values from, each
// with its citation, status and source in full; none without presets.
std::vector<std::string> library_rows(const ScenarioResult& result);

// The protection criterion in words, with its figures.
std::vector<ReportPiece> criterion_words(const ScenarioResult& result);

// The ITU-R P.372 files of `months` (1..12) in the folder --p372-data (or
// $LOOPRANGE_P372_DATA) names, by name and SHA-256.
std::vector<ReportDataFile> p372_files_used(std::string_view option_text,
                                            std::span<const int> months);

// The library's files, by name and SHA-256, where `used` (a result took a
// limit mask's row or a victim from them): added to a report's "Data"
// after a paragraph that says so.
void add_library_files(ReportDocument& report, bool used);

// The method in two paragraphs and the agreement figures of the
// validation page.
void add_method(ReportDocument& report);

// The agreement figures the report quotes from docs/validation.md's
// summary, each a row as the page writes it.
std::span<const std::string_view> validation_summary_rows();

// Writes the page to the --report file whole, or leaves what was there:
// throws an output_error() when it cannot.
void write_report(const InputOptions& options, const std::string& html);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_STUDY_REPORT_H_
