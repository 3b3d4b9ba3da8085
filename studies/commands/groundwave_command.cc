// looprange-batch groundwave: the ground-wave field of 1 kW over a smooth
// earth, at one distance or over a span of distances.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "propagation/groundwave.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/sweep_axis.h"
#include "studies/report/engineering_text.h"
#include "studies/report/progress.h"
#include "studies/report/record_writer.h"
#include "studies/report/value_text.h"
#include "studies/scenario/notes.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

constexpr auto kNumber = ColumnKind::number;
// The widest method's name.
constexpr int kMethodWidth = 14;

// The ground: a standard one, or given by its constants.
Ground read_ground(const InputOptions& options) {
  if (options.given(kGround)) return *find_ground(options.name(kGround));
  const double sigma = options.number(kSigma);
  const double epsilon = options.number(kEpsilon);
  check_ground_constants(sigma, epsilon).or_throw();
  return {"", "", sigma, epsilon};
}

// The distances of --distances, or none when it is not given.
std::optional<SweepPoints> read_distances(const InputOptions& options) {
  if (!options.given(kGroundwaveDistances)) return std::nullopt;
  if (options.given(kGroundwaveDistance))
    throw input_error(
        refusal_message(kGroundwaveDistances, InputNaming::option,
                        "give --distance or --distances, not both"));
  return option_value(kGroundwaveDistances,
                      parse_sweep_points(options.text(kGroundwaveDistances),
                                         kGroundwaveDistanceLimits, ""));
}

}  // namespace

int run_groundwave_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const double freq = options.number(kFrequency);
  check_ground(options.given(kGround), options.given(kSigma),
               options.given(kEpsilon))
      .or_throw();
  const Ground ground = read_ground(options);
  const double refractivity = options.number(kRefractivity);
  const std::optional<SweepPoints> distances = read_distances(options);
  const double single_distance =
      distances ? 0 : options.number(kGroundwaveDistance);

  NoteList notes;
  if (freq < kP368LowestFrequency_Hz) notes.add(Note::below_p368_frequency);
  std::vector<std::string> lines = groundwave_notes(freq);
  for (std::string& line : note_lines(notes)) lines.push_back(line);

  // One curve: the roots of the residue series are found once for every
  // distance.
  const GroundwaveCurve curve(
      {freq, ground.sigma, ground.epsilon_r, refractivity});
  const Value name = ground.name.empty() ? Value() : Value(ground.name);
  std::string_view refusal;  // the model's reason, where it had no value
  // Existing keys first, in their order; the later ones after them. Over
  // distances, what does not vary is shared: text shows it once, above a
  // table of the distance, E and the method.
  const auto record_at = [&](double d) {
    const GroundwaveField field = curve.field(d);
    if (!field.E_dBuV_m) refusal = field.refusal;
    const Value E =
        field.E_dBuV_m ? Value(*field.E_dBuV_m) : Value(NoNumber{"no value"});
    Record record;
    const auto shared = [&record](Column column, const Value& value) {
      column.shared = true;
      record.add(column, value);
    };
    shared(input_column(kFrequency), freq);
    shared({"ground", "Ground"}, name);
    shared(input_column(kSigma), ground.sigma);
    shared(input_column(kEpsilon), ground.epsilon_r);
    record.add(input_column(kGroundwaveDistance), d);
    record.add({"E", "Ground-wave field of 1 kW", "dBuV/m", kNumber}, E);
    shared(input_column(kRefractivity), refractivity);
    shared({"switch_distance", "Residue series from", "m", kNumber},
           curve.switch_distance_m());
    record.add({"method", "Method", "", ColumnKind::text, kMethodWidth},
               method_name(field.method));
    shared({"notes", "Notes"}, notes.codes());
    return record;
  };

  if (!distances) {
    write_record(out, output, record_at(single_distance), lines);
  } else {
    const std::unique_ptr<RecordWriter> rows =
        make_record_writer(out, output, RecordCount::rows);
    ProgressLine progress(distances->count,
                          progress_wanted(options.given(kQuiet), true));
    for (long i = 0; i < distances->count; ++i) {
      const Record record = record_at(distances->at(i));
      if (i == 0) rows->begin(record.columns);
      rows->row(record.values);
      progress.row_done();
    }
    progress.finish();
    rows->end(lines);
  }
  if (refusal.empty()) return kExitSuccess;
  report_error("no ground-wave field over this ground from " +
               engineering_string(curve.switch_distance_m(), "m") +
               " on: " + std::string(refusal));
  return kExitBadInput;
}

std::string groundwave_footer() {
  std::string footer = wrap(
      "Convention: 1 kW radiated by a short vertical monopole at ground "
      "level (gain 4.77 dBi: 299.854 mV/m at 1 km over perfect ground), "
      "received at ground level, over a smooth homogeneous earth. Method: "
      "flat earth with a curvature correction below 80/f(MHz)^(1/3) km, the "
      "residue series beyond; no sky wave. Below 10 kHz, where the ITU-R "
      "P.368 curves start, the model is extrapolated.");
  footer += wrap(
      "Distances are in metres with the prefixes k and M, up to 10M (or "
      "10000k). --distances, in place of --distance, gives COUNT distances "
      "from FROM to TO, both included, evenly spaced (lin, the default) or "
      "evenly spaced in the logarithm (log), as the axes of sweep: "
      "1k:10M:61:log. N_s sets the effective earth radius (8729.28 km at "
      "315).");
  footer += wrap(std::string(kGroundHelp));
  footer += "Grounds:\n";
  for (const Ground& g : standard_grounds()) {
    std::string line = "  ";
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
