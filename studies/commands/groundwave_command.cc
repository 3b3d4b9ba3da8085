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
#include "propagation/groundwave_heights.h"
#include "propagation/groundwave_power.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/path_option.h"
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
// The widest method's name, and the widest standard ground's.
constexpr int kMethodWidth = 14;
constexpr int kSectionGroundWidth = 20;

// The ground: a standard one, or given by its constants.
Ground read_ground(const InputOptions& options) {
  if (options.given(kGround)) return *find_ground(options.name(kGround));
  const double sigma = options.number(kSigma);
  const double epsilon = options.number(kEpsilon);
  check_ground_constants(sigma, epsilon).or_throw();
  return {"", "", sigma, epsilon};
}

// The power of --power (default 1 kW) and what it does to the field of
// 1 kW; given or not, for the columns and notes, which say it only when
// given, so that the default output stays that of 1 kW.
struct Power {
  bool given;
  double W;
  double gain_dB;  // exactly 0 at 1 kW
};

Power read_power(const InputOptions& options) {
  const double W = options.number(kGroundwavePower);
  return {options.given(kGroundwavePower), W, groundwave_power_gain_dB(W)};
}

// The label of E, which names the power of the convention by default.
std::string_view field_label(const Power& power) {
  return power.given ? "Ground-wave field" : "Ground-wave field of 1 kW";
}

// The lines the notes add for a given power.
void add_power_note(const Power& power, std::vector<std::string>& lines) {
  lines.push_back("Power: " + engineering_string(power.W, "W") +
                  " radiated by that monopole; E is the field of 1 kW");
  lines.push_back("plus 10 log10(P / 1 kW) dB.");
}

// The antennas' heights, given or not: the columns and notes say them only
// when given, so that the default output stays that of ground level.
struct Heights {
  bool given;
  AntennaHeights m;
};

Heights read_heights(const InputOptions& options) {
  const auto height = [&options](const InputDescriptor& input) {
    return options.given(input) ? options.number(input) : 0.0;
  };
  return {options.given(kReceiverHeight) || options.given(kLoopHeight),
          {height(kLoopHeight), height(kReceiverHeight)}};
}

// The convention's lines for antennas above the ground.
void add_heights_note(std::vector<std::string>& lines) {
  std::string_view text = kHeightsConvention;
  for (std::size_t end; (end = text.find('\n')) != text.npos;
       text.remove_prefix(end + 1))
    lines.emplace_back(text.substr(0, end));
  lines.emplace_back(text);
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

// Where the field is wanted: the distances of --distances, or the one of
// --distance (default 1 km).
struct Distances {
  std::optional<SweepPoints> span;
  double single = 0;
  double farthest() const {
    return span ? std::max(span->from, span->to) : single;
  }
};

Distances read_distances_or_distance(const InputOptions& options) {
  Distances d;
  d.span = read_distances(options);
  if (!d.span) d.single = options.number(kGroundwaveDistance);
  return d;
}

// Writes the record at each distance: one result, or a row each.
template <typename RecordAt>
void write_distances(const InputOptions& options, TextOutput& out,
                     const OutputChoice& output, const Distances& distances,
                     const std::vector<std::string>& lines,
                     const RecordAt& record_at) {
  if (!distances.span) {
    write_record(out, output, record_at(distances.single), lines);
    return;
  }
  const std::unique_ptr<RecordWriter> rows =
      make_record_writer(out, output, RecordCount::rows);
  ProgressLine progress(distances.span->count,
                        progress_wanted(options.given(kQuiet), true));
  for (long i = 0; i < distances.span->count; ++i) {
    const Record record = record_at(distances.span->at(i));
    if (i == 0) rows->begin(record.columns);
    rows->row(record.values);
    progress.row_done();
  }
  progress.finish();
  rows->end(lines);
}

// E_1kW, the value the calculator's prompt asks for, and where its
// 40 dB/decade line touches the curve: the same on every row.
template <typename Shared>
void add_tangent(const Shared& shared, const TangentIntercept& tangent) {
  const bool known = tangent.E_1kW_dBuV_m.has_value();
  shared({"E_1kW", "40 dB/decade line of 1 kW at 1 km", "dBuV/m", kNumber},
         known ? Value(*tangent.E_1kW_dBuV_m) : Value(NoNumber{"no value"}));
  shared({"d_tangent", "Tangent's touch point", "m", kNumber},
         known ? Value(tangent.d_tangent_m) : Value(NoNumber{"no value"}));
}

// What a text output says of a path, after the convention and the method.
constexpr std::string_view kPathNoteLines[]{
    "Mixed path: Millington's method (ITU-R P.368), the mean of the field "
    "worked",
    "out from the loop outwards (E_forward) and from the receiver back "
    "(E_reverse);",
    "E_section_ground is the field over the ground of the receiver's section "
    "alone.",
};

// The field along a path (--path): Millington's field at each distance,
// which must lie on the path, with the section the receiver is in and the
// field of that section's ground alone.
int run_path_groundwave(const InputOptions& options, TextOutput& out,
                        const OutputChoice& output, double freq) {
  const GroundPath path =
      option_value(kPath, read_ground_path(options.text(kPath)));
  const double refractivity = options.number(kRefractivity);
  const Distances distances = read_distances_or_distance(options);
  if (!lies_on_path(distances.farthest(), path.end_m()))
    throw input_error(refusal_message(
        distances.span ? kGroundwaveDistances : kGroundwaveDistance,
        InputNaming::option,
        engineering_string(distances.farthest(), "m") +
            " lies beyond the end of the path, at " +
            engineering_string(path.end_m(), "m")));

  const Power power = read_power(options);
  NoteList notes;
  if (freq < kP368LowestFrequency_Hz) notes.add(Note::below_p368_frequency);
  std::vector<std::string> lines = groundwave_notes(freq);
  if (power.given) add_power_note(power, lines);
  lines.insert(lines.end(), std::begin(kPathNoteLines),
               std::end(kPathNoteLines));
  for (std::string& line : note_lines(notes)) lines.push_back(line);

  // One curve along the path: the roots of each ground are found once.
  const MixedPathCurve curve(freq, refractivity, path.sections);
  std::vector<std::string> grounds;
  for (std::size_t k = 0; k < path.sections.size(); ++k)
    grounds.push_back(section_ground_text(path, k));
  std::string_view refusal;  // the model's reason, where it had no value
  const TangentIntercept tangent = tangent_intercept(curve);
  if (!tangent.E_1kW_dBuV_m) refusal = tangent.refusal;
  // The keys of a ground first, in their order, then the path's. Over
  // distances, text shows what does not vary once, above a table of the
  // distance, the section and its ground, E and E over that ground alone.
  const auto record_at = [&](double d) {
    const PathField field = curve.field(d);
    const std::size_t k = field.section;
    const GroundwaveField own = curve.ground_curve(k).field(d);
    if (!field.E_dBuV_m) refusal = field.refusal;
    const auto number_or_none = [&power](std::optional<double> E) {
      return E ? Value(*E + power.gain_dB) : Value(NoNumber{"no value"});
    };
    const auto if_E = [&field, &power](double value) {
      return field.E_dBuV_m ? Value(value + power.gain_dB) : Value();
    };
    Record record;
    const auto shared = [&record](Column column, const Value& value) {
      column.shared = true;
      record.add(column, value);
    };
    // Varying, but left to CSV and JSON in a table over distances.
    const auto single_only = [&](Column column, const Value& value) {
      column.in_text = !distances.span;
      record.add(column, value);
    };
    shared({"freq", "Frequency", "Hz", kNumber}, freq);
    // section_ground says it in text.
    record.add(
        {"ground", "Ground", "", ColumnKind::text, 0, ColumnRole::value, false},
        path.grounds[k] ? Value(path.grounds[k]->name) : Value());
    single_only({"sigma", "Conductivity of the section", "S/m", kNumber},
                path.sections[k].sigma);
    single_only({"epsilon", "Its relative permittivity", "", kNumber},
                path.sections[k].epsilon_r);
    record.add({"distance", "Distance", "m", kNumber}, d);
    record.add({"E", field_label(power), "dBuV/m", kNumber},
               number_or_none(field.E_dBuV_m));
    shared({"refractivity", "Surface refractivity N_s", "", kNumber},
           refractivity);
    shared({"switch_distance", "Residue series from", "m", kNumber},
           switch_distance_m(freq));
    shared({"method", "Method", "", ColumnKind::text, kMethodWidth},
           "mixed_path");
    shared({"notes", "Notes"}, notes.codes());
    shared({"path", "Path"}, std::string_view(path.text));
    record.add({"section", "Section of the receiver", "", ColumnKind::count},
               static_cast<double>(k + 1));
    record.add({"section_ground", "Ground of the section", "", ColumnKind::text,
                kSectionGroundWidth},
               std::string_view(grounds[k]));
    record.add(
        {"E_section_ground", "Over that ground alone", "dBuV/m", kNumber},
        number_or_none(own.E_dBuV_m));
    single_only({"E_forward", "From the loop outwards", "dBuV/m", kNumber},
                if_E(field.E_forward_dBuV_m));
    single_only({"E_reverse", "From the receiver back", "dBuV/m", kNumber},
                if_E(field.E_reverse_dBuV_m));
    add_tangent(shared, tangent);
    if (power.given) shared(input_column(kGroundwavePower), power.W);
    return record;
  };
  write_distances(options, out, output, distances, lines, record_at);
  if (refusal.empty()) return kExitSuccess;
  report_error("no ground-wave field along this path: " + std::string(refusal));
  return kExitBadInput;
}

}  // namespace

int run_groundwave_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const double freq = options.number(kFrequency);
  check_ground(options.given(kGround), options.given(kSigma),
               options.given(kEpsilon), options.given(kPath))
      .or_throw();
  const Heights heights = read_heights(options);
  if (options.given(kPath)) {
    if (heights.given)
      throw input_error(refusal_message(
          options.given(kReceiverHeight) ? kReceiverHeight : kLoopHeight,
          InputNaming::option,
          "not yet supported with --path (antenna heights along a mixed "
          "path); give a homogeneous ground"));
    return run_path_groundwave(options, out, output, freq);
  }
  const Ground ground = read_ground(options);
  const double refractivity = options.number(kRefractivity);
  const Distances distances = read_distances_or_distance(options);

  const Power power = read_power(options);
  NoteList notes;
  if (freq < kP368LowestFrequency_Hz) notes.add(Note::below_p368_frequency);
  std::vector<std::string> lines = groundwave_notes(freq);
  if (power.given) add_power_note(power, lines);
  if (heights.given) add_heights_note(lines);
  for (std::string& line : note_lines(notes)) lines.push_back(line);

  // One curve: the roots of the residue series are found once for every
  // distance (at both heights 0 groundwave.h's, to the last bit).
  const GroundwaveHeightsCurve curve(
      {freq, ground.sigma, ground.epsilon_r, refractivity}, heights.m);
  std::string_view refusal;  // the model's reason, where it had no value
  const TangentIntercept tangent = tangent_intercept(curve);
  if (!tangent.E_1kW_dBuV_m) refusal = tangent.refusal;
  const Value name = ground.name.empty() ? Value() : Value(ground.name);
  // Existing keys first, in their order; the later ones after them. Over
  // distances, what does not vary is shared: text shows it once, above a
  // table of the distance, E and the method.
  const auto record_at = [&](double d) {
    const HeightsField field = curve.field(d);
    if (!field.E_dBuV_m) refusal = field.refusal;
    const Value E = field.E_dBuV_m ? Value(*field.E_dBuV_m + power.gain_dB)
                                   : Value(NoNumber{"no value"});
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
    record.add({"E", field_label(power), "dBuV/m", kNumber}, E);
    shared(input_column(kRefractivity), refractivity);
    shared({"switch_distance", "Residue series from", "m", kNumber},
           curve.switch_distance_m());
    record.add({"method", "Method", "", ColumnKind::text, kMethodWidth},
               method_name(field.method));
    shared({"notes", "Notes"}, notes.codes());
    add_tangent(shared, tangent);
    if (power.given) shared(input_column(kGroundwavePower), power.W);
    if (heights.given) {
      shared({"h_rx", "Receiver antenna height", "m", kNumber}, heights.m.rx_m);
      shared({"h_tx", "Loop height", "m", kNumber}, heights.m.tx_m);
      // Which form gave E: the short-range rays below the join.
      record.add({"form", "Form", "", ColumnKind::text, kMethodWidth},
                 form_name(field.form));
      shared({"join_distance", "Short-range form below", "m", kNumber},
             curve.join_distance_m());
    }
    return record;
  };

  write_distances(options, out, output, distances, lines, record_at);
  if (refusal.empty()) return kExitSuccess;
  report_error("no ground-wave field over this ground from " +
               engineering_string(curve.switch_distance_m(), "m") +
               " on: " + std::string(refusal));
  return kExitBadInput;
}

std::string groundwave_footer() {
  std::string footer = wrap(
      one_line(kMonopoleConvention) +
      " Method: flat earth with a curvature correction below 80/f(MHz)^(1/3) "
      "km, the residue series beyond; no sky wave. Below 10 kHz, where the "
      "ITU-R P.368 curves start, the model is extrapolated.");
  footer += wrap(one_line(kHeightsConvention) +
                 " Not yet along a --path. E_1kW is then that of the curve at "
                 "the heights; 'form' says which form gave E, "
                 "'join_distance' where the short-range form ends.");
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
