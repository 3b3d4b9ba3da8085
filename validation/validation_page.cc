/*
 * Builds the Markdown text of the validation page from comparisons already computed.
 * `validation_page` appends the sections in reading order, and the helpers above it each return a
 * finished piece: a number as text, a table row or a whole subsection. The P.368 points pass
 * through grouping, a spread table and a list of outliers, while the other two sets of figures
 * share one table layout. Nothing is kept between calls, so the same results give the same text,
 * which matters because a test compares the stored page with a new one.
 */
#include "validation/validation_page.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "propagation/convention_texts.h"
#include "propagation/ground.h"
#include "validation/difference_summary.h"

namespace looprange {
namespace {

// `format` must hold exactly one conversion that takes a double. Text past 63 characters is cut,
// not overrun.
std::string printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A figure rounded to `decimals`; a value that rounds to zero has no sign.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  // Text made only of '-', '0' and '.' is a rounded zero: at 4 decimals -0.00003 prints as
  // "-0.0000" and becomes "0.0000", while -0.00006 keeps its sign as "-0.0001". Without this,
  // rounding noise on either side of zero would change the page.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
    s.erase(0, 1);
  return s;
}

// 1e6 Hz itself is written "1 MHz"; 10 000 Hz is "10 kHz".
std::string frequency_text(double freq_Hz) {
  return freq_Hz < 1e6 ? printed("%g kHz", freq_Hz / 1e3)
                       : printed("%g MHz", freq_Hz / 1e6);
}

std::string distance_text(double distance_m) {
  return printed("%g km", distance_m / 1e3);
}

// A standard ground is given by its name in Markdown code quotes, another by its constants, as in
// "0.02 S/m, epsilon 7".
std::string ground_name(const GroundwaveInputs& in) {
  if (const Ground* g = standard_ground_of(in)) {
    std::string name = "`";
    name += g->name;
    return name += '`';
  }
  return printed("%g S/m, ", in.sigma) + printed("epsilon %g", in.epsilon_r);
}

// Levels in dB to 4 decimals (means to 5); other quantities relative to
// the reference, to two figures, 0 below the last bits of a double.
std::string difference_text(double difference, bool level, bool mean) {
  // A level's difference carries a sign only when negative; the relative one below always shows +
  // or -, except for a mean, which is of magnitudes.
  if (level) return fixed(difference, mean ? 5 : 4) + " dB";
  // The limit is far above the 2.2e-16 spacing of doubles near 1, so the rounding of a few
  // operations, which may vary between machines, does not reach the page.
  if (std::fabs(difference) < 5e-13) return "0";
  return printed(mean ? "%.1e" : "%+.1e", difference);
}

// Seven significant digits, not fixed decimals, for quantities of any size: 3.848e-30 would print
// as 0.0000 with four decimals.
std::string value_text(double value, bool level) {
  return level ? fixed(value, 4) : printed("%.7g", value);
}

// Takes only the figures of one kind, since differences in dB and relative ones cannot share a
// worst or a mean.
DifferenceSummary summarize_figures(const std::vector<ReferenceFigure>& all,
                                    bool level) {
  std::vector<double> differences;
  for (const ReferenceFigure& f : all)
    if (f.level == level) differences.push_back(f.difference());
  return summarize_differences(differences);
}

std::string summary_row(const std::string& reference,
                        const DifferenceSummary& s, bool level) {
  return "| " + reference + " | " + std::to_string(s.count) + " | " +
         difference_text(s.worst, level, false) + " | " +
         difference_text(s.mean_magnitude, level, true) + " |\n";
}

// Names the coordinate the table's rows are not grouped by: a row of the ground table already
// gives the ground, so its worst point is placed by frequency and distance.
std::string p368_where(const P368Difference& d, bool by_ground) {
  const std::string at = distance_text(d.reference.distance_m);
  return by_ground ? frequency_text(d.reference.inputs.freq_Hz) + ", " + at
                   : ground_name(d.reference.inputs) + ", " + at;
}

std::string p368_group_tables(const std::vector<P368Difference>& all) {
  std::string page =
      "### By ground\n\n"
      "| ground | sigma (S/m) | epsilon_r | points | worst (dB) | where | "
      "mean abs. (dB) |\n"
      "|---|---:|---:|---:|---:|---|---:|\n";
  for (const P368Group& g : group_by_ground(all)) {
    // `worst_index` counts within this group's own `points`, not within `all`. The worst point
    // also supplies the row's ground constants, which relies on every point of a group sharing
    // them.
    const P368Difference& worst = g.points[g.summary.worst_index];
    const GroundwaveInputs& in = worst.reference.inputs;
    page += "| " + ground_name(in) + " | " + printed("%g", in.sigma) + " | " +
            printed("%g", in.epsilon_r) + " | " +
            std::to_string(g.summary.count) + " | " +
            fixed(g.summary.worst, 4) + " | " + p368_where(worst, true) +
            " | " + fixed(g.summary.mean_magnitude, 5) + " |\n";
  }
  page +=
      "\n### By frequency\n\n"
      "| frequency | points | worst (dB) | where | mean abs. (dB) |\n"
      "|---|---:|---:|---|---:|\n";
  for (const P368Group& g : group_by_frequency(all)) {
    // As above, the group's frequency is read from its worst point.
    const P368Difference& worst = g.points[g.summary.worst_index];
    page += "| " + frequency_text(worst.reference.inputs.freq_Hz) + " | " +
            std::to_string(g.summary.count) + " | " +
            fixed(g.summary.worst, 4) + " | " + p368_where(worst, false) +
            " | " + fixed(g.summary.mean_magnitude, 5) + " |\n";
  }
  return page;
}

// Each point's place among the distances of its ground and frequency at or
// past the switch distance, where the residue series takes over: 1 for the
// nearest, 2 for the next, ...; 0 for a point before the switch.
std::vector<std::size_t> place_past_the_switch(
    const std::vector<P368Difference>& all) {
  using Key = std::tuple<double, double, double, double>;
  // Keys match only when all four doubles are equal to the last bit, so the inputs of one ground
  // and frequency must come from the same figures, not from separate calculations.
  const auto key = [](const P368Difference& d) {
    const GroundwaveInputs& in = d.reference.inputs;
    return Key{in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity};
  };
  const auto past = [](const P368Difference& d) {
    return d.reference.distance_m >=
           switch_distance_m(d.reference.inputs.freq_Hz);
  };
  // All distances are gathered before any point is ranked, so the order of the points in `all`
  // does not matter.
  std::map<Key, std::vector<double>> distances_past_m;
  for (const P368Difference& d : all)
    if (past(d)) distances_past_m[key(d)].push_back(d.reference.distance_m);
  std::vector<std::size_t> place;
  for (const P368Difference& d : all) {
    // The place is one more than the number of strictly nearer distances. With 100, 200 and 500 km
    // past the switch, 200 km has one nearer and is place 2; points at equal distances share a
    // place.
    std::size_t nearer = 0;
    if (past(d))
      for (double other_m : distances_past_m[key(d)])
        if (other_m < d.reference.distance_m) ++nearer;
    // One entry for each point, in the order of `all`: `p368_spread` reads both lists with the
    // same index.
    place.push_back(past(d) ? nearer + 1 : 0);
  }
  return place;
}

std::string p368_spread(const std::vector<P368Difference>& all) {
  std::string page =
      "\n### How the differences spread\n\n"
      "| abs. difference up to | points | share |\n|---:|---:|---:|\n";
  // The rows are cumulative: a point within 0.0001 dB counts in all five, so the shares do not add
  // up to 100 %.
  for (double bound_dB : {0.0001, 0.001, 0.005, 0.01, 0.1}) {
    std::size_t within = 0;
    for (const P368Difference& d : all)
      if (std::fabs(d.difference_dB()) <= bound_dB) ++within;
    // The share divides by the number of points, so `all` must not be empty.
    page += "| " + printed("%g", bound_dB) + " dB | " + std::to_string(within) +
            " | " +
            fixed(100.0 * static_cast<double>(within) /
                      static_cast<double>(all.size()),
                  1) +
            " % |\n";
  }
  std::size_t methods_agree = 0, beyond = 0, first = 0, second = 0;
  const std::vector<std::size_t> place = place_past_the_switch(all);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].method == all[i].reference.method) ++methods_agree;
    // The same limit as the table's 0.001 dB row, taken strictly: that row's count and `beyond`
    // add up to all the points. The sentence below repeats the limit as text, so change them
    // together.
    if (std::fabs(all[i].difference_dB()) > 0.001) {
      ++beyond;
      if (place[i] == 1) ++first;
      if (place[i] == 2) ++second;
    }
  }
  // Only the counts are computed. The series tolerances, 5e-5 dB and 0.011 dB are fixed words, to
  // be corrected by hand if the ground wave or the table changes. The subtraction cannot wrap
  // below zero, as `first` and `second` count separate points of `beyond`.
  page +=
      "\nThe tool uses the table's method (flat earth or residue series) "
      "at " +
      std::to_string(methods_agree) + " of the " + std::to_string(all.size()) +
      " points. Of the " + std::to_string(beyond) +
      " points beyond 0.001 dB, " + std::to_string(first) +
      " are the nearest of their ground and frequency at or past the "
      "switch distance 80 / f(MHz)^(1/3) km, where the residue series "
      "takes over and converges the most slowly, " +
      std::to_string(second) + " the next, and " +
      std::to_string(beyond - first - second) +
      " farther out. There the reference stops the series at a term of "
      "5e-4 of the sum; the tool sums it until a term falls below 1e-6 "
      "of the sum, within 5e-5 dB of the fully converged series, so the "
      "difference is the reference's truncation (up to 0.011 dB near "
      "the switch), not the tool's.\n";
  return page;
}

std::string p368_listed(const std::vector<P368Difference>& all) {
  std::string page = "\n### Points beyond " +
                     printed("%g", kListedP368Difference_dB) + " dB\n\n";
  // Rows are collected before the table's heading is written, so that an empty list gives "None."
  // instead of a table without rows.
  std::string rows;
  for (const P368Difference& d : all) {
    // A point exactly at the limit is left out, in keeping with "beyond" in the heading, which
    // prints the same constant.
    if (std::fabs(d.difference_dB()) <= kListedP368Difference_dB) continue;
    rows += "| " + std::to_string(d.reference.line) + " | " +
            ground_name(d.reference.inputs) + " | " +
            frequency_text(d.reference.inputs.freq_Hz) + " | " +
            distance_text(d.reference.distance_m) + " | " +
            fixed(d.reference.E_dBuV_m, 4) + " | " + fixed(d.E_dBuV_m, 4) +
            " | " + fixed(d.difference_dB(), 4) + " |\n";
  }
  if (rows.empty()) return page + "None.\n";
  return page +
         "| line | ground | frequency | distance | table (dBuV/m) | tool "
         "(dBuV/m) | difference (dB) |\n|---:|---|---|---:|---:|---:|---:|\n" +
         rows;
}

// With `sources`, a column of where each reference value comes from.
std::string figure_table(const std::vector<ReferenceFigure>& figures,
                         const char* reference_heading, bool sources) {
  // `sources` must switch the heading, the alignment row and the rows below together: six columns
  // with it, five without. A mismatch would break the Markdown table.
  std::string page = std::string("| quantity | ") +
                     (sources ? "closed form | " : "") + reference_heading +
                     " | tool | unit | difference |\n" +
                     (sources ? "|---|---|---:|---:|---|---:|\n"
                              : "|---|---:|---:|---|---:|\n");
  // Each row takes its format from its own `level`, so one table can mix dB levels with relative
  // quantities.
  for (const ReferenceFigure& f : figures)
    page += "| " + f.quantity + " | " + (sources ? f.reference + " | " : "") +
            value_text(f.reference_value, f.level) + " | " +
            value_text(f.tool_value, f.level) + " | " + f.unit + " | " +
            difference_text(f.difference(), f.level, false) + " |\n";
  return page;
}

}  // namespace

// Any change of wording, format or order here changes the page, so the stored copy must be written
// again for its test to pass.
std::string validation_page(const ValidationResults& results,
                            std::string_view chart_file) {
  // Made once for both the summary row and the row count in the ground-wave section, so the two
  // cannot disagree.
  const DifferenceSummary p368 = summarize_p368(results.p368);
  std::string page =
      "# Validation\n\n"
      "<!-- Written by tools/validation-page.sh from validation/: edit "
      "those, not this page. -->\n\n"
      "To write this page and its chart again, with the two published "
      "references beside the project (`../shared/data/itu-p368-validation` "
      "and `../shared/data/itu-p372`) or in the folders given to CMake as "
      "`LOOPRANGE_P368_DATA_DIR` and `LOOPRANGE_P372_DATA_DIR`:\n\n"
      "    tools/validation-page.sh\n\n"
      "The test `validation.page_is_current` fails when the page or its "
      "chart is not what the tool gives now.\n\n"
      "The studies tool's models (`looprange-batch`) against published "
      "references anyone can obtain, and the slope model of ERC Report 69 "
      "against its own closed forms. Every difference is the tool minus "
      "the reference: in dB for a level, relative to the reference value "
      "for another quantity.\n\n"
      "## Summary\n\n"
      "| reference | figures | worst | mean abs. |\n|---|---:|---:|---:|\n";
  page += summary_row("ITU-R P.368 validation table, ground wave", p368, true);
  page += summary_row("the example of the ITU's P.372 software, noise",
                      summarize_figures(results.p372_example, true), true);
  // The identities hold both kinds of figure, hence two rows, one in dB and one relative.
  page += summary_row("slope model identities, levels",
                      summarize_figures(results.identities, true), true);
  page += summary_row("slope model identities, other quantities (relative)",
                      summarize_figures(results.identities, false), false);

  // Only the row count comes from the data. The 11 grounds, 25 frequencies and 13 distances are
  // typed in; a full grid of them is 3575 rows.
  page +=
      "\n## Ground wave: the ITU-R P.368 validation table\n\n"
      "`ValidationExampleLFMFSmoothEarth.csv`, the reference results of the "
      "ground-wave method of ITU-R P.368 over a smooth homogeneous earth of "
      "ITU-R Study Group 3, as published with the MATLAB/Octave translation "
      "of the reference program by the Swiss Federal Office of "
      "Communications (repository `eeveetza/LFMFSmoothEarth`, folder "
      "`matlab/`, version 1.0 of 2021-06-04): the 11 standard grounds, 25 frequencies "
      "from 10 kHz to 30 MHz, 13 distances from 1 to 10 000 km, both "
      "antennas at ground level, vertical polarisation, 1 kW, N_s 315. At "
      "each of its " +
      std::to_string(p368.count) +
      " rows the field `E_dBuVm` is compared with the tool's ground wave "
      "(`propagation/groundwave.h`, what `looprange-batch groundwave "
      "--sigma S --epsilon E --frequency F --distance D` writes as `E`).\n\n";
  // The order matters for the layout: the group tables open with a heading that needs the blank
  // line ending the paragraph above, while the next two pieces bring their own.
  page += p368_group_tables(results.p368);
  page += p368_spread(results.p368);
  page += p368_listed(results.p368);
  // The link is the bare file name, so the chart must lie in the page's folder. The view is copied
  // to a string because `+` does not join the two.
  page +=
      "\n![The tool minus the ITU-R P.368 validation table against "
      "distance](" +
      std::string(chart_file) + ")\n";

  // `kP372FilesSource` is set between two sentences, so it must read as whole sentences itself.
  page +=
      "\n## Noise: the example of the ITU's P.372 software\n\n"
      "The example the ITU's ITU-R P.372 program runs: 40°N 165°E, January, "
      "00-04 h local time, man-made noise of a city, galactic noise "
      "included, 1 MHz. " +
      std::string(kP372FilesSource) +
      " `looprange-batch noise --frequency 1M --noise-environment city "
      "--latitude 40 --longitude 165 --month 1 --local-hour 0 --p372-data "
      "DIR` gives the same figures. In dB above kT0b:\n\n";
  page += figure_table(results.p372_example, "the ITU's program", false);
  // A reference printed as 12.346 stands for 12.3455 to 12.3465, so a difference up to 0.0005 can
  // be rounding alone. Every figure is counted whatever its `level`, and the text calls them dB,
  // so the example must hold levels only.
  std::size_t within_rounding = 0;
  for (const ReferenceFigure& f : results.p372_example)
    if (std::fabs(f.difference()) <= 0.0005) ++within_rounding;
  page += "\nThe ITU's figures are given to at most three decimals: " +
          std::to_string(within_rounding) + " of the " +
          std::to_string(results.p372_example.size()) +
          " differences are within 0.0005 dB, half a unit of the third.\n";

  // The rounded constants are quoted as text, not read from the model, so a change to one there
  // must be repeated here.
  page +=
      "\n## The slope model: ERC Report 69 and ITU-R SM.2028\n\n"
      "The calculator's model (`model/`), which the studies tool shares: "
      "each constant and identity it is built on, worked out from its "
      "closed form, beside the value the model's code gives. The model "
      "keeps its constants rounded (169.5 dBuV/m, 2.354, 171.5 dB, "
      "3.848e-30): the differences below are that rounding.\n\n";
  page += figure_table(results.identities, "closed-form value", true);
  return page;
}

}  // namespace looprange
