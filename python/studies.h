// The Python module's one door into the studies tool: its input table (each
// argument's name, unit, accepted range and default, and the message for a
// refused value), the rules that join the arguments, and the runners of
// each function (the scenario's, the noise query's, the ground-wave
// curves') with the columns of their records. The bindings see only what this
// header declares, in plain types, so that the studies tool may reorganise
// behind it (studies*.cc).
#ifndef LOOPRANGE_PYTHON_STUDIES_H_
#define LOOPRANGE_PYTHON_STUDIES_H_

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "propagation/mixed_path.h"

namespace looprange::studies {
struct InputDescriptor;
}

namespace looprange::python {

// A refused argument: the message names it and says why, in the studies
// tool's words ("frequency[3]: 5000 is outside the accepted range, 9 kHz to
// 30 MHz").
struct ArgumentError {
  std::string message;
};

// A step of the model faulted on accepted inputs (its checked arithmetic);
// the message is the studies tool's.
struct ModelFault {
  std::string message;
};

enum class ArgumentKind { number, whole_number, flag, name, text };

// An argument of a Python function: an entry of the input table.
struct Argument {
  std::string keyword;  // the entry's name, underscores for hyphens
  ArgumentKind kind;
  std::string_view label;  // what it is: "Measuring distance"
  std::string_view unit;   // numbers: "m", "dBuA/m"; empty for plain ones
  std::string range;       // numbers: "0.01 m to 10 km", as messages say it
  std::optional<double> default_number;
  bool required = false;                // a call without it is refused
  bool keyword_only = false;            // given by its keyword alone
  double lowest = 0, highest = 0;       // numbers: accepted, both included
  std::vector<std::string_view> names;  // names: the accepted ones
  const studies::InputDescriptor* entry;
  // A preset of the library (limit, victim): the rules can then differ
  // with any other argument (a frequency outside the mask).
  bool preset = false;
  // A factor of an entry Python takes as a tuple (coil=(N, I, A)): its
  // place in the tuple, each factor an argument of its own; -1 for others.
  int part = -1;
};

// Whether a number argument accepts `value`: within its range, and whole
// for a whole number (NaN is refused).
inline bool accepts(const Argument& argument, double value) {
  if (!(value >= argument.lowest && value <= argument.highest)) return false;
  return argument.kind != ArgumentKind::whole_number ||
         value == std::floor(value);
}

// Why a number argument refuses `value`, as the studies tool says it of the
// same value typed: "5000 is outside the accepted range, 9 kHz to 30 MHz",
// "'nan' is not a number".
std::string number_refusal(const Argument& argument, double value);

// Why a name argument refuses `text`: "'wet' is not a standard ground; one
// of: sea-low-salinity, ...".
std::string name_refusal(const Argument& argument, std::string_view text);

enum class Function {
  groundwave,
  e1kw,
  noise,
  interference_range,
  limit,
  field
};

// The arguments of a function, in the order of its signature.
std::span<const Argument> arguments(Function function);

// The folder of the library's data files (limits.csv, victims.csv) unless
// LOOPRANGE_LIBRARY_DATA names one: the package's own copy, set on import
// before anything reads the library.
void set_library_folder(std::string folder);

// The argument with this keyword; std::out_of_range when there is none.
const Argument& argument(Function function, std::string_view keyword);

// Where the argument with this keyword stands in arguments(function).
std::size_t index_of(Function function, std::string_view keyword);

// The first refusal of the rules that join the arguments of groundwave,
// e1kw or noise (a choice of alternatives, a group given together), given[i]
// for arguments(function)[i]; empty when they hold. interference_range checks
// them per scenario (Runner::check).
std::string check_rules(Function function, const std::vector<bool>& given);

// Why a ground's constants are no ground (a vacuum or a ground near one),
// naming the arguments, or empty.
std::string ground_constants_refusal(double sigma, double epsilon);

// The rules of a function as sentences in the words of its arguments: "The
// ground is required: give ground, or sigma and epsilon."
std::string rules_doc(Function function);

// Why the environment of this index (in its argument's names) cannot be
// the man-made noise of a place, or empty when it can.
std::string man_made_refusal(std::size_t environment);

// A path of grounds as --path reads it: its sections from the loop
// outwards, and where it ends (kOpenEnded_m when its last section goes on
// without end).
struct PathOfGrounds {
  std::vector<PathSection> sections;
  double end_m;
};

// The path `text` gives; throws ArgumentError naming path when it is
// refused ("path: section 1: 'sea' is not a standard ground; ...").
PathOfGrounds read_path(std::string_view text);

// Why a distance beyond the end of a path has no field, as looprange-batch
// groundwave says it: "30 km lies beyond the end of the path, at 20 km".
std::string beyond_path_end(double distance_m, double end_m);

// The kinds of columns of a record.
enum class ColumnType {
  number,  // NaN where the quantity does not apply
  flag,
  text,   // none where it does not apply
  texts,  // a list of codes (the notes)
};

struct Column {
  std::string_view key;  // the CSV column and JSON key
  ColumnType type;
};

// The columns of a function's record: of interference_range in the order
// of `range`'s JSON; of limit in the order of `limit`'s (range's, then the
// answer's); of noise in the order of `noise`'s, without a place or at one
// (`extended`); of groundwave E; of e1kw E_1kW, d_tangent and E_1km; with
// the heights given (`extended`) the columns the heights add to
// `groundwave`'s after them, of e1kw without form (a distance's); of field
// those of `field`.
std::span<const Column> record_columns(Function function,
                                       bool extended = false);

// One column of spectrum's rows: numbers (NaN for none), flags, or texts
// (a list of codes for notes); `none` marks a row without a value.
struct SpectrumColumn {
  std::string key;
  ColumnType type = ColumnType::number;
  std::vector<double> numbers;
  std::vector<bool> flags;
  std::vector<std::vector<std::string>> texts;  // one text, or the codes
  std::vector<bool> none;
};

// looprange-batch spectrum's rows, in the order of the emissions, for the
// options `given` as (name, text) pairs, a name more than once for a
// repeatable option; every column of its CSV and JSON, and "error".
// Throws ArgumentError with the command's message, naming arguments.
std::vector<SpectrumColumn> spectrum_record(
    const std::vector<std::pair<std::string, std::string>>& given);

// The distinct values of a text column, each row holding the index of its
// own: a column of a million rows has a handful.
class TextValues {
 public:
  // The index of these texts (one for a text column), added when new.
  std::ptrdiff_t id(std::span<const std::string_view> texts);
  const std::vector<std::vector<std::string>>& values() const {
    return values_;
  }

 private:
  std::vector<std::vector<std::string>> values_;
  std::unordered_map<std::string, std::ptrdiff_t> index_;  // texts joined
  std::ptrdiff_t last_ = -1;
};

// Where one column's rows go: buffers of the caller's, as long as the rows.
struct ColumnOutput {
  double* numbers = nullptr;      // number
  bool* flags = nullptr;          // flag
  std::ptrdiff_t* ids = nullptr;  // text, texts: into `texts`; -1 for none
  TextValues texts;
};

// One element of a call after another: its arguments set, the rules that
// join them checked, its row written. A runner keeps what the elements
// share: the ground-wave curves, the P.372 files.
class Runner {
 public:
  Runner() = default;
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;
  virtual ~Runner() = default;

  // Starts the next element: no argument given (but the path).
  virtual void clear() = 0;

  // Gives argument i of arguments() of the runner's function: a number, a
  // flag as 0 or 1, a name as its index in the argument's names.
  virtual void set(std::size_t argument, double value) = 0;

  // The first rule the element breaks, naming the argument, or empty.
  virtual std::string check() const = 0;

  // Runs the element and writes its row into `columns` (record_columns()'s
  // order). Throws ArgumentError naming p372_data when the files cannot be
  // used, ModelFault should the model fault.
  virtual void run(std::size_t row, std::span<ColumnOutput> columns) = 0;

  // Whether check() reads the numbers given, not only which are given:
  // every element is checked then.
  virtual bool checks_values() const { return false; }

  // Why a row has values the model has none for (NaN), from the first
  // such row; empty when every row has its values.
  virtual std::string warning() const { return {}; }
};

// The runner of interference_range, limit (the scenario runner of `range`,
// `limit`, `batch` and `sweep`), noise, groundwave or e1kw, for a call of
// `count` elements, the folder of the P.372 files given or empty (the
// environment variable LOOPRANGE_P372_DATA), and the path of grounds of every
// element (a text as --path reads it) or none. Throws ArgumentError naming path
// when it is refused.
std::unique_ptr<Runner> make_runner(Function function, std::size_t count,
                                    std::string p372_data,
                                    const std::optional<std::string>& path);

// Whether a call's elements run in slices side by side: not where each
// slice's runner would read what one reads once (noise's P.372 files, the
// curves of groundwave's frequencies), past the reach of Ctrl-C.
bool runs_side_by_side(Function function);

// aggregate: the study of looprange-batch aggregate. Its arguments, in the
// order of its signature: the scenario's, then the population's (as the
// command's options, without --quiet, --state-out and --merge).
std::span<const Argument> aggregate_arguments();

// One value of aggregate's record, as its JSON has it.
struct RecordValue {
  enum class Type { none, number, count, flag, text, texts } type;
  double number = 0;
  long count = 0;
  bool flag = false;
  std::vector<std::string> texts;  // one for a text
};

struct AggregateOutcome {
  std::vector<std::pair<std::string, RecordValue>> record;  // JSON's order
  std::vector<double> trial_levels_dBuV_m;  // with_trials; -inf: no device
};

// The study of the arguments given, given[i] the text of
// aggregate_arguments()[i] as the command line would take it (none: not
// given). Throws ArgumentError with the studies tool's message where it
// refuses them, ModelFault where the model faults.
AggregateOutcome run_aggregate(
    std::span<const std::optional<std::string>> given, bool with_trials);

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_STUDIES_H_
