// The Python module's one door into the studies tool: its input table (each
// argument's name, unit, accepted range and default, and the message for a
// refused value), the rules that join the arguments, the noise at a place
// from the P.372 files, and the scenario runner of `range` with the columns
// of its result. The bindings see only what this header declares, in plain
// types, so that the studies tool may reorganise behind it.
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
  double lowest = 0, highest = 0;       // numbers: accepted, both included
  std::vector<std::string_view> names;  // names: the accepted ones
  const studies::InputDescriptor* entry;
  // A preset of the library (limit, victim): the rules can then differ
  // with any other argument (a frequency outside the mask).
  bool preset = false;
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

enum class Function { groundwave, e1kw, noise, interference_range, limit };

// The arguments of a function, in the order of its signature.
std::span<const Argument> arguments(Function function);

// The folder of the library's data files (limits.csv, victims.csv) unless
// LOOPRANGE_LIBRARY_DATA names one: the package's own copy, set on import
// before anything reads the library.
void set_library_folder(std::string folder);

// The argument with this keyword; std::out_of_range when there is none.
const Argument& argument(Function function, std::string_view keyword);

// The first refusal of the rules that join the arguments of groundwave,
// e1kw or noise (a choice of alternatives, a group given together), given[i]
// for arguments(function)[i]; empty when they hold. interference_range checks
// them per scenario (RangeRunner::check).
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

// The noise figures at a place, in dB (noise_combination.h).
struct PlaceNoiseFigures {
  double FaA, DuA, DlA;       // atmospheric
  double FaM, DuM, DlM;       // man-made
  std::optional<double> FaG;  // galactic, when included
  double FamT, DuT, DlT;      // the sum
  int block;                  // the 4-hour block of local time, 0..5
};

// "00-04 h" .. "20-24 h".
std::string block_text(int block);

// The noise at places, from the ITU-R P.372 coefficient files in a folder,
// each month's file read once.
class PlaceNoiseFiles {
 public:
  // The folder; empty for the environment variable LOOPRANGE_P372_DATA.
  explicit PlaceNoiseFiles(std::string folder);
  ~PlaceNoiseFiles();

  // The noise at a place and hour (arguments the table accepted) of the
  // man-made environment of this index, with galactic noise or not. Throws
  // ArgumentError naming p372_data when the files cannot be used.
  PlaceNoiseFigures at(double latitude, double longitude, double month,
                       double local_hour, std::size_t environment,
                       bool galactic, double freq_Hz);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The kinds of columns of a scenario's result.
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

// The columns of interference_range, in the order of `range`'s JSON; of
// limit, in the order of `limit`'s (range's, then the answer's).
std::span<const Column> range_columns();
std::span<const Column> limit_columns();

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

// One scenario after another, run by the studies tool's scenario runner
// (the one of `range`, `limit`, `batch` and `sweep`), with the ground-wave
// curves and the P.372 files kept from one to the next: those of
// interference_range, or of limit (a separation in place of the field
// limit).
class RangeRunner {
 public:
  // The folder of the P.372 files, or empty (PlaceNoiseFiles).
  explicit RangeRunner(std::string p372_data,
                       Function function = Function::interference_range);
  ~RangeRunner();

  // The path of grounds of every scenario (a text as --path reads it); none
  // until it is set. Throws ArgumentError naming path when it is refused.
  void set_path(std::string_view text);

  // Starts the next scenario: no argument given but the path.
  void clear();

  // Gives argument i of arguments() of the runner's function: a number, a
  // flag as 0 or 1, a name as its index in the argument's names.
  void set(std::size_t argument, double value);

  // Applies the presets of the library (limit, victim) and says the first
  // rule the scenario breaks, naming the argument, or empty.
  std::string check() const;

  // Runs the scenario and writes its row into `columns` (range_columns()'s
  // or limit_columns()'s order). Throws ArgumentError naming p372_data when the
  // files cannot be used, ModelFault should the model fault.
  void run(std::size_t row, std::span<ColumnOutput> columns);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_STUDIES_H_
