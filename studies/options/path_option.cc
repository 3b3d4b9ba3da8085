/*
 * Parses a ground path typed as "GROUND:LENGTH,..." into a GroundPath. read_ground_path splits the
 * text into sections; for each one read_section_ground appends the ground, then read_length
 * supplies the length that replaces the open-ended default. Helpers return bare reasons, and
 * read_ground_path puts the section's number and text before them. The first refusal ends the
 * parse and the partly filled path is dropped.
 */
#include "studies/options/path_option.h"

#include <string>
#include <vector>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/ground_constants.h"
#include "studies/options/input_table.h"
#include "studies/options/si_number.h"
#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// The lower bound of 0 is not itself a valid length: read_length asks for more than 0.
constexpr NumberLimits kSectionLengthLimits{"m", "kM", 0, kLongestSection_m};

// "section 2, 'sea:0': " to begin a refusal about a section.
std::string about(std::size_t k, std::string_view section) {
  // k counts from 0, messages from 1.
  return "section " + std::to_string(k + 1) + ", " + in_quotes(section) + ": ";
}

// The standard ground named `name`, or why there is none, with the name
// meant where the typing shows it.
Checked<const Ground*> named_ground(std::string_view name) {
  if (const Ground* g = find_named<Ground>(name)) return g;
  return Refusal{not_one_of(name, "a standard ground", ground_names())};
}

// The ground of a section: a standard ground's name, or SIGMA/EPSILON (the
// last '/' divides them, since S/m has one of its own).
Checked<> read_section_ground(std::string_view text, GroundPath& path) {
  const std::size_t slash = text.rfind('/');
  if (slash == std::string_view::npos) {
    const Checked<const Ground*> g = named_ground(trim(text));
    if (!g) return Refusal{g.reason()};
    // grounds and sections grow together, so one index serves both. A named ground keeps its
    // pointer here; a typed SIGMA/EPSILON pair stores nullptr instead.
    path.grounds.push_back(*g);
    path.sections.push_back({(*g)->sigma, (*g)->epsilon_r, kOpenEnded_m});
    return {};
  }
  const Checked<double> sigma =
      read_number(text.substr(0, slash), kSigma.limits);
  if (!sigma) return Refusal{"conductivity " + sigma.reason()};
  const Checked<double> epsilon =
      read_number(text.substr(slash + 1), kEpsilon.limits);
  if (!epsilon) return Refusal{"permittivity " + epsilon.reason()};
  // Each value has passed its own limits by now; this judges the two together, and an empty text
  // means the pair is accepted.
  const std::string vacuum = vacuum_reason(*sigma, *epsilon);
  if (!vacuum.empty())
    return Refusal{"conductivity " + shortest_text(*sigma) +
                   " S/m with permittivity " + shortest_text(*epsilon) +
                   vacuum};
  path.grounds.push_back(nullptr);
  path.sections.push_back({*sigma, *epsilon, kOpenEnded_m});
  return {};
}

// A section's length: more than 0, and no longer than the longest
// distance of the model.
Checked<double> read_length(std::string_view text) {
  if (trim(text).empty()) return Refusal{"the length after ':' is empty"};
  const Checked<double> length = parse_si_number(
      text, kSectionLengthLimits.prefixes, kSectionLengthLimits.unit);
  if (!length) return Refusal{"length " + length.reason()};
  // Written as a negated comparison so that a NaN would be refused as well.
  if (!(*length > 0.0))
    return Refusal{"the length must be more than 0 m, not " +
                   in_quotes(trim(text))};
  // kLongestSection_m, as messages write distances.
  if (*length > kSectionLengthLimits.highest)
    return Refusal{"the length must be at most 10 Mm, not " +
                   in_quotes(trim(text))};
  return length;
}

}  // namespace

Checked<GroundPath> read_ground_path(std::string_view text) {
  if (trim(text).empty())
    return Refusal{
        "the path is empty: give its sections from the loop outwards, "
        "GROUND:LENGTH,..."};
  const std::vector<std::string_view> parts = split(text, ',');
  if (parts.size() > kMostPathSections)
    return Refusal{"the path has " + std::to_string(parts.size()) +
                   " sections; at most " + std::to_string(kMostPathSections) +
                   " are taken"};
  GroundPath path;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string_view section = trim(parts[k]);
    if (section.empty())
      return Refusal{"section " + std::to_string(k + 1) + " is empty"};
    const std::vector<std::string_view> pieces = split(section, ':');
    if (pieces.size() > 2)
      return Refusal{about(k, section) +
                     "a section is GROUND:LENGTH, with one ':'"};
    // Must come before the length is read: it appends the section whose length is set through
    // back() below.
    if (Checked<> ground = read_section_ground(pieces[0], path); !ground)
      return Refusal{about(k, section) + ground.reason()};
    if (pieces.size() == 2) {
      const Checked<double> length = read_length(pieces[1]);
      if (!length) return Refusal{about(k, section) + length.reason()};
      path.sections.back().length_m = *length;
    } else if (k + 1 < parts.size()) {
      return Refusal{about(k, section) +
                     "only the last section may leave out its length"};
    }
  }
  // Made last, from the finished sections rather than from the typed text.
  path.text = path_text(path);
  return path;
}

}  // namespace looprange::studies
