// Every input of the studies tool, one entry each: its option name (which is
// also its column in a scenario file), what it is, the values it accepts
// and its default. Commands list the entries they take (input_options.h).
// A scenario's inputs are entries of scenario_inputs.def, which also says
// where the scenario keeps each; every other option is a new entry here.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_TABLE_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_TABLE_H_

#include <string_view>
#include <vector>

#include "chart/chart.h"
#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"
#include "propagation/groundwave_power.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/library_data.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The names of the standard grounds, the noise environments, the number
// columns of a result and the output formats, in their tables' order.
std::vector<std::string_view> ground_names();
std::vector<std::string_view> noise_environment_names();
std::vector<std::string_view> noise_decile_names();
std::vector<std::string_view> number_column_names();
// The number column a scenario input's name stands for: "freq" for
// "frequency".
std::string_view number_column_meant(std::string_view input);
std::vector<std::string_view> output_format_names();
std::vector<std::string_view> chart_format_names();

inline constexpr NameList kGroundNames{"standard ground", ground_names};
inline constexpr NameList kNoiseEnvironmentNames{"noise environment",
                                                 noise_environment_names};
inline constexpr NameList kNoiseDecileNames{"noise decile", noise_decile_names};
inline constexpr NameList kNumberColumnNames{
    "number column of the results", number_column_names, number_column_meant};
inline constexpr NameList kOutputFormatNames{"output format",
                                             output_format_names};
inline constexpr NameList kChartFormatNames{"chart format", chart_format_names};
// Read from the library's files when first asked for.
inline constexpr NameList kLimitMaskNames{"limit mask of the library",
                                          limit_mask_names};
inline constexpr NameList kVictimNames{"victim of the library", victim_names};

// The entry of a table of names by its listed name, one lookup per table,
// found by the entry's type: every reader of a name (options, scenario
// files, sweeps, the Python module) finds it here. A new table of names is
// its NameList above and its lookup here.
template <typename Named>
const Named* find_named(std::string_view name);
template <>
inline const Ground* find_named<Ground>(std::string_view name) {
  return find_ground(name);
}
template <>
inline const NoiseEnvironment* find_named<NoiseEnvironment>(
    std::string_view name) {
  return find_noise_environment(name);
}
template <>
inline const NoiseDecile* find_named<NoiseDecile>(std::string_view name) {
  return find_noise_decile(name);
}

// Limits shared by several inputs.
inline constexpr NumberLimits kFrequencyLimits{"Hz", "kM", 9e3, 30e6};
inline constexpr NumberLimits kLevelLimits{"dBuV/m", "", -100, 200};
inline constexpr NumberLimits kChartSideLimits{"px", "", kMinChartSide_px,
                                               kMaxChartSide_px};

// The inputs of a scenario (range, limit, batch, sweep), also those of the
// models alone (groundwave, noise) where they share one.
#define SCENARIO_INPUT(descriptor, member, type, need, ...) \
  inline constexpr InputDescriptor descriptor{__VA_ARGS__};
#include "studies/options/scenario_inputs.def"
#undef SCENARIO_INPUT

// The emissions of `spectrum`: the carrier (--frequency) and its harmonics
// up to the N-th, and emissions of a CSV file (frequency, level); the
// victims by name, several.
inline constexpr InputDescriptor kHarmonics{
    .name = "harmonics",
    .label = "Emissions: the carrier and its harmonics up to the N-th",
    .kind = InputKind::whole_number,
    .limits = {"", "", 1, 1000},
    .default_number = 1,
};
inline constexpr InputDescriptor kEmissionsFile{
    .name = "emissions",
    .label =
        "CSV of emissions: frequency and level (at the measuring distance)",
    .kind = InputKind::text,
    .value_name = "FILE",
    .nonempty = true,
};
inline constexpr InputDescriptor kSpectrumVictim{
    .name = "victim",
    .label =
        "Victim service of the library; again for more; default: every "
        "one whose band holds an emission",
    .kind = InputKind::name,
    .names = &kVictimNames,
    .value_name = "VICTIM",
    .repeatable = true,
};

// The inputs of the models alone.

// Distances over the earth are in metres like every other length, with
// the prefixes k and M for long paths (10000k or 10M for 10 000 km).
inline constexpr NumberLimits kGroundwaveDistanceLimits{"m", "kM", 1, 10e6};
inline constexpr InputDescriptor kGroundwaveDistance{
    .name = "distance",
    .key = "distance",
    .label = "Distance",
    .kind = InputKind::number,
    .limits = kGroundwaveDistanceLimits,
    .default_number = 1000,
};
inline constexpr InputDescriptor kGroundwaveDistances{
    .name = "distances",
    .label = "Distances FROM:TO:COUNT[:lin|log]",
    .kind = InputKind::text,
    .value_name = "SPAN",
};
// The distances of field: one (--at) or a span (--at-span), named so
// beside the measuring distance --distance.
inline constexpr NumberLimits kFieldDistanceLimits{"m", "mkM", 1e-3, 10e6};
inline constexpr InputDescriptor kFieldAt{
    .name = "at",
    .key = "d",
    .label = "Distance of the field",
    .kind = InputKind::number,
    .limits = kFieldDistanceLimits,
    .default_number = 1000,
};
inline constexpr InputDescriptor kFieldAtSpan{
    .name = "at-span",
    .label = "Distances FROM:TO:COUNT[:lin|log]",
    .kind = InputKind::text,
    .value_name = "SPAN",
};
inline constexpr InputDescriptor kRefractivity{
    .name = "refractivity",
    .key = "refractivity",
    .label = "Surface refractivity N_s",
    .kind = InputKind::number,
    .limits = {"", "", 250, 400},
    .default_number = kDefaultRefractivity,
};
// The power groundwave's field is of: radiated by the short vertical
// monopole of its convention, as the model's P_erp is.
inline constexpr InputDescriptor kGroundwavePower{
    .name = "power",
    .key = "power",
    .label = "Radiated power",
    .kind = InputKind::number,
    .limits = {"W", "mkM", 1e-3, 10e6},
    .default_number = kGroundwaveReferencePower_W,
};
// The environment of the noise model alone, as noise and chart noise take
// it; --environment was its name before it took the scenario's.
inline constexpr InputDescriptor kEnvironment{
    .name = "noise-environment",
    .key = "environment",
    .label = "Noise environment",
    .note = " (listed below)",
    .kind = InputKind::name,
    .names = &kNoiseEnvironmentNames,
    .alias = "environment",
};

// limit's answer: the largest field limit, always; as the loop's moment
// too, or as the current of a coil's winding.
std::vector<std::string_view> limit_answer_names();
inline constexpr NameList kLimitAnswerNames{"answer of limit",
                                            limit_answer_names};
inline constexpr InputDescriptor kLimitAnswer{
    .name = "answer",
    .label = "Answer also in moment (m_max, A.m2)",
    .note = ", or field limit alone",
    .kind = InputKind::name,
    .names = &kLimitAnswerNames,
    .default_name = "field",
};
inline constexpr InputDescriptor kCoilWinding{
    .name = "coil-winding",
    .label = "Coil's turns and area in m2",
    .note = ": the answer also as its current, I_max = m_max / (N*A)",
    .kind = InputKind::text,
    .value_name = "N,A",
};

// The files and texts of the commands.
inline constexpr InputDescriptor kP372Data{
    .name = "p372-data",
    .label = "Folder of the ITU-R P.372 files; default $LOOPRANGE_P372_DATA",
    .kind = InputKind::text,
    .value_name = "DIR",
    .nonempty = true,
};
// The study report: a self-contained HTML page of the study, beside the
// output the command writes as ever.
inline constexpr InputDescriptor kReportFile{
    .name = "report",
    .label = "Also write the study as an HTML report to FILE",
    .kind = InputKind::text,
    .value_name = "FILE",
    .nonempty = true,
};
inline constexpr InputDescriptor kReportTitle{
    .name = "title",
    .label = "Title of the --report",
    .kind = InputKind::text,
    .value_name = "TEXT",
    .nonempty = true,
};
inline constexpr InputDescriptor kScenarioFile{
    .name = "FILE",
    .label = "CSV file of scenarios ('-' reads standard input)",
    .kind = InputKind::text,
    .value_name = "TEXT",
    .positional = true,
};
inline constexpr InputDescriptor kSweepAxis{
    .name = "sweep",
    .label = "NAME:FROM:TO:COUNT[:lin|log] or NAME:NAME,...; twice for 2-D",
    .kind = InputKind::text,
    .value_name = "AXIS",
    .repeatable = true,
};
inline constexpr InputDescriptor kOutputFormat{
    .name = "format",
    .label = "Output format",
    .kind = InputKind::name,
    .names = &kOutputFormatNames,
    .default_name = "text",
};
inline constexpr InputDescriptor kColumnList{
    .name = "columns",
    .label = "The columns to write, in this order: keys separated by commas",
    .kind = InputKind::text,
    .value_name = "KEY,...",
};
inline constexpr InputDescriptor kUnitsLine{
    .name = "units",
    .label = "CSV: a second header line with each column's unit",
    .kind = InputKind::flag,
};
// For a spreadsheet where the comma is the decimal mark.
inline constexpr InputDescriptor kCsvSeparator{
    .name = "csv-separator",
    .label = "CSV: the field separator, ',' (the default), ';' or tab",
    .kind = InputKind::text,
    .value_name = "SEP",
};
inline constexpr InputDescriptor kDecimalComma{
    .name = "decimal-comma",
    .label =
        "CSV: numbers with a decimal comma (with --csv-separator ';' or tab)",
    .kind = InputKind::flag,
};
inline constexpr InputDescriptor kAllColumns{
    .name = "all",
    .label = "Text: every column of the results",
    .kind = InputKind::flag,
};
// Long work shows its progress on a terminal (progress.h).
inline constexpr InputDescriptor kQuiet{
    .name = "quiet",
    .label = "No progress line on a terminal",
    .kind = InputKind::flag,
};
inline constexpr InputDescriptor kChartFile{
    .name = "output",
    .label = "Chart file: NAME.svg or NAME.png; - for standard output",
    .kind = InputKind::text,
    .value_name = "FILE",
};
// A chart file's extension names its format; standard output has none.
inline constexpr InputDescriptor kChartFormat{
    .name = "format",
    .label = "Chart format; required with --output -",
    .kind = InputKind::name,
    .names = &kChartFormatNames,
};
inline constexpr InputDescriptor kChartTitle{
    .name = "title",
    .label =
        "Title in place of the usual one: 1000 characters at most, # as two",
    .kind = InputKind::text,
    .value_name = "TEXT",
};
// The default chart size is big enough for a legend beside the plot, and
// small enough to fit a report page at print resolution without scaling
// the text down to nothing.
inline constexpr InputDescriptor kChartWidth{
    .name = "width",
    .label = "Width",
    .kind = InputKind::whole_number,
    .limits = kChartSideLimits,
    .default_number = 1200,
};
inline constexpr InputDescriptor kChartHeight{
    .name = "height",
    .label = "Height",
    .kind = InputKind::whole_number,
    .limits = kChartSideLimits,
    .default_number = 800,
};
inline constexpr InputDescriptor kOutputValue{
    .name = "output-value",
    .label = "The result to draw",
    .kind = InputKind::name,
    .names = &kNumberColumnNames,
    .value_name = "COLUMN",
    .default_name = "d_interference",
};
inline constexpr InputDescriptor kCompareCurve{
    .name = "compare-curve",
    .label =
        "Draw d_interference and d_curve, the range on the ground-wave "
        "curve",
    .kind = InputKind::flag,
};

// The inputs of a population of devices (aggregate). Distances around the
// victim are metres like any other, with k and M.
inline constexpr NumberLimits kPopulationDistanceLimits{"m", "kM", 0.01, 10e6};
inline constexpr InputDescriptor kPositionsFile{
    .name = "positions",
    .label = "CSV file of the devices: a column distance, or x and y (m)",
    .kind = InputKind::text,
    .value_name = "FILE",
    .nonempty = true,
};
inline constexpr InputDescriptor kDensity{
    .name = "density",
    .key = "density",
    .label =
        "Devices per km2, a Poisson population; required without "
        "--positions",
    .kind = InputKind::number,
    .limits = {"1/km2", "", 1e-6, 1e7},
};
inline constexpr InputDescriptor kNearestDevice{
    .name = "r-min",
    .key = "r_min",
    .label = "Nearest a device can be to the victim",
    .kind = InputKind::number,
    .limits = kPopulationDistanceLimits,
    .default_number = 1,
};
inline constexpr InputDescriptor kFarthestDevice{
    .name = "r-max",
    .key = "r_max",
    .label = "Farthest device from the victim; required without --positions",
    .kind = InputKind::number,
    .limits = kPopulationDistanceLimits,
};
inline constexpr InputDescriptor kActivity{
    .name = "activity",
    .key = "activity",
    .label = "Probability that a device is active",
    .kind = InputKind::number,
    .limits = {"", "", 0, 1},
    .default_number = 1,
};
inline constexpr InputDescriptor kTrials{
    .name = "trials",
    .key = "trials",
    .label = "Monte Carlo trials",
    .kind = InputKind::whole_number,
    .limits = {"", "", 1, 1e8},
    .default_number = 10000,
};
inline constexpr InputDescriptor kTrialsFrom{
    .name = "trials-from",
    .key = "trials_from",
    .label = "First trial, of a study split across runs",
    .kind = InputKind::whole_number,
    .limits = {"", "", 0, 2e9},
    .default_number = 0,
};
inline constexpr InputDescriptor kSeed{
    .name = "seed",
    .key = "seed",
    .label = "Seed of the trials",
    .kind = InputKind::whole_number,
    .limits = {"", "", 0, 2147483647},
    .default_number = 1,
};
inline constexpr InputDescriptor kStateOut{
    .name = "state-out",
    .label = "Write the run's state, to merge with --merge",
    .kind = InputKind::text,
    .value_name = "FILE",
    .nonempty = true,
};
inline constexpr InputDescriptor kMergeStates{
    .name = "merge",
    .label =
        "In place of running trials, merge the states of runs of parts "
        "(--state-out), given once for each",
    .kind = InputKind::text,
    .value_name = "FILE",
    .repeatable = true,
    .nonempty = true,
};
inline constexpr InputDescriptor kSlopeLaw{
    .name = "slope-law",
    .label = "Each device's field by the slope model even over a known ground",
    .kind = InputKind::flag,
};
inline constexpr InputDescriptor kMaxProbability{
    .name = "max-probability",
    .key = "max_probability",
    .label =
        "Probability of interference to keep to: find the largest "
        "density, limit and activity",
    .kind = InputKind::number,
    .limits = {"", "", 1e-6, 0.999999},
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_TABLE_H_
