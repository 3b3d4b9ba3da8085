// looprange-batch batch FILE: one scenario per CSV row, one result row each,
// streamed: each row is read, computed and written before the next is read,
// so that memory stays the same whatever the size of the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "propagation/convention_texts.h"
#include "studies/commands/batch_report.h"
#include "studies/commands/command.h"
#include "studies/commands/study_report.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/csv_reader.h"
#include "studies/options/input_options.h"
#include "studies/options/input_table.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/scenario_file.h"
#include "studies/report/progress.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/study/row_output.h"

namespace looprange::studies {
namespace {

// The scenario file open for reading: standard input for "-".
class ScenarioSource {
 public:
  explicit ScenarioSource(const std::string& path)
      : name_(path == "-" ? "standard input" : printable(path)) {
    if (path == "-") {
      fd_ = STDIN_FILENO;
    } else {
      fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0) throw unreadable(errno);
      owned_ = true;
    }
    struct stat status;
    if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) {
      close();
      throw input_error(name_ + ": is a directory, not a scenario file");
    }
  }
  ScenarioSource(const ScenarioSource&) = delete;
  ScenarioSource& operator=(const ScenarioSource&) = delete;
  ~ScenarioSource() { close(); }

  int fd() const { return fd_; }
  // How messages name the file: its path, or "standard input".
  const std::string& name() const { return name_; }

  // "FILE: cannot be read: <the system's reason>".
  CommandError unreadable(int error) const {
    return input_error(name_ + ": cannot be read: " + std::strerror(error));
  }

 private:
  void close() {
    if (owned_) ::close(fd_);
    owned_ = false;
  }

  std::string name_;
  int fd_ = -1;
  bool owned_ = false;
};

// What an empty field takes: "distance 10 m, airborne and broadband no".
std::string defaults_text() {
  std::vector<std::string> defaults;
  std::vector<std::string_view> flags;
  for (const ScenarioField& field : scenario_fields()) {
    const InputDescriptor& input = *field.input;
    if (input.kind == InputKind::flag) flags.push_back(input.name);
    if (!input.default_number) continue;
    std::string text(input.name);
    text.append(" ").append(
        typed_number(*input.default_number, input.limits.prefixes));
    if (!input.limits.unit.empty()) text.append(" ").append(input.limits.unit);
    defaults.push_back(std::move(text));
  }
  if (!flags.empty()) defaults.push_back(join(flags, " and ") + " no");
  return join(defaults, ", ");
}

// The inputs of the file's columns vary from row to row. Any row may be at
// ground level and leave E1kW empty: the curve is for some when the file
// can give a ground.
StudyInputs study_inputs(const ScenarioColumns& columns) {
  StudyInputs study;
  bool ground = false;
  for (const ScenarioField* field : columns.fields) {
    if (!field) continue;
    study.varying.push_back(field);
    ground = ground || field->input == &kGround || field->input == &kSigma ||
             field->input == &kPath;
    study.inverse = study.inverse || field->input == &kSeparation;
  }
  study.curve = curve_applies(false, ground);
  return study;
}

int run_rows(const InputOptions& options, const ScenarioSource& source,
             TextOutput& out) {
  CsvReader reader(source.fd());
  // Rows computed reach the output before the program waits for more
  // input, as a pipeline expects.
  reader.set_before_read([&out] { out.flush(); });
  const char separator = reader.detect_separator();
  CsvRecord record;
  if (!reader.next_or_stop_at_limit(record)) {
    if (reader.read_error() != 0) throw source.unreadable(reader.read_error());
    throw input_error(source.name() + ": no header line");
  }
  const Checked<ScenarioColumns> columns = read_columns(record, separator);
  if (!columns)
    throw input_error(source.name() + " line " + std::to_string(record.line) +
                      ": " + columns.reason());

  const bool report_wanted_too = report_wanted(options);
  RowOutput rows(out, read_output_choice(options, scenario_uses()),
                 columns->carried, study_inputs(*columns));
  std::optional<BatchReport> report;
  if (report_wanted_too)
    report.emplace(options, std::string(options.text(kScenarioFile)), *columns,
                   rows);
  CurveCache curves;
  std::vector<std::string_view> carried;
  // Each month's coefficient file is read at its first row; a row whose
  // file cannot be used is refused like any other.
  PlaceNoiseSource places(options.text(kP372Data));
  // The rows to come are not known: the line counts those done. Rows
  // typed at a terminal show their own progress.
  ProgressLine progress(0, progress_wanted(options.given(kQuiet), true) &&
                               ::isatty(source.fd()) == 0);
  int status = kExitSuccess;
  while (reader.next(record)) {
    progress.row_done();
    ScenarioInputs inputs;
    const Checked<Scenario> scenario =
        read_scenario(record, *columns, inputs, carried);
    std::string error = scenario.reason();
    if (scenario) {
      if (report) report->add(inputs);
      try {
        rows.add_result(record.line, run_scenario(*scenario, curves, &places),
                        carried, &inputs);
        continue;
      } catch (const ArithmeticFault& f) {
        error = fault_message(f.fault);
      } catch (const CommandError& e) {
        error = e.message;
      } catch (const P372DataError& e) {
        error = p372_message(e);
      }
    }
    rows.add_error(record.line, error, carried);
    progress.clear();
    report_error(source.name() + " row " + std::to_string(record.line) + ": " +
                 error);
    status = kExitBadInput;
  }
  // Rows written before a failed read stand; the output is left as it is.
  if (reader.read_error() != 0) throw source.unreadable(reader.read_error());
  progress.finish();
  rows.finish();
  if (report) report->write(rows);
  return status;
}

}  // namespace

int run_batch_command(const InputOptions& options, TextOutput& out) {
  const ScenarioSource source(std::string(options.text(kScenarioFile)));
  return run_rows(options, source, out);
}

std::string batch_footer() {
  return wrap(
             "The first line names the columns, in any order, separated by "
             "commas, semicolons or tabs (the first line decides which): the "
             "range options without the leading dashes. Leave out the "
             "columns you do not use:") +
         "  " + wrap(field_names(), "  ") +
         wrap(
             "A name may be followed by its input's unit in brackets or "
             "parentheses, as in 'Frequency [Hz]'. With semicolons or tabs "
             "between the fields, numbers may have a decimal comma (13,56M). "
             "A file in UTF-16 is refused: save it as UTF-8.") +
         wrap("An empty field takes the default: " + defaults_text() +
              "; the others are required as in range. Flags read yes/no, y/n, "
              "true/false or 1/0. Blanks around names and values do not "
              "count. The noise at a place takes the columns latitude, "
              "longitude, month and local-hour. " +
              std::string(kP372FilesSource) +
              " A path "
              "(GROUND:LENGTH,... as --path takes it) holds commas: quote it "
              "in a file separated by commas.") +
         wrap(
             "Any other column (an id, a comment) is carried through to the "
             "output as it is, after 'row' and before the results, so that "
             "each result keeps its label; a name that is a slip for an "
             "input's is refused.") +
         wrap(
             "Each result row starts with 'row', the line of FILE its scenario "
             "is on. A refused scenario gets an error row (the message in "
             "'error', naming every refused field) and a line on the error "
             "output; the other rows still run, and the exit status is then "
             "2. Rows are read, computed and written one at a time, a row "
             "being at most 1 MiB.");
}

}  // namespace looprange::studies
