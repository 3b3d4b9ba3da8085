#include "studies/query/groundwave_query.h"

#include <iterator>
#include <utility>

#include "propagation/convention_texts.h"
#include "studies/options/input_table.h"
#include "studies/report/engineering_text.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

using Row = GroundwaveRow;

constexpr auto kNumber = ColumnKind::number;
// The widest method's name, and the widest standard ground's.
constexpr int kMethodWidth = 14;
constexpr int kSectionGroundWidth = 20;

// What a text output says of a path, after the convention and the method.
constexpr std::string_view kPathNoteLines[]{
    "Mixed path: Millington's method (ITU-R P.368), the mean of the field "
    "worked",
    "out from the loop outwards (E_forward) and from the receiver back "
    "(E_reverse);",
    "E_section_ground is the field over the ground of the receiver's section "
    "alone.",
};

// A field of the row's power: that of 1 kW plus the power's gain.
Value number_or_none(const Row& r, const std::optional<double>& E) {
  return E ? Value(*E + r.run->query().power.gain_dB)
           : Value(NoNumber{"no value"});
}

// The label of E, which names the power of the convention by default.
Column field_column(bool power_given) {
  return {"E", power_given ? "Ground-wave field" : "Ground-wave field of 1 kW",
          "dBuV/m", kNumber};
}

// A column the same in every row: text shows it once, above a table over
// distances.
GroundwaveColumn shared(Column column, Value (*value_of)(const Row&)) {
  column.shared = true;
  return {column, value_of};
}

GroundwaveColumn of_one_distance(Column column, Value (*value_of)(const Row&)) {
  return {column, value_of, true};
}

// E_1kW, the value the calculator's prompt asks for, and where its
// 40 dB/decade line touches the curve: the same on every row, of 1 kW
// whatever the power; then the power, where it is given.
void add_tangent_and_power(std::vector<GroundwaveColumn>& columns,
                           bool power_given) {
  columns.push_back(
      shared({"E_1kW", "40 dB/decade line of 1 kW at 1 km", "dBuV/m", kNumber},
             [](const Row& r) {
               const TangentIntercept& t = r.run->tangent();
               return t.E_1kW_dBuV_m ? Value(*t.E_1kW_dBuV_m)
                                     : Value(NoNumber{"no value"});
             }));
  columns.push_back(shared(
      {"d_tangent", "Tangent's touch point", "m", kNumber}, [](const Row& r) {
        const TangentIntercept& t = r.run->tangent();
        return t.E_1kW_dBuV_m ? Value(t.d_tangent_m)
                              : Value(NoNumber{"no value"});
      }));
  if (power_given)
    columns.push_back(shared(input_column(kGroundwavePower), [](const Row& r) {
      return Value(r.run->query().power.W);
    }));
}

// The antennas' heights, the same over a ground and along a path.
void add_height_pair(std::vector<GroundwaveColumn>& columns) {
  columns.push_back(
      shared({"h_rx", "Receiver antenna height", "m", kNumber},
             [](const Row& r) { return Value(r.run->query().heights.rx_m); }));
  columns.push_back(
      shared({"h_tx", "Loop height", "m", kNumber},
             [](const Row& r) { return Value(r.run->query().heights.tx_m); }));
}

// The heights, and which form gave E: the short-range rays below the join.
std::vector<GroundwaveColumn> make_heights_columns() {
  std::vector<GroundwaveColumn> columns;
  add_height_pair(columns);
  columns.push_back({{"form", "Form", "", ColumnKind::text, kMethodWidth},
                     [](const Row& r) { return Value(form_name(r.form)); }});
  columns.push_back(
      shared({"join_distance", "Short-range form below", "m", kNumber},
             [](const Row& r) { return Value(r.run->join_distance_m()); }));
  return columns;
}

// Along a path: the heights, then of the receiver's section's ground alone
// (E_section_ground) which form gave it and where that form ends, which a
// table over distances leaves to CSV and JSON as it leaves the section's
// constants.
void add_path_heights(std::vector<GroundwaveColumn>& columns) {
  add_height_pair(columns);
  columns.push_back(
      of_one_distance({"form", "Form over that ground alone", "",
                       ColumnKind::text, kMethodWidth},
                      [](const Row& r) { return Value(form_name(r.form)); }));
  columns.push_back(of_one_distance(
      {"join_distance", "Its short-range form below", "m", kNumber},
      [](const Row& r) {
        return Value(r.run->section_join_distance_m(r.path_field.section));
      }));
}

// Over a ground: existing keys first, in their order; the later ones after
// them. Over distances, text shows a table of the distance, E and the
// method.
std::vector<GroundwaveColumn> ground_columns(bool power_given,
                                             bool heights_given) {
  std::vector<GroundwaveColumn> columns{
      shared(input_column(kFrequency),
             [](const Row& r) { return Value(r.run->query().freq_Hz); }),
      shared({"ground", "Ground"},
             [](const Row& r) {
               const std::string_view name = r.run->query().ground.name;
               return name.empty() ? Value() : Value(name);
             }),
      shared(input_column(kSigma),
             [](const Row& r) { return Value(r.run->query().ground.sigma); }),
      shared(
          input_column(kEpsilon),
          [](const Row& r) { return Value(r.run->query().ground.epsilon_r); }),
      {input_column(kGroundwaveDistance),
       [](const Row& r) { return Value(r.distance_m); }},
      {field_column(power_given),
       [](const Row& r) { return number_or_none(r, r.field.E_dBuV_m); }},
      shared(input_column(kRefractivity),
             [](const Row& r) { return Value(r.run->query().refractivity); }),
      shared({"switch_distance", "Residue series from", "m", kNumber},
             [](const Row& r) { return Value(r.run->switch_distance_m()); }),
      {{"method", "Method", "", ColumnKind::text, kMethodWidth},
       [](const Row& r) { return Value(method_name(r.field.method)); }},
      shared({"notes", "Notes"},
             [](const Row& r) { return Value(r.run->notes().codes()); }),
  };
  add_tangent_and_power(columns, power_given);
  if (heights_given)
    columns.insert(columns.end(), heights_columns().begin(),
                   heights_columns().end());
  return columns;
}

// Along a path: the keys of a ground first, in their order, then the
// path's. Over distances, text shows a table of the distance, the section
// and its ground, E and E over that ground alone.
std::vector<GroundwaveColumn> path_columns(bool power_given,
                                           bool heights_given) {
  std::vector<GroundwaveColumn> columns{
      shared({"freq", "Frequency", "Hz", kNumber},
             [](const Row& r) { return Value(r.run->query().freq_Hz); }),
      // section_ground says it in text.
      {{"ground", "Ground", "", ColumnKind::text, 0, ColumnRole::value, false},
       [](const Row& r) {
         const Ground* g = r.run->query().path->grounds[r.path_field.section];
         return g ? Value(g->name) : Value();
       }},
      of_one_distance(
          {"sigma", "Conductivity of the section", "S/m", kNumber},
          [](const Row& r) {
            return Value(
                r.run->query().path->sections[r.path_field.section].sigma);
          }),
      of_one_distance(
          {"epsilon", "Its relative permittivity", "", kNumber},
          [](const Row& r) {
            return Value(
                r.run->query().path->sections[r.path_field.section].epsilon_r);
          }),
      {{"distance", "Distance", "m", kNumber},
       [](const Row& r) { return Value(r.distance_m); }},
      {field_column(power_given),
       [](const Row& r) { return number_or_none(r, r.path_field.E_dBuV_m); }},
      shared({"refractivity", "Surface refractivity N_s", "", kNumber},
             [](const Row& r) { return Value(r.run->query().refractivity); }),
      shared({"switch_distance", "Residue series from", "m", kNumber},
             [](const Row& r) { return Value(r.run->switch_distance_m()); }),
      shared({"method", "Method", "", ColumnKind::text, kMethodWidth},
             [](const Row&) { return Value(std::string_view("mixed_path")); }),
      shared({"notes", "Notes"},
             [](const Row& r) { return Value(r.run->notes().codes()); }),
      shared({"path", "Path"},
             [](const Row& r) {
               return Value(std::string_view(r.run->query().path->text));
             }),
      {{"section", "Section of the receiver", "", ColumnKind::count},
       [](const Row& r) {
         return Value(static_cast<double>(r.path_field.section + 1));
       }},
      {{"section_ground", "Ground of the section", "", ColumnKind::text,
        kSectionGroundWidth},
       [](const Row& r) {
         return Value(r.run->section_ground(r.path_field.section));
       }},
      {{"E_section_ground", "Over that ground alone", "dBuV/m", kNumber},
       [](const Row& r) {
         return number_or_none(r, r.section_field.E_dBuV_m);
       }},
      of_one_distance(
          {"E_forward", "From the loop outwards", "dBuV/m", kNumber},
          [](const Row& r) {
            return r.path_field.E_dBuV_m
                       ? number_or_none(r, r.path_field.E_forward_dBuV_m)
                       : Value();
          }),
      of_one_distance(
          {"E_reverse", "From the receiver back", "dBuV/m", kNumber},
          [](const Row& r) {
            return r.path_field.E_dBuV_m
                       ? number_or_none(r, r.path_field.E_reverse_dBuV_m)
                       : Value();
          }),
  };
  add_tangent_and_power(columns, power_given);
  if (heights_given) add_path_heights(columns);
  return columns;
}

}  // namespace

std::span<const GroundwaveColumn> heights_columns() {
  static const std::vector<GroundwaveColumn> columns = make_heights_columns();
  return columns;
}

GroundwavePower given_power(double W) {
  return {true, W, groundwave_power_gain_dB(W)};
}

Checked<> check_on_path(double distance_m, double end_m) {
  if (lies_on_path(distance_m, end_m)) return {};
  return Refusal{engineering_string(distance_m, "m") +
                 " lies beyond the end of the path, at " +
                 engineering_string(end_m, "m")};
}

std::string no_field_over_ground(std::string_view from,
                                 std::string_view refusal) {
  return "no ground-wave field over this ground from " + std::string(from) +
         " on: " + std::string(refusal);
}

std::string no_field_along_path(std::string_view refusal) {
  return "no ground-wave field along this path: " + std::string(refusal);
}

GroundwaveRun::GroundwaveRun(GroundwaveQuery query) : query_(std::move(query)) {
  if (query_.freq_Hz < kP368LowestFrequency_Hz)
    notes_.add(Note::below_p368_frequency);
  // One curve: the roots of the residue series (of each ground along the
  // path) are found once for every distance.
  if (query_.path) {
    path_curve_.emplace(query_.freq_Hz, query_.refractivity,
                        query_.path->sections, query_.heights);
    for (std::size_t k = 0; k < query_.path->sections.size(); ++k)
      section_grounds_.push_back(section_ground_text(*query_.path, k));
    tangent_ = tangent_intercept(*path_curve_);
  } else {
    const GroundwaveInputs in{query_.freq_Hz, query_.ground.sigma,
                              query_.ground.epsilon_r, query_.refractivity};
    if (query_.heights_given) {
      heights_curve_.emplace(in, query_.heights);
      tangent_ = tangent_intercept(*heights_curve_);
    } else {
      curve_.emplace(in);
      tangent_ = tangent_intercept(*curve_);
    }
  }
  if (!tangent_.E_1kW_dBuV_m) refusal_ = tangent_.refusal;
}

GroundwaveRow GroundwaveRun::row(double distance_m) {
  GroundwaveRow row{this, distance_m};
  if (path_curve_) {
    row.path_field = path_curve_->field(distance_m);
    const HeightsField alone =
        path_curve_->ground_curve(row.path_field.section).field(distance_m);
    row.section_field = {alone.E_dBuV_m, alone.method, alone.refusal};
    row.form = alone.form;
    if (!row.path_field.E_dBuV_m) refusal_ = row.path_field.refusal;
  } else if (heights_curve_) {
    const HeightsField at = heights_curve_->field(distance_m);
    row.field = {at.E_dBuV_m, at.method, at.refusal};
    row.form = at.form;
    if (!row.field.E_dBuV_m) refusal_ = row.field.refusal;
  } else {
    row.field = curve_->field(distance_m);
    if (!row.field.E_dBuV_m) refusal_ = row.field.refusal;
  }
  return row;
}

std::span<const GroundwaveColumn> GroundwaveRun::columns() const {
  // Without the power, then with it; over a ground, without the heights,
  // then with them.
  static const std::vector<GroundwaveColumn> ground[2][2]{
      {ground_columns(false, false), ground_columns(false, true)},
      {ground_columns(true, false), ground_columns(true, true)}};
  static const std::vector<GroundwaveColumn> path[2][2]{
      {path_columns(false, false), path_columns(false, true)},
      {path_columns(true, false), path_columns(true, true)}};
  const int power = query_.power.given ? 1 : 0;
  const int heights = query_.heights_given ? 1 : 0;
  return query_.path ? path[power][heights] : ground[power][heights];
}

std::vector<std::string> GroundwaveRun::note_lines() const {
  std::vector<std::string> lines = groundwave_notes(query_.freq_Hz);
  if (query_.power.given) {
    lines.push_back("Power: " + engineering_string(query_.power.W, "W") +
                    " radiated by that monopole; E is the field of 1 kW");
    lines.push_back("plus 10 log10(P / 1 kW) dB.");
  }
  if (query_.heights_given) {
    // The convention's lines for antennas above the ground.
    std::string_view text = kHeightsConvention;
    for (std::size_t end; (end = text.find('\n')) != text.npos;
         text.remove_prefix(end + 1))
      lines.emplace_back(text.substr(0, end));
    lines.emplace_back(text);
  }
  if (query_.path)
    lines.insert(lines.end(), std::begin(kPathNoteLines),
                 std::end(kPathNoteLines));
  for (std::string& line : studies::note_lines(notes_)) lines.push_back(line);
  return lines;
}

double GroundwaveRun::switch_distance_m() const {
  return looprange::switch_distance_m(query_.freq_Hz);
}

double GroundwaveRun::join_distance_m() const {
  return heights_curve_ ? heights_curve_->join_distance_m() : 0.0;
}

double GroundwaveRun::section_join_distance_m(std::size_t k) const {
  return path_curve_->ground_curve(k).join_distance_m();
}

std::string GroundwaveRun::refusal_message() const {
  if (query_.path) return no_field_along_path(refusal_);
  return no_field_over_ground(engineering_string(switch_distance_m(), "m"),
                              refusal_);
}

}  // namespace looprange::studies
