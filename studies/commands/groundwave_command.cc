// looprange-batch groundwave: the ground-wave field of 1 kW over a smooth
// earth, at one distance or over a span of distances.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "propagation/convention_texts.h"
#include "propagation/groundwave.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/sweep_axis.h"
#include "studies/query/groundwave_query.h"
#include "studies/report/progress.h"
#include "studies/report/record_writer.h"

namespace looprange::studies {
namespace {

// The ground: a standard one, or given by its constants.
Ground read_ground(const InputOptions& options) {
  // Dereferenced directly, so this relies on the option holding the name of a standard ground.
  if (options.given(kGround)) return *find_ground(options.name(kGround));
  const double sigma = options.number(kSigma);
  const double epsilon = options.number(kEpsilon);
  check_ground_constants(sigma, epsilon).or_throw();
  // Name and description stay empty, as constants typed by the user belong to no listed ground.
  return {"", "", sigma, epsilon};
}

// The distances of --distances, or none when it is not given.
std::optional<SweepPoints> read_distances(const InputOptions& options) {
  if (!options.given(kGroundwaveDistances)) return std::nullopt;
  // Tests whether --distance was typed, not its value: it has a default and so always yields a
  // number.
  if (options.given(kGroundwaveDistance))
    throw input_error(
        refusal_message(kGroundwaveDistances, InputNaming::option,
                        "give --distance or --distances, not both"));
  return option_value(kGroundwaveDistances,
                      parse_sweep_points(options.text(kGroundwaveDistances),
                                         kGroundwaveDistanceLimits, ""));
}

// Where the field is wanted: the distances of --distances, or the one of
// --distance (default 1 km).
struct Distances {
  // When set, it takes precedence and `single` stays 0 unused.
  std::optional<SweepPoints> span;
  double single = 0;
  double farthest() const {
    // A span may run downwards, so the larger end is chosen: 10M:1k:5 gives 10000000 m, as does
    // 1k:10M:5.
    return span ? std::max(span->from, span->to) : single;
  }
};

Distances read_distances_or_distance(const InputOptions& options) {
  Distances d;
  d.span = read_distances(options);
  if (!d.span) d.single = options.number(kGroundwaveDistance);
  return d;
}

// The query of the options: over a ground, or along a path.
GroundwaveQuery read_groundwave_query(const InputOptions& options) {
  GroundwaveQuery query{.freq_Hz = options.number(kFrequency),
                        .refractivity = 0,
                        .ground = {},
                        .path = nullptr};
  // One height is enough to switch to the form with heights; the other then counts as 0. With only
  // a receiver height of 3 m the pair below becomes {0, 3}, loop first.
  query.heights_given =
      options.given(kReceiverHeight) || options.given(kLoopHeight);
  if (query.heights_given) {
    const auto height = [&options](const InputDescriptor& input) {
      return options.given(input) ? options.number(input) : 0.0;
    };
    query.heights = {height(kLoopHeight), height(kReceiverHeight)};
  }
  // Exactly one of the two is filled in: a non-null path is how the rest of the code tells a path
  // from a single ground.
  if (options.given(kPath))
    query.path = std::make_shared<const GroundPath>(
        option_value(kPath, read_ground_path(options.text(kPath))));
  else
    query.ground = read_ground(options);
  query.refractivity = options.number(kRefractivity);
  // Left unset when not given, so the query keeps its own default power.
  if (options.given(kGroundwavePower))
    query.power = given_power(options.number(kGroundwavePower));
  return query;
}

// The record of a row: over distances, the columns of one distance are
// left to CSV and JSON.
Record record_of(const GroundwaveRun& run, const GroundwaveRow& row,
                 bool over_distances) {
  Record record;
  for (const GroundwaveColumn& column : run.columns()) {
    // A copy, because the change to in_text concerns this record only and the columns of the run
    // serve every row.
    Column shown = column;
    if (column.of_one_distance) shown.in_text = !over_distances;
    record.add(shown, column.value_of(row));
  }
  return record;
}

}  // namespace

int run_groundwave_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  // Must precede read_groundwave_query(), which takes the path, the named ground or the constants
  // without asking whether the combination makes sense.
  check_ground(options.given(kGround), options.given(kSigma),
               options.given(kEpsilon), options.given(kPath))
      .or_throw();
  const GroundwaveQuery query = read_groundwave_query(options);
  const Distances distances = read_distances_or_distance(options);
  if (query.path) {
    // Checking the farthest distance covers a whole span, as its other points lie nearer. The
    // refusal names whichever option the distance came from.
    const Checked<> on_path =
        check_on_path(distances.farthest(), query.path->end_m());
    if (!on_path)
      throw input_error(refusal_message(
          distances.span ? kGroundwaveDistances : kGroundwaveDistance,
          InputNaming::option, on_path.reason()));
  }
  GroundwaveRun run(query);
  const std::vector<std::string> lines = run.note_lines();
  if (!distances.span) {
    write_record(out, output, record_of(run, run.row(distances.single), false),
                 lines);
  } else {
    const std::unique_ptr<RecordWriter> rows =
        make_record_writer(out, output, RecordCount::rows);
    ProgressLine progress(distances.span->count,
                          progress_wanted(options.given(kQuiet), true));
    // Both ends are included: 1k:10M:61:log covers four decades in 60 steps, so i = 0 is 1 km, i =
    // 15 is 10 km and i = 60 is 10000 km.
    for (long i = 0; i < distances.span->count; ++i) {
      const Record record =
          record_of(run, run.row(distances.span->at(i)), true);
      // The columns come with the first record, so the heading can be written only once that row
      // is computed. Later rows have the same columns, since the run and over_distances do not
      // change within the loop.
      if (i == 0) rows->begin(record.columns);
      rows->row(record.values);
      progress.row_done();
    }
    progress.finish();
    rows->end(lines);
  }
  // Asked only after the rows are computed and written: a refusal changes the status to that of
  // bad input but leaves the output in place.
  if (run.refusal().empty()) return kExitSuccess;
  report_error(run.refusal_message());
  return kExitBadInput;
}

std::string groundwave_footer() {
  // The limit in this text falls with frequency: 80 km at 1 MHz, 40 km at 8 MHz, where the cube
  // root is 2.
  std::string footer = wrap(
      one_line(kMonopoleConvention) +
      " Method: flat earth with a curvature correction below 80/f(MHz)^(1/3) "
      "km, the residue series beyond; no sky wave. Below 10 kHz, where the "
      "ITU-R P.368 curves start, the model is extrapolated.");
  footer += wrap(one_line(kHeightsConvention) +
                 " E_1kW is then that of the curve at the heights; 'form' "
                 "says which form gave E, 'join_distance' where the "
                 "short-range form ends. Along a --path the heights hold "
                 "over every section, and 'form' and 'join_distance' are "
                 "those of E_section_ground.");
  footer += wrap(
      "Distances are in metres with the prefixes k and M, up to 10M (or "
      "10000k). --distances, in place of --distance, gives COUNT distances "
      "from FROM to TO, both included, evenly spaced (lin, the default) or "
      "evenly spaced in the logarithm (log), as the axes of sweep: "
      "1k:10M:61:log. N_s sets the effective earth radius (8729.28 km at "
      "315).");
  footer += wrap(std::string(kE1kWDefinition));
  footer += wrap(std::string(kGroundHelp));
  footer += wrap(std::string(kPathSyntax) +
                 " Along it groundwave writes the section the receiver is in "
                 "and the field over that section's ground alone "
                 "(E_section_ground).");
  footer += "Grounds:\n";
  for (const Ground& g : standard_grounds()) {
    std::string line = "  ";
    // Pads the name to 22 characters, so one of 8 gets 14 spaces. The comparison comes first
    // because size() is unsigned and the difference would wrap for a longer name; such a name gets
    // a single space.
    line.append(g.name).append(g.name.size() < 22 ? 22 - g.name.size() : 1,
                               ' ');
    line.append(g.description).append(": ").append(shortest_text(g.sigma));
    line.append(" S/m, epsilon ")
        .append(shortest_text(g.epsilon_r))
        .append("\n");
    footer += line;
  }
  return footer;
}

}  // namespace looprange::studies
