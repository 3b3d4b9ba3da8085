/*
 * Writes a run's counts, exact sums and histograms as lines of text and reads them back. Writer
 * and reader name the same keywords in the same order, so a line added or moved in one has to be
 * added or moved in the other. The reader consumes the text front to back through one cursor that
 * also counts lines, which lets its errors name the line. The checks across lines come after the
 * last line, when the counts they compare have been read.
 */
#include "propagation/aggregate/trial_state.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace looprange {

namespace {

constexpr std::string_view kFormat = "looprange-aggregate-state 1";

// std::to_chars writes hexadecimal digits without "0x", so the sign and the prefix are put before
// the digits of the magnitude: -2^-70 becomes "-0x1p-70". Without a precision it writes the
// shortest text that reads back as the same double.
void append_hex(std::string& text, double x) {
  char digits[40];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits,
                                       std::fabs(x), std::chars_format::hex);
  text += std::signbit(x) ? "-0x" : "0x";
  text.append(digits, end);
}

void append_sum(std::string& text, std::string_view key, const ExactSum& sum) {
  text += key;
  for (double partial : sum.canonical_terms()) {
    text += ' ';
    append_hex(text, partial);
  }
  text += '\n';
}

// `pairs` is a function that is handed a visitor, not a container, so that the histograms and the
// map of critical counts share one writer.
template <class Pairs>
void append_pairs(std::string& text, std::string_view key, const Pairs& pairs) {
  text += key;
  pairs([&](auto key_of_pair, std::uint64_t count) {
    text += ' ';
    text += std::to_string(key_of_pair);
    text += ':';
    text += std::to_string(count);
  });
  text += '\n';
}

// Reads the lines of a state in their order.
class StateReader {
 public:
  explicit StateReader(std::string_view text) : rest_(text) {}

  // The values of the next line, which must start with `key`.
  std::string_view line(std::string_view key) {
    // Counted before the search, so that a missing line is reported under the number it would have
    // had. A last line without its newline counts as missing.
    ++line_;
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) fail_value(key, "is missing");
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    // The character after the key must be a space, or "power" would accept a "power_sq" line.
    if (line.substr(0, key.size()) != key ||
        (line.size() > key.size() && line[key.size()] != ' '))
      fail_value(key, "was expected");
    return line.size() > key.size() ? line.substr(key.size() + 1) : "";
  }

  // The whole of `text` must be the number: from_chars stops at the first character it cannot use,
  // so "2x" is caught by the test of `end`. An unsigned Int takes no minus sign.
  template <class Int>
  Int integer(std::string_view text, int base = 10) {
    Int value{};
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
      fail_value(text, "is not a whole number in range");
    return value;
  }

  std::uint64_t count(std::string_view key) {
    return integer<std::uint64_t>(line(key));
  }

  // The sign and "0x" are taken off here because from_chars reads hexadecimal digits without a
  // prefix; `word` keeps the whole text for the message.
  double hex_double(std::string_view text) {
    const std::string_view word = text;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.substr(0, 2) != "0x")
      fail_value(word, "is not a hexadecimal floating point number");
    text.remove_prefix(2);
    double value = 0;
    const auto [end, ec] = std::from_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::hex);
    // from_chars would itself take a minus sign after the prefix ("0x-1p+0") and the words "inf"
    // and "nan", hence the tests beyond its error code.
    if (text.empty() || text.front() == '-' || ec != std::errc{} ||
        end != text.data() + text.size() || !std::isfinite(value))
      fail_value(word, "is not a finite hexadecimal floating point number");
    return negative ? -value : value;
  }

  ExactSum sum(std::string_view key) {
    ExactSum sum;
    for (std::string_view word : words(line(key))) sum.add(hex_double(word));
    return sum;
  }

  // Calls add(key, count) for each key:count of the line.
  template <class Key, class Add>
  void pairs(std::string_view key, Add add) {
    // `add` runs while line_ still stands at this line, so a fail() called from within it names
    // the right line.
    for (std::string_view word : words(line(key))) {
      const std::size_t colon = word.find(':');
      if (colon == std::string_view::npos) fail_value(word, "is not KEY:COUNT");
      add(integer<Key>(word.substr(0, colon)),
          integer<std::uint64_t>(word.substr(colon + 1)));
    }
  }

  void end() {
    if (!rest_.empty()) {
      // Moves on to the first surplus line. Without one, line_ stays at the last line of the
      // state, where the later checks report.
      ++line_;
      fail("more than a state");
    }
  }

  [[noreturn]] void fail(std::string_view why) const {
    std::string message = "line ";
    message += std::to_string(line_);
    message += ": ";
    message += why;
    throw std::invalid_argument(message);
  }

  [[noreturn]] void fail_value(std::string_view value,
                               std::string_view why) const {
    std::string message = "'";
    message += value;
    message += "' ";
    message += why;
    fail(message);
  }

 private:
  // Splits at single spaces. The words are views into the caller's text, not copies.
  std::vector<std::string_view> words(std::string_view text) const {
    std::vector<std::string_view> words;
    while (!text.empty()) {
      const std::size_t space = text.find(' ');
      // A space in front means that two stood together, either between words or after the keyword,
      // whose own space line() has taken off.
      if (space == 0) fail("two spaces, or one at an end");
      words.push_back(text.substr(0, space));
      if (space == std::string_view::npos) break;
      text.remove_prefix(space + 1);
      if (text.empty()) fail("two spaces, or one at an end");
    }
    return words;
  }

  // What is still to be read: a view, so the text must outlive the reader.
  std::string_view rest_;
  int line_ = 0;
};

}  // namespace

std::string state_text(const TrialState& state) {
  const TrialStats& s = state.stats;
  std::string text(kFormat);
  // 64 bits need at most 16 hexadecimal digits. They are padded to 16 with zeros: 255 gives two
  // digits, "ff", after 14 zeros.
  char study[17];
  const auto [end, ec] = std::to_chars(study, study + 16, state.study, 16);
  text += "\nstudy ";
  text.append(static_cast<std::size_t>(16 - (end - study)), '0');
  text.append(study, end);
  text += "\ntrials_from " + std::to_string(state.first_trial);
  text += "\ntrials " + std::to_string(s.trials);
  text += "\nempty " + std::to_string(s.empty);
  text += "\nexceeding " + std::to_string(s.exceeding);
  text += "\ndevices " + std::to_string(s.devices) + "\n";
  append_sum(text, "power", s.power);
  append_sum(text, "power_sq", s.power_sq);
  append_sum(text, "nearest_share", s.nearest_share);
  append_pairs(text, "levels",
               [&](auto visit) { s.levels.for_each_bin(visit); });
  append_pairs(text, "nearest_levels",
               [&](auto visit) { s.nearest_levels.for_each_bin(visit); });
  append_pairs(text, "critical", [&](auto visit) {
    for (const auto& [n, trials] : s.critical) visit(n, trials);
  });
  text += "critical_beyond " + std::to_string(s.critical_beyond) + "\n";
  append_pairs(text, "critical_activity",
               [&](auto visit) { s.critical_activity_dB.for_each_bin(visit); });
  text += "critical_activity_beyond " +
          std::to_string(s.critical_activity_beyond) + "\n";
  return text;
}

TrialState read_state_text(std::string_view text) {
  StateReader in(text);
  in.line(kFormat);
  TrialState state;
  state.study = in.integer<std::uint64_t>(in.line("study"), 16);
  state.first_trial = in.count("trials_from");
  TrialStats& s = state.stats;
  s.trials = in.count("trials");
  s.empty = in.count("empty");
  s.exceeding = in.count("exceeding");
  s.devices = in.count("devices");
  s.power = in.sum("power");
  s.power_sq = in.sum("power_sq");
  s.nearest_share = in.sum("nearest_share");
  auto histogram = [&](std::string_view key, LevelHistogram& into) {
    std::int64_t previous_bin = std::numeric_limits<std::int64_t>::min();
    in.pairs<std::int64_t>(key, [&](std::int64_t bin, std::uint64_t n) {
      // Strictly ascending, so that a repeated bin is refused as well.
      if (bin <= previous_bin) in.fail("the bins are not ascending");
      if (n == 0) in.fail("a bin of no level");
      previous_bin = bin;
      into.add_to_bin(bin, n);
    });
  };
  histogram("levels", s.levels);
  histogram("nearest_levels", s.nearest_levels);
  std::uint64_t searched = 0;
  in.pairs<std::uint64_t>("critical", [&](std::uint64_t n, std::uint64_t c) {
    // Repeats are refused but the order is free: "9:1 2:1" is taken, and the map's order writes it
    // back as "2:1 9:1".
    if (n == 0 || c == 0 || s.critical.contains(n))
      in.fail("a device count of 0, repeated or of no trial");
    s.critical[n] = c;
    searched += c;
  });
  s.critical_beyond = in.count("critical_beyond");
  searched += s.critical_beyond;
  histogram("critical_activity", s.critical_activity_dB);
  s.critical_activity_beyond = in.count("critical_activity_beyond");
  const std::uint64_t activity_searched =
      s.critical_activity_dB.count() + s.critical_activity_beyond;
  in.end();
  if (s.trials == 0) in.fail("no trial");
  // A trial is either empty or has one level in each of the two histograms: 1 empty trial and 2
  // levels make 3 trials.
  if (s.empty + s.levels.count() != s.trials ||
      s.nearest_levels.count() != s.levels.count())
    in.fail("the levels and the empty trials are not the trials");
  if (s.exceeding > s.trials) in.fail("more trials exceeding than run");
  // 0 stands for a run without the search; otherwise the trials found at some n and those beyond
  // add up to all of them.
  if (searched != 0 && searched != s.trials)
    in.fail("the density search's counts are not the trials");
  if (activity_searched != 0 && activity_searched != s.trials)
    in.fail("the activity search's counts are not the trials");
  // Subtracts from the maximum because first_trial + trials could wrap round to a small number and
  // pass.
  if (state.first_trial > std::numeric_limits<std::uint64_t>::max() - s.trials)
    in.fail("trials beyond the last one");
  return state;
}

}  // namespace looprange
