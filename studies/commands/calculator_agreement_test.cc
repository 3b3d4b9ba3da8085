// The two front ends on the same scenarios: the interactive calculator is
// fed a reply script, looprange-batch gets the same inputs as options, and
// the range, the ERP and the regime the calculator prints must be what the
// batch figures give when rounded by the calculator's own formatter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/program.h"
#include "model/real.h"
#include "studies/options/csv_reader.h"
#include "studies/report/value_text.h"
#include "tests/process_run.h"
#include "textio/number_format.h"
#include "textio/number_parser.h"

namespace looprange::studies {
namespace {

struct Scenario {
  const char* freq_kHz;  // as typed at the calculator
  double field_limit;
  double distance;
  bool ground;
  double E1kW;  // ground level only
  bool service;
  double level;  // service level or noise
  double bandwidth;
  bool broadband;
  const char* regime;
};

// Every regime at ground level, three in free space, both directions, both
// reference bandwidths (up to and above 150 kHz), broadband or not.
const Scenario kScenarios[] = {
    {"125", 42, 10, true, 80, false, 30, 9000, false, "regime_near_inside"},
    {"13560", 42, 10, true, 91.1, false, -2.7, 10000, true, "regime_40dB"},
    {"13560", 42, 10, true, 109, true, 60, 10000, false, "regime_20dB"},
    {"125", 66, 3, true, 109.5, false, 0.2, 200, true, "regime_near_close"},
    {"125", 66, 3, false, 0, false, 0.2, 200, true, "regime_near_close"},
    {"13560", 42, 10, false, 0, true, 20, 10000, false, "regime_20dB"},
    {"125", 42, 10, false, 0, false, 30, 9000, false, "regime_near_inside"},
    {"148.5", 60, 10, true, 70, false, 10, 9000, true, "regime_20dB"},
    {"27120", 20, 3, false, 0, true, 10, 9000, false, "regime_20dB"},
    {"27120", 20, 10, true, 85, true, 10, 9000, false, "regime_40dB"},
    {"9", 80, 10, true, 100, false, 60, 300, false, "regime_near_inside"},
    {"6780", 50, 30, true, 95, false, 15, 2700, true, "regime_40dB"},
    {"1500", 30, 10, true, 105, false, -10, 3000, false, "regime_40dB"},
};

// What the calculator says about each regime, on the screen.
const std::map<std::string, std::string> kRegimeSentence{
    {"regime_40dB", "extends into the 40 dB/decade range"},
    {"regime_20dB", ""},  // said at ground level only; checked below
    {"regime_near_close", "close to the near field range"},
    {"regime_near_inside", "inside the near field range"},
};

// Runs `command` through the shell with `input` on its standard input.
ProcessRun run(const std::string& command, const std::string& input) {
  char path[] = "/tmp/looprange_agreement_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  const bool written = ::write(fd, input.data(), input.size()) ==
                       static_cast<ssize_t>(input.size());
  ::close(fd);
  const ProcessRun result =
      written ? run_command_line(command + " <" + path) : ProcessRun{};
  ::unlink(path);
  return result;
}

std::string number(double value) { return shortest_text(value); }

std::string replies(const Scenario& s) {
  std::string text = "n\n";  // no log file
  text += std::string(s.freq_kHz) + "\n" + number(s.field_limit) + "\n" +
          number(s.distance) + "\n";
  text += s.ground ? "y\n" + number(s.E1kW) + "\n" : "n\n";
  text += s.service ? "y\n" : "n\n";
  text += number(s.level) + "\n" + number(s.bandwidth) + "\n";
  text += s.broadband ? "y\n" : "n\n";
  return text + "n\n";  // no other calculation
}

std::string batch_command(const Scenario& s) {
  // The frequency in Hz exactly as the calculator makes it from its reply.
  const double freq = (Real(parse_number(s.freq_kHz)) * 1000).value();
  std::string command = std::string(LOOPRANGE_BATCH) + " range --format csv" +
                        " --frequency " + number(freq) + " --field-limit " +
                        number(s.field_limit) + " --distance " +
                        number(s.distance) + " --bandwidth " +
                        number(s.bandwidth);
  command += s.ground ? " --E1kW " + number(s.E1kW) : " --airborne";
  command += (s.service ? " --service-level " : " --noise ") + number(s.level);
  if (s.broadband) command += " --broadband";
  return command;
}

// The batch result as key -> text.
std::map<std::string, std::string> batch_result(const std::string& csv) {
  const std::vector<CsvRecord> records = read_csv(csv);
  std::map<std::string, std::string> result;
  if (records.size() != 2) return result;
  for (std::size_t i = 0; i < records[0].fields.size(); ++i)
    result[records[0].fields[i]] = records[1].fields.at(i);
  return result;
}

double as_double(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The report line of `text` that holds `marker` and a colon (the regime
// sentences hold the marker too, but no colon), or an empty string.
std::string line_with(const std::string& text, const std::string& marker) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(marker) != std::string::npos &&
        line.find(':') != std::string::npos)
      return line;
  return {};
}

// The words of a report line after its colon: "   94 m." gives 94, m.
std::vector<std::string> words_after_colon(const std::string& line) {
  std::istringstream rest(line.substr(line.find(':') + 1));
  std::vector<std::string> words;
  for (std::string word; rest >> word;) words.push_back(word);
  return words;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

TEST(CalculatorAgreement, SameRangeErpAndRegimeAsTheInteractiveCalculator) {
  for (const Scenario& s : kScenarios) {
    const std::string input = replies(s);
    SCOPED_TRACE("replies:\n" + input);
    const ProcessRun calculator = run(LOOPRANGE_CALCULATOR, input);
    ASSERT_EQ(calculator.status, kExitNormal) << calculator.out;
    const ProcessRun batch = run(batch_command(s), "");
    ASSERT_EQ(batch.status, 0) << batch.out;
    auto result = batch_result(batch.out);
    ASSERT_FALSE(result.empty()) << batch.out;

    // "The groundwave interference range is   :    94 m."
    const std::vector<std::string> range =
        words_after_colon(line_with(calculator.out, "interference range is"));
    ASSERT_EQ(range.size(), 2u) << calculator.out;
    EXPECT_EQ(range[1], "m.");
    // "Effective radiated power   :   -122.3 dBkW / 5.9e-001  nW."
    const std::vector<std::string> erp = words_after_colon(
        line_with(calculator.out, "Effective radiated power"));
    ASSERT_EQ(erp.size(), 5u) << calculator.out;
    EXPECT_EQ(erp[1], "dBkW");
    EXPECT_EQ(erp[4], "nW.");

    EXPECT_EQ(trimmed(format_fixed(as_double(result["d_interference"]), 5, 0)),
              range[0]);
    EXPECT_EQ(trimmed(format_fixed(as_double(result["P_erp_dB"]), 7, 1)),
              erp[0]);
    EXPECT_EQ(trimmed(format_exponent(as_double(result["P_erp_nW"]), 5, 1)),
              erp[3]);

    EXPECT_EQ(result["regime"], s.regime);
    std::string sentence = kRegimeSentence.at(s.regime);
    if (std::string(s.regime) == "regime_20dB" && s.ground)
      sentence = "limited to the 20 dB/dec. roll-off range";
    if (!sentence.empty()) {
      EXPECT_NE(calculator.out.find(sentence), std::string::npos)
          << "no '" << sentence << "' in\n"
          << calculator.out;
    }
  }
}

// The reference cycle of the calculator's documentation: 94 m.
TEST(CalculatorAgreement, ReferenceCycleGivesNinetyFourMetres) {
  const ProcessRun batch = run(batch_command(kScenarios[0]), "");
  auto result = batch_result(batch.out);
  EXPECT_EQ(trimmed(format_fixed(as_double(result["d_interference"]), 5, 0)),
            "94");
}

}  // namespace
}  // namespace looprange::studies
