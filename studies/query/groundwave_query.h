// A query of the ground wave of 1 kW (or of another power radiated by the
// same monopole): at one frequency and N_s, over one
// ground or along a path of grounds, at the distances asked for one after
// another. Its rows, the columns of a row that looprange-batch groundwave
// writes, and the path's check and the messages of a field without value,
// which the Python module's groundwave says too.
#ifndef LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_QUERY_H_
#define LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_QUERY_H_

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "propagation/ground.h"
#include "propagation/groundwave.h"
#include "propagation/groundwave_heights.h"
#include "propagation/groundwave_power.h"
#include "propagation/mixed_path.h"
#include "propagation/tangent_intercept.h"
#include "studies/messages/checked.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "studies/scenario/ground_path.h"
#include "studies/scenario/notes.h"

namespace looprange::studies {

// The inputs of a query, in groups that looprange-batch groundwave and the
// Python module's groundwave and e1kw take, each in its own order around
// where the field is asked for: the frequency; the ground, by name, by its
// constants or as a path; N_s; the power radiated (groundwave's alone:
// E_1kW is of 1 kW).
inline constexpr InputUse kGroundwaveFrequency[]{{&kFrequency, Need::required}};
inline constexpr InputUse kGroundwaveGround[]{
    {&kGround}, {&kSigma}, {&kEpsilon}, {&kPath}};
inline constexpr InputUse kGroundwaveRefractivity[]{{&kRefractivity}};
inline constexpr InputUse kGroundwavePowerUse[]{{&kGroundwavePower}};
// The antennas' heights above a ground (groundwave's alone).
inline constexpr InputUse kGroundwaveHeights[]{{&kReceiverHeight},
                                               {&kLoopHeight}};

// The power radiated and what it does to the field of 1 kW; given or not,
// for the columns and notes, which say it only when given, so that the
// default output stays that of 1 kW.
struct GroundwavePower {
  bool given = false;
  double W = kGroundwaveReferencePower_W;
  double gain_dB = 0;  // exactly 0 at 1 kW
};

// The power of W radiated, given.
GroundwavePower given_power(double W);

struct GroundwaveQuery {
  double freq_Hz;
  double refractivity;
  Ground ground{};                         // without a path: no vacuum
  std::shared_ptr<const GroundPath> path;  // or along it
  GroundwavePower power{};
  // The antennas' heights over the ground, given or not: the columns and
  // notes say them only when given, so that the default output stays that
  // of ground level. Over the ground or along the path.
  bool heights_given = false;
  AntennaHeights heights{};
};

// Whether distance_m lies on a path that ends at end_m: "30 km lies beyond
// the end of the path, at 20 km" where it does not.
Checked<> check_on_path(double distance_m, double end_m);

// Why a query has no field from a distance on (`from`, as the caller
// writes it), or along its path: the model's reason after the words.
std::string no_field_over_ground(std::string_view from,
                                 std::string_view refusal);
std::string no_field_along_path(std::string_view refusal);

class GroundwaveRun;

// The answer at one distance: over the ground, or along the path with the
// section the receiver is in and the field over its ground alone.
struct GroundwaveRow {
  const GroundwaveRun* run;
  double distance_m;
  GroundwaveField field{};  // over the ground
  HeightsForm form{};       // over it (along the path: its section's ground
                            // alone), at the heights given
  PathField path_field{};   // along the path
  GroundwaveField section_field{};  // along the path: its section's ground
};

// A column of a row: how the output shows it, and its value. A column
// `of_one_distance` is shown in text for one distance only, not in a table
// over distances.
struct GroundwaveColumn : Column {
  Value (*value_of)(const GroundwaveRow&);
  bool of_one_distance = false;
};

// The columns a row over a ground adds at the heights given, last: h_rx,
// h_tx, form and join_distance.
std::span<const GroundwaveColumn> heights_columns();

// One query over its distances: the curve is built once, with E_1kW, the
// intercept of its 40 dB/decade tangent, which every row shows.
class GroundwaveRun {
 public:
  // Along a path, every distance asked for must lie on it (check_on_path).
  explicit GroundwaveRun(GroundwaveQuery query);

  const GroundwaveQuery& query() const { return query_; }
  GroundwaveRow row(double distance_m);

  // The columns of a row, over a ground or along a path; the power's
  // after the tangent's where it is given, the heights' last.
  std::span<const GroundwaveColumn> columns() const;

  // The sentences of the method and the notes, for text after the rows.
  std::vector<std::string> note_lines() const;

  // The model's reason where the tangent or a row had no value, else empty,
  // and the message that says so.
  std::string_view refusal() const { return refusal_; }
  std::string refusal_message() const;

  // What the columns read of the run.
  const NoteList& notes() const { return notes_; }
  const TangentIntercept& tangent() const { return tangent_; }
  double switch_distance_m() const;
  // Below it the short-range form, at the heights given: over the ground,
  // and along the path over the ground of section k alone.
  double join_distance_m() const;
  double section_join_distance_m(std::size_t k) const;
  std::string_view section_ground(std::size_t k) const {
    return section_grounds_[k];
  }

 private:
  GroundwaveQuery query_;
  NoteList notes_;
  std::optional<GroundwaveCurve> curve_;
  std::optional<GroundwaveHeightsCurve> heights_curve_;  // heights given
  std::optional<MixedPathCurve> path_curve_;
  TangentIntercept tangent_;
  std::vector<std::string> section_grounds_;
  std::string_view refusal_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_QUERY_H_
