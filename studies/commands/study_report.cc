/*
 * Turns the options and a computed ScenarioResult into the common parts of a report, and puts the
 * finished page on disk. keep_command_line() has to run before begin_report(), because the
 * arguments reach the heading through one static vector that both use. From there report_wanted()
 * decides, begin_report() opens the document, the functions for inputs, criterion, library rows
 * and data files supply its contents, and write_report() takes the rendered HTML. The figures are
 * read from the result, not worked out again, so the page agrees with what the command computed.
 */
#include "studies/commands/study_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <optional>

#include "chart/temporary_paths.h"
#include "propagation/p372_data.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/library_data.h"
#include "studies/report/engineering_text.h"
#include "studies/report/file_sha256.h"
#include "studies/report/provenance.h"
#include "studies/scenario/limit_mask.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {
namespace {

// The kept arguments leave out the program's name, so begin_report() puts this word in front of
// them.
constexpr std::string_view kProgram = "looprange-batch";

// The one copy of the arguments, made on first use, so no order of static initialisation matters.
// It is returned by reference because keep_command_line() fills it and begin_report() reads it.
std::vector<std::string>& kept_arguments() {
  static std::vector<std::string> args;
  return args;
}

// The characters a shell takes literally in a word. Anything outside the list, a space, '~', '$'
// or a byte of a UTF-8 character, makes append_quoted() quote the whole word.
bool shell_safe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') ||
         std::string_view("_-./:=,+@%").find(c) != std::string_view::npos;
}

// The cast matters where char is signed: a UTF-8 byte such as 0xc3 would be negative, and so below
// 0x20, and would count as a control character.
bool control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// Picks the plainest of three forms that reads back as the same word: bare, single quotes, or
// $'...' when a control character is present. The whole word is scanned first, since one character
// decides the form for all of it.
void append_quoted(std::string& out, std::string_view word) {
  // An empty word starts as unsafe, so it is written as '' and does not vanish from the command
  // line.
  bool safe = !word.empty();
  bool controls = false;
  for (const char c : word) {
    safe = safe && shell_safe(c);
    controls = controls || control(c);
  }
  if (safe) {
    out += word;
  } else if (controls) {
    out += "$'";
    for (const char c : word) {
      if (control(c) || c == '\'' || c == '\\') {
        // Room for a backslash, an x, two digits and the terminating null. Two digits are written
        // even for small bytes, so that a hex digit following in the word is not read as part of
        // the escape: a tab before "b" gives \x09b.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x",
                      static_cast<unsigned char>(c));
        out += hex;
      } else {
        out += c;
      }
    }
    out += '\'';
  } else {
    out += '\'';
    for (const char c : word) {
      // Nothing can be escaped within single quotes, so the string is closed, a quote is added as
      // \' and the string is opened again: it's becomes 'it'\''s'.
      if (c == '\'')
        out += "'\\''";
      else
        out += c;
    }
    out += '\'';
  }
}

// The number as typed, for the inputs' "typed" source.
std::string typed(const InputOptions& options, const InputDescriptor& input) {
  return "typed: " + std::string(options.text(input));
}

// Packs one line of the inputs table for a value the user did not type; `source` says how it came
// about, "computed: ..." or the text of preset_source().
ReportInput computed(std::string label, std::string name, Column column,
                     Value value, std::string source) {
  return {.label = std::move(label),
          .name = std::move(name),
          .column = column,
          .value = value,
          .source = std::move(source)};
}

// Where a value a preset gave came from: its *_source text ("limit
// fcc-15-209-490k-1705k", "victim ndb-adf") with the library row's
// citation and status (library_rows() gives its source in full); or the
// E-field limit it was converted from.
std::string preset_source(Origin origin, const std::string& source_text,
                          const PresetOrigins& presets) {
  // This case comes first because the value is a conversion and has no library row of its own. The
  // 51.5 dB is 20 log10 of the 377 ohm impedance of free space: 93.5 dBuV/m corresponds to 42
  // dBuA/m.
  if (origin == Origin::E_field)
    return "converted: the E-field limit given" +
           (presets.E_limit_dBuV_m
                ? ", " + engineering_string(*presets.E_limit_dBuV_m, "dBuV/m")
                : std::string()) +
           ", to H by 51.5 dB";
  std::string text = "preset: " + source_text;
  // The prefix "limit " tells which library row the text belongs to, as a result can have both a
  // limit and a victim. Changing how the *_source texts begin would attach the wrong citation
  // here.
  if (source_text.starts_with("limit ") && presets.limit_row)
    text += ", " + presets.limit_row->document + " " +
            presets.limit_row->clause + ", " +
            std::string(name_of(kSourceStatuses, presets.limit_row->status));
  else if (presets.victim)
    text +=
        ", " + std::string(name_of(kSourceStatuses, presets.victim->status));
  return text;
}

}  // namespace

// Copies the words, so the caller's need not outlive the call; a second call replaces the first.
void keep_command_line(std::span<const std::string> args) {
  kept_arguments().assign(args.begin(), args.end());
}

std::string shell_quoted(std::span<const std::string> words) {
  std::string out;
  for (const std::string& word : words) {
    // Even an empty word adds '' to the output, so `out` is empty only before the first word and
    // no separator is lost.
    if (!out.empty()) out += ' ';
    append_quoted(out, word);
  }
  return out;
}

std::string report_date() { return provenance_date(); }

// Besides answering, this refuses the combinations that make no sense, so it should be called
// before any long computation: --title without --report, and '-' as the report's name.
bool report_wanted(const InputOptions& options) {
  if (options.given(kReportTitle) && !options.given(kReportFile))
    throw input_error("--title: only with --report");
  // The page goes beside the output, never into it.
  if (options.given(kReportFile) && options.text(kReportFile) == "-")
    throw input_error("--report: '-' is not a file; give the report's name");
  return options.given(kReportFile);
}

ReportDocument begin_report(const InputOptions& options,
                            std::string_view default_title) {
  // The command line is quoted by shell_quoted(), so that the heading can be pasted back into a
  // shell and give the same arguments.
  std::vector<std::string> words{std::string(kProgram)};
  words.insert(words.end(), kept_arguments().begin(), kept_arguments().end());
  return ReportDocument({
      .title = options.given(kReportTitle)
                   ? std::string(options.text(kReportTitle))
                   : std::string(default_title),
      .date = report_date(),
      .version = std::string(tool_version()),
      .command_line = shell_quoted(words),
  });
}

// Collects the lines in three passes: the scenario's fields in their table's order, then the
// values computed because they were not given, then those that a preset or an E-field limit
// supplied. The conditions of the passes keep a value from being listed under two sources.
std::vector<ReportInput> scenario_report_inputs(
    const InputOptions& options, const ScenarioInputs& in,
    const ScenarioResult& result,
    std::span<const ScenarioField* const> varying) {
  std::vector<ReportInput> inputs;
  for (const ScenarioField& field : scenario_fields()) {
    const InputDescriptor& input = *field.input;
    bool varies = false;
    // Fields are compared by address, so `varying` must point at the elements of scenario_fields()
    // themselves; a copy of a field would not be recognised.
    for (const ScenarioField* v : varying) varies = varies || v == &field;
    const Value value = field_value(in, field);
    // An input without a value gets no line, whether it varies or not.
    if (std::holds_alternative<std::monostate>(value)) continue;
    // A varying input may be one the command takes under another option
    // (spectrum's victims), so it is not asked for.
    const bool given = !varies && options.given(input);
    if (!given && !varies && std::holds_alternative<bool>(value) &&
        !std::get<bool>(value))
      continue;  // a flag not given
    // A default a preset replaced: the preset's value follows.
    if (!given && &input == &kMeasuringDistance &&
        result.presets.distance == Origin::preset)
      continue;
    // The order of the cases matters: options.text() is reached only for an input that was given
    // and is not a flag. A flag has no text worth quoting, so it says just "typed".
    std::string source = varies   ? "varies: see the rows"
                         : !given ? "default"
                         : std::holds_alternative<bool>(value)
                             ? "typed"
                             : typed(options, input);
    Column column = input_column(input);
    // An input no result column shows is named by its option.
    if (column.key.empty()) column.key = input.name;
    // The words "(listed below)" point at a list the page does not have beside the label, so they
    // are cut together with the space before them and whatever follows.
    std::string label(input.label);
    if (const std::size_t listed = label.find(" (listed below)");
        listed != std::string::npos)
      label.erase(listed);
    // A varying input has no single value to show; the empty Value leaves the source text to send
    // the reader to the rows.
    inputs.push_back({.label = std::move(label),
                      .name = "--" + std::string(input.name),
                      .column = column,
                      .value = varies ? Value() : value,
                      .source = std::move(source)});
  }
  const Calculation& rec = result.rec;
  // Only when the ground-wave line took part and E1kW was not given. The conductivity and
  // permittivity below follow the same rule, and share this source text because they come from the
  // same ground.
  if (rec.groundwave && !in.E1kW)
    inputs.push_back(
        computed("40 dB/decade line of 1 kW at 1 km", "E_1kW",
                 {.key = "E_1kW", .unit = "dBuV/m", .kind = ColumnKind::number},
                 rec.E_1kW.value(), "computed: " + result.E_1kW_source));
  if (result.sigma && !in.sigma)
    inputs.push_back(
        computed("Ground conductivity", "sigma",
                 {.key = "sigma", .unit = "S/m", .kind = ColumnKind::number},
                 *result.sigma, "computed: " + result.E_1kW_source));
  if (result.epsilon && !in.epsilon)
    inputs.push_back(computed("Relative permittivity", "epsilon",
                              {.key = "epsilon", .kind = ColumnKind::number},
                              *result.epsilon,
                              "computed: " + result.E_1kW_source));
  // The noise field means something only for a noise-limited criterion; with a service level,
  // NotNoise is set and the line is left out.
  if (!rec.NotNoise && !in.noise)
    inputs.push_back(computed(
        "Noise field in 2.7 kHz", "E_noise",
        {.key = "E_noise", .unit = "dBuV/m", .kind = ColumnKind::number},
        rec.E_noise.value(), "computed: " + result.E_noise_source));
  // The values a limit mask, a victim or an E-field limit gave.
  const PresetOrigins& presets = result.presets;
  // Ties each input that a preset can supply to its origin and source text. The members are
  // references into the descriptors and `result`, so the array must not outlive this call.
  const struct {
    const InputDescriptor& input;
    Origin origin;
    const std::string& source;
  } preset_values[] = {
      {kFieldLimit, presets.field_limit, result.H_dBuA_source},
      {kMeasuringDistance, presets.distance, result.r_source},
      {kBandwidth, presets.bandwidth, result.BW_source},
      {kServiceLevel, presets.service_level, result.Max_E_int_source},
      {kWantedField, presets.wanted_field, result.E_wanted_source},
      {kProtectionRatio, presets.protection_ratio,
       result.protection_ratio_source},
      {kInterferenceToNoise, presets.i_n, result.I_N_source},
  };
  for (const auto& preset : preset_values) {
    // Other origins, typed or default, were dealt with in the first pass.
    if (preset.origin != Origin::preset && preset.origin != Origin::E_field)
      continue;
    for (const ResultColumn& column : result_columns())
      if (column.key == preset.input.key)
        inputs.push_back(
            computed(std::string(preset.input.label), std::string(column.key),
                     column, column.value_of(result),
                     preset_source(preset.origin, preset.source, presets)));
  }
  return inputs;
}

// The limit's row comes before the victim's; either pointer may be null, and with both null the
// list is empty.
std::vector<std::string> library_rows(const ScenarioResult& result) {
  std::vector<std::string> rows;
  if (const LimitRow* row = result.presets.limit_row)
    rows.push_back("Limit " + row->id + " of the mask " + row->mask + ": " +
                   row->document + " " + row->clause + ", " +
                   std::string(name_of(kSourceStatuses, row->status)) +
                   ". Source: " + row->source + ".");
  if (const VictimRow* victim = result.presets.victim)
    rows.push_back("Victim " + victim->id + ", " + victim->service + ": " +
                   std::string(name_of(kSourceStatuses, victim->status)) +
                   ". Source: " + victim->source + ".");
  return rows;
}

// Builds one sentence in pieces, alternating words() and figure(), so the spaces and punctuation
// at the edges of the texts matter. The opening depends on the criterion, while the broadband
// correction, the tolerated field and the separation follow in common.
std::vector<ReportPiece> criterion_words(const ScenarioResult& result) {
  const Calculation& rec = result.rec;
  std::vector<ReportPiece> p;
  if (rec.NotNoise) {
    p.push_back(
        words("Service-limited: the interference acceptable at the "
              "victim receiver is "));
    p.push_back(figure("Max_E_int", rec.Max_E_int.value(), "dBuV/m"));
    // Max_E_int can be given directly, without a wanted field and a ratio to explain it. Where
    // both are known they are named, as a field of 40 dBuV/m less 30 dB is an acceptable 10
    // dBuV/m.
    if (result.wanted_field && result.protection_ratio) {
      p.push_back(words(", the wanted field of "));
      p.push_back(figure("E_wanted", *result.wanted_field, "dBuV/m"));
      p.push_back(words(" less the protection ratio of "));
      p.push_back(figure("protection_ratio", *result.protection_ratio, "dB"));
    }
  } else {
    p.push_back(
        words("Noise-limited: the interference tolerated is the "
              "noise in the receiver bandwidth of "));
    p.push_back(figure("BW", rec.BW.value(), "Hz"));
    p.push_back(words(", "));
    p.push_back(figure("E_noise_BW", rec.E_noise_BW.value(), "dBuV/m"));
    p.push_back(words(" (the "));
    // Without a chosen decile the noise is the median.
    p.push_back(words(result.noise_decile
                          ? std::string(result.noise_decile->name)
                          : std::string("median")));
    p.push_back(words(" noise, "));
    p.push_back(figure("E_noise", rec.E_noise.value(), "dBuV/m"));
    p.push_back(words(" in 2.7 kHz), with an interference-to-noise ratio of "));
    // No ratio is shown as 0 dB, that is, interference as strong as the noise.
    p.push_back(figure("I_N", result.i_n.value_or(0.0), "dB"));
  }
  if (rec.broadband) {
    p.push_back(words(", plus the broadband correction of "));
    p.push_back(figure("MaxINR", rec.MaxINR.value(), "dB"));
  }
  p.push_back(words(": the tolerated field E_int is "));
  p.push_back(figure("E_int", rec.E_int.value(), "dBuV/m"));
  p.push_back(words(" ("));
  p.push_back(figure("H_int", rec.H_int.value(), "A/m"));
  p.push_back(
      words("). The victim is protected beyond the distance at "
            "which the loop's field falls to E_int, the "
            "interference range."));
  // Present only when the range was fixed by a separation and the limit was sought; the sentence
  // explains the H_dBuA_max column.
  if (result.limit) {
    p.push_back(
        words(" The largest field strength limit at the measuring "
              "distance that keeps the range within the separation "
              "of "));
    p.push_back(figure("separation", result.limit->separation, "m"));
    p.push_back(words(" is H_dBuA_max."));
  }
  return p;
}

std::vector<ReportDataFile> p372_files_used(std::string_view option_text,
                                            std::span<const int> months) {
  std::string folder(option_text);
  // The option wins over the environment variable. With neither set the folder stays empty and the
  // names are looked up in the current directory.
  if (folder.empty())
    if (const char* variable = std::getenv(kP372DataVariable))
      folder = variable;
  std::vector<ReportDataFile> files;
  for (const int month : months) {
    const std::string name = p372_file_name(month);
    const std::string path = (std::filesystem::path(folder) / name).string();
    // A file that cannot be read is listed as "(unreadable)" and does not stop the report. The
    // name is given without its folder.
    files.push_back(
        {.name = name, .sha256 = file_sha256(path).value_or("(unreadable)")});
  }
  return files;
}

void add_library_files(ReportDocument& report, bool used) {
  if (!used) return;
  report.paragraph(
      "The limit masks and victim services come from the library's files:");
  std::vector<ReportDataFile> files;
  // Only the file's name is kept after "library/", so the page does not depend on where the
  // library is installed.
  for (const std::string& path : shipped_library_files())
    files.push_back(
        {.name = "library/" + std::filesystem::path(path).filename().string(),
         .sha256 = file_sha256(path).value_or("(unreadable)")});
  report.data_files(files);
}

namespace {

// One element per paragraph. This is fixed text, so a change to the models it describes has to be
// made here by hand.
constexpr std::string_view kMethod[]{
    "The loop is a magnetic dipole whose moment follows from the field "
    "strength limit at the measuring distance; its field falls as 1/d^3 and "
    "1/d^2 in the near field and, radiated, along the 20 dB/decade line of "
    "its effective radiated power and then the 40 dB/decade ground-wave "
    "line of ERC Report 69, whose value at 1 km, E_1kW, is that of the "
    "line tangent from above to the ITU-R P.368 ground wave of 1 kW over "
    "the ground. The interference range is the distance at which this "
    "field falls to the tolerated field; over a known ground it is also "
    "searched on the computed ground-wave curve itself (d_curve).",
    "The tolerated field is either a service level or the noise: the "
    "median man-made and galactic noise of ITU-R P.372 for an environment, "
    "at a place and time with the atmospheric noise of the P.372 maps "
    "summed with them, taken at the chosen decile, scaled from 2.7 kHz to "
    "the receiver bandwidth, plus the interference-to-noise ratio and, for "
    "broadband interference, the correction to the reference bandwidth of "
    "emission measurements. The notes say where a result leans on "
    "something the model cannot support.",
};

// Copies of rows in docs/validation.md, which the test of validation_summary_rows() compares
// character for character, so the page and this table change together. Each row needs four cells,
// because add_method() reads four without checking.
constexpr std::string_view kValidationRows[]{
    "| ITU-R P.368 validation table, ground wave | 3575 | -0.0099 dB | "
    "0.00021 dB |",
    "| the example of the ITU's P.372 software, noise | 8 | -0.0005 dB | "
    "0.00019 dB |",
    "| slope model identities, levels | 6 | -0.0424 dB | 0.01687 dB |",
    "| slope model identities, other quantities (relative) | 7 | -6.8e-05 | "
    "1.2e-05 |",
};

// "| a | b | c | d |" as its cells.
std::vector<std::string> cells(std::string_view row) {
  std::vector<std::string> out;
  // Starts after the opening bar. For "| a | b |" the next bar is at 4, giving " a ", trimmed to
  // "a"; the one at 8 gives "b", and at 9 the row is at its end.
  std::size_t at = 1;
  while (at < row.size()) {
    const std::size_t end = row.find('|', at);
    // Text after the last bar is not a cell and is dropped.
    if (end == std::string_view::npos) break;
    std::string cell(row.substr(at, end - at));
    while (!cell.empty() && cell.front() == ' ') cell.erase(0, 1);
    while (!cell.empty() && cell.back() == ' ') cell.pop_back();
    out.push_back(cell);
    at = end + 1;
  }
  return out;
}

}  // namespace

std::span<const std::string_view> validation_summary_rows() {
  return kValidationRows;
}

void add_method(ReportDocument& report) {
  report.subsection("Method");
  for (const std::string_view paragraph : kMethod) report.paragraph(paragraph);
  report.paragraph(
      "The models are validated against published references on the "
      "project's validation page (docs/validation.md of the source), each "
      "difference the tool's figure minus the reference's:");
  std::vector<std::string> items;
  for (const std::string_view row : kValidationRows) {
    const std::vector<std::string> c = cells(row);
    // The first row reads "ITU-R P.368 validation table, ground wave: 3575 figures, worst -0.0099
    // dB, mean absolute 0.00021 dB."
    items.push_back(c[0] + ": " + c[1] + " figures, worst " + c[2] +
                    ", mean absolute " + c[3] + ".");
  }
  report.list(items);
}

void write_report(const InputOptions& options, const std::string& html) {
  const std::string path(options.text(kReportFile));
  // Takes the error number as an argument, so errno is read before building the message can change
  // it.
  const auto fail = [&path](int error) {
    return output_error("cannot write the report " + printable(path) + ": " +
                        std::strerror(error));
  };
  // Written beside its place and renamed into it, so that a report that
  // fails half-way leaves what was there.
  const std::filesystem::path target(path);
  // rename() works only within one file system, so the temporary file goes in the target's own
  // folder; a bare name such as "report.html" has no parent and uses ".".
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : ".";
  // mkstemp() replaces the six X's in place, so afterwards this string holds the real name that
  // the guard, unlink() and rename() use.
  std::string temporary = (folder / ".looprange-report-XXXXXX").string();
  // Declared outside the block so that it lasts until the function ends, though it can be filled
  // only once the file exists.
  std::optional<TemporaryPath> guard;
  int fd = -1;
  {
    const SignalsHeld held;  // made and kept before a signal can end us
    fd = ::mkstemp(temporary.data());
    if (fd < 0) throw fail(errno);
    guard.emplace(temporary, TemporaryPath::Kind::file);
  }
  // mkstemp() makes the file readable by its owner alone. The umask can be read only by setting
  // it, so it is set to 0 and put back at once; with 022 the report gets 0644, as an ordinary new
  // file would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  std::size_t done = 0;
  // write() may take fewer bytes than asked, so the loop goes on from `done`; an interrupted call
  // wrote nothing and is simply repeated.
  while (done < html.size()) {
    const ssize_t n = ::write(fd, html.data() + done, html.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close() and unlink() may set errno themselves.
      const int error = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      throw fail(error);
    }
    done += static_cast<std::size_t>(n);
  }
  // close() can report a write error that came late, so it is checked before the rename: if it
  // fails, rename() is not called and the old report stays.
  if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw fail(error);
  }
}

}  // namespace looprange::studies
