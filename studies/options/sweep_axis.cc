/*
 * Turns the text of one swept axis into numeric points or a list of named settings, and later
 * writes the value at a point into the inputs. parse_sweep_axis() cuts off the name, finds its
 * field and sends the rest down one of two paths: named_axis() for an input that takes names,
 * parse_sweep_points() for a number. A whole number is checked twice on that second path, its ends
 * before the points are read and its steps after, when COUNT is known. The first thing found wrong
 * ends the parse and comes back as a Refusal, whose text parse_sweep_axis() passes on unchanged.
 */
#include "studies/options/sweep_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/si_number.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

// The ends return the stored values without arithmetic, and an index outside the range gets the
// nearer end. The division below is reached only with 0 < i < count - 1, so count is at least 3
// there and the divisor is not zero, even for a list of one name.
double SweepPoints::at(long i) const {
  if (i <= 0) return from;
  if (i >= count - 1) return to;
  const double t = static_cast<double>(i) / static_cast<double>(count - 1);
  // Logarithmic steps are taken in decades, so that a sweep from 100 kHz to
  // 10 MHz passes through 1 MHz exactly, as an engineer reading it expects.
  const double value =
      logarithmic ? std::pow(10.0, std::log10(from) +
                                       t * (std::log10(to) - std::log10(from)))
                  : from + t * (to - from);
  // On a parsed axis the true value is whole already, so rounding only takes off floating-point
  // error: 0 to 20 in 6 points has t = 0.4 at i = 2, which must come out as 8 exactly.
  if (whole) return std::round(value);
  // Rounding may step a hair past an end; the ends are within the limits.
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

Checked<SweepPoints> parse_sweep_points(std::string_view text,
                                        const NumberLimits& limits,
                                        std::string_view name) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3 && parts.size() != 4)
    return Refusal{in_quotes(text) +
                   " is not FROM:TO:COUNT or FROM:TO:COUNT:lin|log"};
  // "distance TO: ...", or "TO: ..." without a name.
  const std::string lead = name.empty() ? "" : std::string(name) + " ";

  // Nothing here puts FROM and TO in order, so a sweep may run downwards.
  const Checked<double> from = read_number(parts[0], limits);
  if (!from) return Refusal{lead + "FROM: " + from.reason()};
  const Checked<double> to = read_number(parts[1], limits);
  if (!to) return Refusal{lead + "TO: " + to.reason()};
  SweepPoints points;
  points.from = *from;
  points.to = *to;

  const Checked<double> count = parse_si_number(parts[2], "k");
  if (!count) return Refusal{lead + "COUNT: " + count.reason()};
  const std::string count_text = lead + "COUNT: " + in_quotes(parts[2]);
  // The range is tested before wholeness, so 1.5 is refused as too few points and 2.5 as not
  // whole. All three tests come before the cast, which then drops no fraction and stays within a
  // long.
  if (*count < 2)
    return Refusal{count_text +
                   " is too few points: a span has at least two, FROM and TO"};
  if (*count > kMaxSweepPoints)
    return Refusal{count_text + " is too many points: at most " +
                   std::to_string(kMaxSweepPoints)};
  if (*count != std::floor(*count))
    return Refusal{count_text + " is not a whole number"};
  points.count = static_cast<long>(*count);

  const std::string_view scale = parts.size() == 4 ? parts[3] : "lin";
  // "distance: the scale ...", or "the scale ..." without a name.
  const std::string about = name.empty() ? "" : std::string(name) + ": ";
  // An input's limits may admit zero or less, as field-limit does with -10, so the sign needs its
  // own test: at() takes log10 of both ends.
  if (scale == "log") {
    points.logarithmic = true;
    if (points.from <= 0 || points.to <= 0)
      return Refusal{about +
                     "a logarithmic sweep needs FROM and TO above zero"};
  } else if (scale != "lin") {
    return Refusal{about + "the scale " + in_quotes(scale) +
                   " is neither lin nor log"};
  }
  return points;
}

// Only a numeric axis has member set, which tells the two kinds apart. at() brings a stray index
// back to an end, but settings is indexed directly, so on a named axis i must lie in 0 to count -
// 1.
void SweepAxis::set(ScenarioInputs& inputs, long i) const {
  if (member) {
    inputs.*member = at(i);
    return;
  }
  // The variant holds pointers to members of different types, hence the generic lambda. It copies
  // just the one member, so the caller's other inputs keep their values.
  std::visit(
      [&](auto named_member) {
        inputs.*named_member =
            settings[static_cast<std::size_t>(i)].*named_member;
      },
      field->member);
}

namespace {

// The input a sweep varies, by its name or key; a slip suggests the name
// meant.
Checked<const ScenarioField*> swept_field(std::string_view text) {
  // Three factors make no one axis; their product does.
  if (const ScenarioField* field = find_scenario_field(text);
      field && field->input == &kCoil)
    return Refusal{
        "coil is three factors N,I,A, not one axis: sweep dipole-moment "
        "(m = N*I*A) instead, or give the coils as rows of a batch file"};
  // The name must be in kSweptFields, and find_scenario_field() must know each name listed there,
  // since parse_sweep_axis() dereferences the pointer returned here.
  const Checked<std::string_view> name = read_name(text, kSweptFields);
  if (name) return find_scenario_field(*name);
  return Refusal{not_one_of(text, "an " + std::string(kSweptFields.what),
                            swept_field_names())};
}

// NAME:VALUE,VALUE,... of an input that takes names: each one listed, once.
Checked<SweepAxis> named_axis(const ScenarioField& field,
                              std::string_view list) {
  const std::string name(field.input->name);
  // A colon shows that a span was meant, as in "ground:1:5:3", so the reply explains the form
  // instead of calling "1:5:3" an unknown name.
  if (list.find(':') != std::string_view::npos)
    return Refusal{name + " takes names: sweep it as " + name +
                   ":NAME,NAME,..., not over a span of numbers"};
  if (trim(list).empty()) return Refusal{name + ": the list of names is empty"};
  const NameList& listed = *field.input->names;
  const std::vector<std::string_view> known = listed.names();
  SweepAxis axis;
  axis.field = &field;
  for (std::string_view text : split(list, ',')) {
    text = trim(text);
    if (text.empty())
      return Refusal{name + ": " + in_quotes(list) + " has an empty name"};
    const Checked<std::string_view> value = read_name(text, listed);
    if (!value)
      return Refusal{name + ": " +
                     not_one_of(text, "a " + std::string(listed.what), known)};
    // The name that read_name() returned is compared, not the text as typed. names keeps it as a
    // view, so the characters behind it must outlive the axis.
    if (std::find(axis.names.begin(), axis.names.end(), *value) !=
        axis.names.end())
      return Refusal{name + ": " + std::string(*value) + " is listed twice"};
    axis.names.push_back(*value);
    // A fresh object for each name keeps every other input unset. The name is resolved once here,
    // and set() then only copies.
    ScenarioInputs setting;
    if (const Checked<> set = set_field(setting, field, *value); !set)
      return Refusal{set.reason()};
    // names and settings grow together, so one index serves both.
    axis.settings.push_back(std::move(setting));
  }
  // The points are the names' positions.
  axis.count = static_cast<long>(axis.names.size());
  // Three names give points 0, 1 and 2; a single name gives FROM = TO = 0.
  axis.from = 0;
  axis.to = static_cast<double>(axis.count - 1);
  axis.whole = true;
  return axis;
}

// The counts that step from FROM to TO in whole numbers: "2, 3, 5 or 11".
std::string whole_step_counts(long span) {
  std::vector<std::string> counts;
  // Each divisor of the span is a possible number of steps, and COUNT is one more. A span of 20
  // has divisors 1, 2, 4, 5, 10 and 20, so the counts are 2, 3, 5, 6, 11 and 21.
  for (long steps = 1; steps <= span; ++steps)
    if (span % steps == 0) counts.push_back(std::to_string(steps + 1));
  // A span of 1 leaves only "2". The span must be at least 1, or counts would be empty here;
  // check_whole_steps() accepts a span of 0 before it gets this far.
  if (counts.size() == 1) return counts.front();
  const std::string last = counts.back();
  counts.pop_back();
  return join(counts, ", ") + " or " + last;
}

// A whole number's span: FROM and TO whole (said as a whole number is
// refused elsewhere), linear, in whole steps.
Checked<> check_whole_ends(std::span<const std::string_view> parts,
                           const InputDescriptor& input) {
  const std::string name(input.name);
  for (std::size_t k = 0; k < 2; ++k)
    if (const Checked<int> end = read_whole_number(parts[k], input.limits);
        !end)
      return Refusal{name + (k == 0 ? " FROM: " : " TO: ") + end.reason()};
  return {};
}

// The step between points, to three figures: "2.75", "3.33".
std::string step_text(long span, long count) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g",
                static_cast<double>(span) / static_cast<double>(count - 1));
  return text;
}

// Needs points that parse_sweep_points() accepted and whole ends: COUNT is then at least 2, so the
// remainder below has a divisor of 1 or more.
Checked<> check_whole_steps(const SweepPoints& points,
                            const InputDescriptor& input) {
  const std::string name(input.name);
  if (points.logarithmic)
    return Refusal{name +
                   ": a whole number is swept in whole steps (lin), not log"};
  // The absolute value lets a falling sweep be judged like a rising one: 23 to 2 is a span of 21,
  // which 4 points cross in 3 steps of 7.
  const auto span = static_cast<long>(std::fabs(points.to - points.from));
  if (span % (points.count - 1) == 0) return {};
  return Refusal{name + ": " + shortest_text(points.from) + " to " +
                 shortest_text(points.to) + " in " +
                 std::to_string(points.count) + " points steps by " +
                 step_text(span, points.count) + ", but " + name +
                 " is a whole number: COUNT " + whole_step_counts(span) +
                 " steps in whole numbers"};
}

}  // namespace

Checked<SweepAxis> parse_sweep_axis(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Without a colon the whole text is taken as the name, so a bare "ground" still finds its field
  // and is answered with the form that suits it.
  const std::string_view name_text =
      text.substr(0, std::min(colon, text.size()));
  const Checked<const ScenarioField*> found = swept_field(name_text);
  if (!found) return Refusal{found.reason()};
  const ScenarioField& field = **found;
  const InputDescriptor& input = *field.input;
  const std::string_view rest =
      colon == std::string_view::npos ? "" : text.substr(colon + 1);
  if (input.kind == InputKind::name) {
    if (colon == std::string_view::npos)
      return Refusal{in_quotes(text) + " is not NAME:NAME,NAME,..."};
    return named_axis(field, rest);
  }
  const std::vector<std::string_view> parts = split(rest, ':');
  // This has to come before the general test of the form, which would refuse "frequency:100k,1M"
  // too, but without saying that a number takes no list.
  if (parts.size() == 1 && rest.find(',') != std::string_view::npos)
    return Refusal{std::string(input.name) + " is a number: sweep it as " +
                   std::string(input.name) +
                   ":FROM:TO:COUNT[:lin|log], not over a list"};
  // parse_sweep_points() tests the number of parts as well, but would quote the text without its
  // NAME. check_whole_ends() also relies on this test, as it reads the first two parts.
  if (colon == std::string_view::npos ||
      (parts.size() != 3 && parts.size() != 4))
    return Refusal{in_quotes(text) +
                   " is not NAME:FROM:TO:COUNT or NAME:FROM:TO:COUNT:lin|log"};
  const bool whole = input.kind == InputKind::whole_number;
  // The ends are tested first because parse_sweep_points() has no rule for whole ends and would
  // let a FROM of 1.5 through.
  if (whole)
    if (const Checked<> ends = check_whole_ends(parts, input); !ends)
      return Refusal{ends.reason()};
  const Checked<SweepPoints> points =
      parse_sweep_points(rest, input.limits, input.name);
  if (!points) return Refusal{points.reason()};
  if (whole)
    if (const Checked<> steps = check_whole_steps(*points, input); !steps)
      return Refusal{steps.reason()};
  SweepAxis axis;
  // Assigns only the base part of the axis. whole must be set afterwards, because
  // parse_sweep_points() leaves it false and this assignment would overwrite it.
  static_cast<SweepPoints&>(axis) = *points;
  axis.whole = whole;
  axis.field = &field;
  // std::get throws if the field holds another kind of member, so every swept input that does not
  // take names must hold a NumberMember.
  axis.member = std::get<NumberMember>(field.member);
  return axis;
}

}  // namespace looprange::studies
