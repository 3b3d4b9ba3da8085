#include "chart/subtitle_lines.h"

#include <algorithm>
#include <string_view>

#include "chart/chart.h"
#include "chart/plplot_text.h"
#include "chart/utf8_text.h"

namespace looprange {
namespace {

// A stretch of the subtitle as it counts against a line: its characters as
// shown, and as PLplot keeps them ('#' twice once escaped).
struct Measure {
  double shown = 0;
  int kept = 0;
  Measure& operator+=(const Measure& other) {
    shown += other.shown;
    kept += other.kept;
    return *this;
  }
};

Measure measure(std::string_view text) {
  const std::string escaped = escape_plplot_text(std::string(text));
  return {static_cast<double>(shown_length(escaped)), plplot_length(escaped)};
}

// What a line is drawn from: a text, and whether a blank goes before it on
// a line it joins (a part after ", ") or nothing (a piece of a part).
struct Unit {
  std::string text;
  bool after_blank;
};

class LineFill {
 public:
  explicit LineFill(double line_chars) : line_chars_(line_chars) {}

  bool fits(const Measure& m) const {
    return m.shown <= line_chars_ && m.kept <= kMostChartTextChars;
  }

  // The units of one part of the subtitle: the part whole where it fits a
  // line, else its pieces after each comma, each cut where it is too long
  // for a line of its own.
  std::vector<Unit> units_of(std::string_view part) const {
    if (fits(measure(part))) return {{std::string(part), true}};
    std::vector<Unit> units;
    while (!part.empty()) {
      const std::size_t comma = part.find(',');
      const std::size_t end =
          comma == std::string_view::npos ? part.size() : comma + 1;
      for (std::string& cut : cut_to_lines(part.substr(0, end)))
        units.push_back({std::move(cut), units.empty()});
      part.remove_prefix(end);
    }
    return units;
  }

  void add(const Unit& unit) {
    const Measure m = measure(unit.text);
    Measure longer = line_measure_;
    if (!line_.empty() && unit.after_blank) longer += measure(" ");
    longer += m;
    if (!line_.empty() && !fits(longer)) {
      finish_line();
      line_ = unit.text;
      line_measure_ = m;
      return;
    }
    if (!line_.empty() && unit.after_blank) line_ += ' ';
    line_ += unit.text;
    line_measure_ = longer;
  }

  std::vector<std::string> lines() {
    if (!line_.empty()) finish_line();
    return std::move(lines_);
  }

 private:
  // `piece` cut, between characters, into stretches that each fit a line;
  // a stretch holds a character at least.
  std::vector<std::string> cut_to_lines(std::string_view piece) const {
    std::vector<std::string> cuts;
    std::string cut;
    Measure cut_measure;
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t length =
          std::max<std::size_t>(1, utf8_sequence_length(piece, at));
      const std::string_view character = piece.substr(at, length);
      Measure longer = cut_measure;
      longer += measure(character);
      if (!cut.empty() && !fits(longer)) {
        cuts.push_back(std::move(cut));
        cut.clear();
        longer = measure(character);
      }
      cut.append(character);
      cut_measure = longer;
      at += length;
    }
    if (!cut.empty()) cuts.push_back(std::move(cut));
    return cuts;
  }

  void finish_line() {
    lines_.push_back(escape_plplot_text(line_));
    line_.clear();
    line_measure_ = {};
  }

  double line_chars_;
  std::string line_;
  Measure line_measure_;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> subtitle_lines(const std::string& subtitle,
                                        double line_chars) {
  LineFill fill(line_chars);
  std::string_view rest = subtitle;
  while (!rest.empty()) {
    const std::size_t end = rest.find(", ");
    const std::string_view part =
        rest.substr(0, end == std::string_view::npos ? end : end + 1);
    for (const Unit& unit : fill.units_of(part)) fill.add(unit);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
  }
  return fill.lines();
}

}  // namespace looprange
