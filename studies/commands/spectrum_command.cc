// looprange-batch spectrum: the carrier and harmonics of one device (and
// emissions of a file), each under its limit, against the victims of the
// library: a row per emission and victim, each `range` (and with a
// separation `limit`) at the emission's frequency.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "studies/commands/command.h"
#include "studies/commands/spectrum_report.h"
#include "studies/commands/study_report.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/library_data.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/library_band.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/victim_service.h"
#include "studies/study/spectrum_study.h"

namespace looprange::studies {
namespace {

// One emission against one victim. After the run exactly one of `result` and a non-empty `error`
// is present; `channel` is set only when the point has a victim, even if the run failed.
struct Row {
  const SpectrumPoint* point = nullptr;
  std::optional<ScenarioResult> result;
  std::optional<NearestChannel> channel;
  std::string error;
};

// The columns text shows unless --columns or --all chooses.
constexpr std::string_view kTextColumns[]{
    "freq",       "harmonic",      "victim", "channel_offset", "H_dBuA",
    "r",          "H_dBuA_source", "E_int",  "d_interference", "d_curve",
    "H_dBuA_max", "margin_dB",     "notes"};

bool in_text_by_default(std::string_view key) {
  return std::find(std::begin(kTextColumns), std::end(kTextColumns), key) !=
         std::end(kTextColumns);
}

// Keeps the order of the options and any repeats. An unknown name ends the command with an
// input_error; with no --victim the list is empty and the choice is left to spectrum_points.
std::vector<const VictimRow*> named_victims(const InputOptions& options,
                                            const Library& library) {
  std::vector<const VictimRow*> victims;
  for (const std::string& name : options.texts(kSpectrumVictim)) {
    const Checked<const VictimRow*> victim = find_victim(library.victims, name);
    if (!victim)
      throw input_error(refusal_message(kSpectrumVictim, InputNaming::option,
                                        victim.reason()));
    victims.push_back(*victim);
  }
  return victims;
}

// Worst first: the longest range, or with a separation the least margin
// (the largest limit below the mask's by most); rows without one after.
std::optional<double> badness(const Row& row) {
  // A row that failed has no badness, which the sort in spectrum_table reads as last.
  if (!row.result) return std::nullopt;
  const ScenarioResult& r = *row.result;
  // With a mask at 42 and a largest permitted level of 30 the badness is 12; at 50 it is -8, so
  // the first row sorts ahead. Without a mask level the negated limit alone ranks the rows, the
  // lowest permitted level first.
  if (r.limit)
    return r.presets.mask_H_dBuA
               ? std::optional<double>(*r.presets.mask_H_dBuA -
                                       r.limit->H_dBuA_max)
               : std::optional<double>(-r.limit->H_dBuA_max);
  return r.rec.d_interference.value();
}

// What the values of a table point into.
struct SpectrumState {
  // Rows point at points, and points at emissions. Once those pointers are taken, the vectors must
  // not grow or be reassigned; sorting `rows` is harmless only until the table's lines point into
  // it.
  std::vector<Emission> emissions;
  std::vector<SpectrumPoint> points;
  std::vector<Row> rows;
};

// "765 kHz, mw-broadcast-region1: ", before the reason of an error row.
std::string where(const SpectrumPoint& point) {
  std::string text = frequency_text(point.emission->f_Hz);
  if (point.victim) text += ", " + point.victim->id;
  return text + ": ";
}

}  // namespace

// Builds the table in stages: read the inputs, expand them into points, run each point, sort if
// asked, lay out the columns, then fill the lines. Bad options throw, while an arithmetic fault in
// a single point becomes an error row so that the others still appear.
SpectrumTable spectrum_table(const InputOptions& options, bool worst_first) {
  const Library& library = shipped_library();
  // Shared ownership lets the returned table, and copies of it, keep alive the rows and points its
  // lines refer to.
  auto state = std::make_shared<SpectrumState>();
  const ScenarioInputs base = read_scenario_options(options);
  if (!base.frequency)
    throw input_error("--frequency: required, but not given");
  const double carrier_Hz = *base.frequency;
  const long harmonics = std::lround(options.number(kHarmonics));
  std::vector<Emission> given;
  if (options.given(kEmissionsFile))
    given = read_emissions_file(std::string(options.text(kEmissionsFile)));
  state->emissions = spectrum_emissions(carrier_Hz, harmonics,
                                        kFrequencyLimits.highest, given);
  const std::vector<const VictimRow*> victims = named_victims(options, library);
  state->points =
      spectrum_points(base, carrier_Hz, state->emissions, victims, library);
  const std::vector<SpectrumPoint>& points = state->points;
  // Also guards the points.front() calls below, which need at least one point.
  if (points.empty())
    throw input_error(
        "--victim: no victim of the library holds an emission: give "
        "--victim, or a criterion (--service-level, --noise or "
        "--noise-environment)");
  // The carrier's first scenario is refused as range refuses it: what it
  // breaks the options break.
  if (points.front().emission->harmonic == 1 && !points.front().error.empty())
    throw input_error(points.front().error);

  SpectrumTable table;
  // Declared outside the loop so that one curve cache and one noise source serve every row.
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  std::vector<Row>& rows = state->rows;
  for (const SpectrumPoint& point : points) {
    // A point may already carry an error from its construction; it is then not run, and that error
    // becomes the row's.
    Row row{&point, std::nullopt, std::nullopt, point.error};
    if (point.victim)
      row.channel = nearest_channel(*point.victim, point.emission->f_Hz);
    if (row.error.empty()) {
      try {
        // Only ArithmeticFault is turned into a row error; any other exception leaves the function
        // and ends the whole table.
        row.result = run_scenario(*point.scenario, curves, &places);
      } catch (const ArithmeticFault& f) {
        row.error = fault_message(f.fault);
      }
    }
    // Counts each row without a result once, so lines minus faults is the number of computed rows.
    // The chart command and the report both rely on this.
    if (!row.error.empty()) ++table.faults;
    rows.push_back(std::move(row));
  }
  // Sorting comes before the lines are built, because they store addresses of results inside
  // `rows`. Being stable, it leaves equally bad rows in computed order.
  if (worst_first)
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      const std::optional<double> x = badness(a), y = badness(b);
      // If either value is missing, `a` goes first only when it alone has one. Two rows without
      // values compare as equal, which keeps the ordering valid for the sort.
      if (!x || !y) return x.has_value() && !y.has_value();
      return *x > *y;
    });

  const bool inverse = base.separation.has_value();
  // The emission and the victim first, then the result's columns (those
  // of limit with a separation), then the error.
  std::vector<const ResultColumn*> results;
  for (const ResultColumn& c : result_columns()) results.push_back(&c);
  if (inverse)
    for (const ResultColumn& c : limit_columns()) results.push_back(&c);
  // Gives a key's index in `results`. The key must exist there: a miss gives results.size(), one
  // past the last valid index.
  const auto result_at = [&](std::string_view key) {
    return static_cast<int>(
        std::find_if(results.begin(), results.end(),
                     [&](const ResultColumn* c) { return c->key == key; }) -
        results.begin());
  };
  // Negative, so that these can share one int list with the result indices, which start at 0.
  enum Own { kHarmonic = -1, kChannel = -2, kOffset = -3, kError = -4 };
  std::vector<int> sources{kHarmonic, result_at("freq"), result_at("victim"),
                           kChannel, kOffset};
  // Appends the remaining result columns in their own order, skipping the frequency and victim
  // already placed near the front.
  for (int i = 0; i < static_cast<int>(results.size()); ++i)
    if (std::find(sources.begin(), sources.end(), i) == sources.end())
      sources.push_back(i);
  sources.push_back(kError);
  std::vector<Column>& columns = table.columns;
  // `columns` gets one entry per source, in the same order, so index i means the same column in
  // both; the cell loop below depends on that.
  for (const int source : sources) {
    switch (source) {
      case kHarmonic:
        columns.push_back({"harmonic", "Harmonic", "", ColumnKind::count, 0,
                           ColumnRole::label});
        break;
      case kChannel:
        columns.push_back({"channel", "Victim's nearest channel", "Hz",
                           ColumnKind::number, 0, ColumnRole::value, false});
        break;
      case kOffset:
        columns.push_back({"channel_offset", "Offset from the channel", "Hz",
                           ColumnKind::number});
        break;
      case kError:
        columns.push_back(
            {"error", "Error", "", ColumnKind::text, 0, ColumnRole::error});
        break;
      default: {
        // A copy, because the text default set here belongs to this table and must not alter the
        // shared column definition.
        Column column = *results[static_cast<std::size_t>(source)];
        column.in_text = in_text_by_default(column.key);
        columns.push_back(column);
      }
    }
  }

  // From here `rows` must stay as it is, since the lines keep pointers into it.
  for (const Row& row : rows) {
    const Emission& e = *row.point->emission;
    SpectrumTable::Line& line = table.lines.emplace_back();
    // Cells start empty and stay so unless set below. An error row can still show its harmonic and
    // channel, but its frequency and victim are result columns and remain blank, which is why
    // where() puts both into the error text.
    line.values.resize(columns.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const int source = sources[i];
      Value& value = line.values[i];
      if (source == kHarmonic && e.harmonic) value = *e.harmonic;
      if (source == kChannel && row.channel) value = row.channel->centre_Hz;
      if (source == kOffset && row.channel) value = row.channel->offset_Hz;
      if (source >= 0 && row.result)
        value =
            results[static_cast<std::size_t>(source)]->value_of(*row.result);
    }
    line.emission = &e;
    line.inputs = &row.point->inputs;
    if (row.result) line.result = &*row.result;
    if (!row.result) line.error = where(*row.point) + row.error;
  }
  // Applies when harmonics were requested under a named limit that has no spurious rule. The line
  // break in the text suits terminal output; the report replaces it with a space.
  if (!base.limit.empty() && !spurious_rule(base.limit) && harmonics > 1)
    table.notes.push_back(
        "The band rows of " + std::string(base.limit) +
        " limit devices operating in those bands, not another device's\n"
        "harmonics: a harmonic's level must be given (--emissions).");
  // Without this the emission, inputs and result pointers in the lines would dangle as soon as the
  // function returns.
  table.owner = state;
  return table;
}

// Output and report options are read before the table is computed, so a refusal there costs no
// run.
int run_spectrum_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const bool report = report_wanted(options);
  // Only text is sorted worst first; other formats keep the computed order.
  const SpectrumTable table =
      spectrum_table(options, output.format == OutputFormat::text);
  const std::unique_ptr<RecordWriter> writer =
      make_record_writer(out, output, RecordCount::rows);
  writer->begin(table.columns);
  // Failed rows are written in place with the cells they do have, so the output holds a line for
  // every point.
  for (const SpectrumTable::Line& line : table.lines)
    if (line.error.empty())
      writer->row(line.values);
    else
      writer->error_row(line.values, terminal_safe(line.error));
  writer->end(table.notes);
  // The report's rows are in the order of the JSON's, not worst first.
  if (report)
    write_spectrum_report(options, output.format == OutputFormat::text
                                       ? spectrum_table(options, false)
                                       : table);
  // Reached after all rows and any report are written: a single failed row changes the exit code
  // but suppresses no output.
  if (table.faults == 0) return kExitSuccess;
  report_error("some emissions could not be computed (see their rows)");
  return kExitBadInput;
}

// Restates the rules of spectrum_table and badness, such as the sort order, so a change to those
// needs a matching change here.
std::string spectrum_footer() {
  return wrap(
             "A row per emission and victim: the carrier (--frequency), its "
             "harmonics up to --harmonics N and the emissions of --emissions "
             "FILE (columns frequency and level, the level at the measuring "
             "distance as --field-limit takes it), against each --victim, or "
             "every victim of the library whose band holds the emission. The "
             "carrier's limit is --limit's (or the field limit given); a "
             "harmonic's comes from the mask only where it has a rule for "
             "emissions outside its bands (fcc-15-225 refers them to "
             "fcc-15-209, 15.225(d)); under any other mask, or a field limit "
             "given, a harmonic's level must be given. Each row is range (with "
             "--separation, limit) at the emission's frequency with the same "
             "inputs; channel_offset is its offset from the victim's nearest "
             "channel centre. Text is sorted worst first: the longest range, "
             "or with --separation the least margin.") +
         scenario_help();
}

}  // namespace looprange::studies
