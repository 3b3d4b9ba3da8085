// What an input of the studies tool is: its name, what it is, the values it
// accepts and its default; input_table.h holds one entry per input.
// Everything a user reads about an input is generated from its entry, here:
// the option's value name and help line, the accepted range as help shows
// it and as messages say it, and the reason a value is refused.
#ifndef LOOPRANGE_STUDIES_OPTIONS_INPUT_DESCRIPTOR_H_
#define LOOPRANGE_STUDIES_OPTIONS_INPUT_DESCRIPTOR_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/si_number.h"
#include "studies/report/column.h"

namespace looprange::studies {

enum class InputKind {
  number,        // a decimal number with SI prefixes, within its limits
  whole_number,  // a whole number within its limits
  flag,          // an option without a value; yes or no in a scenario file
  name,          // one of a list of names
  text,          // any text: a file name, a title, a sweep axis
};

// The accepted values of a number. The ranges are what the models cover
// (9 kHz to 30 MHz) and, for the levels, generous bounds of what is
// physically meaningful; within them no step of the calculation divides by
// zero, overflows or takes the log10 of zero, so a value that passes never
// reaches an arithmetic fault.
struct NumberLimits {
  std::string_view unit;      // "Hz", "dBuV/m"; empty for a plain number
  std::string_view prefixes;  // SI prefix letters the value may carry
  double lowest;              // the accepted range, both ends included
  double highest;
};

// The names a named input accepts.
struct NameList {
  std::string_view what;  // "standard ground", for messages
  std::vector<std::string_view> (*names)();
  // The listed name another one stands for, or nothing: accepted as that
  // name, never listed (an input named by its output column's key, a
  // column by its input's name). nullptr: none.
  std::string_view (*meaning)(std::string_view other) = nullptr;
};

struct InputDescriptor {
  std::string_view name;  // --name, and the column of a scenario file
  // The key of the output column that shows the value, where one does:
  // "freq" for frequency. Wherever an input or a column is named, either
  // name is taken.
  std::string_view key{};
  // What it is, as its output column and a chart's axis name it too
  // ("Frequency"); the help line's text.
  std::string_view label;
  // What the help line adds to the label: ", north positive".
  std::string_view note{};
  InputKind kind;
  NumberLimits limits{};            // numbers
  const NameList* names = nullptr;  // names
  // How help shows the value where neither the unit nor the names say it:
  // "FILE", "AXIS", "COLUMN".
  std::string_view value_name{};
  std::optional<double> default_number{};  // numbers
  std::string_view default_name{};         // names
  bool positional = false;                 // FILE, not --FILE
  bool repeatable = false;                 // may be given more than once
  // Another name the option answers to, kept for command lines written
  // before the name changed; help and messages use the name.
  std::string_view alias{};
  // An empty text names nothing (a folder): refused as a missing value.
  bool nonempty = false;
};

// "--frequency", or a positional's name ("FILE").
std::string option_name(const InputDescriptor& input);

// How help shows the value: "HZ", "DBUV/M", "NUMBER" (a number without a
// unit), "text|csv|json" (up to three names), "NAME", "FILE".
std::string value_name(const InputDescriptor& input);

// Whether help spells out the values (text|csv|json): a name of a short
// list, which the command line checks as it reads it.
bool value_spelt_out(const InputDescriptor& input);

// The accepted range in the words of help, as a user types the values:
// "9k to 30M Hz", "-100 to 200 dBuV/m", "0 to 1e8 S/m".
std::string typed_range(const NumberLimits& limits);

// The accepted range in the words of messages: "9 kHz to 30 MHz", "0.01 m
// to 10 km", "-100 to 200 dBuA/m".
std::string range_text(const NumberLimits& limits);

// `value` as a user types it: with the largest accepted prefix that leaves
// at least 1 ("9k", "2.7k", "30M"), or none ("0.01"); an exponent without
// its plus sign and leading zeros ("1e8").
std::string typed_number(double value, std::string_view prefixes);

// The help line of an input as a command takes it: the label and its note,
// the accepted range, the default and `required_note` when it is required
// ("required", "required unless swept"; empty when it is not):
// "Measuring distance, 0.01 to 10k m; default 10".
std::string help_line(const InputDescriptor& input,
                      std::optional<double> default_number,
                      std::string_view required_note);

// The value `text` gives, or why it is refused; the reason does not name
// the input ("5k is outside the accepted range, 9 kHz to 30 MHz"). Blanks
// around the text are ignored.
Checked<double> read_number(std::string_view text, const NumberLimits& limits,
                            DecimalMark mark = DecimalMark::point);

// As read_number(), for a whole number; one within the limits: "'23.5' is
// not a whole number from 0 to 23", and so for "24" or "-1".
Checked<int> read_whole_number(std::string_view text,
                               const NumberLimits& limits,
                               DecimalMark mark = DecimalMark::point);

// yes/no, y/n, true/false or 1/0, in any case.
Checked<bool> read_flag(std::string_view text);

// The name as listed, or why the text is none of them: "'xml' is not text,
// csv or json"; with more than three names, "'wet' is not a standard
// ground; one of: sea-low-salinity, ...". A name the list's meaning()
// knows gives the listed name it stands for.
Checked<std::string_view> read_name(std::string_view text,
                                    const NameList& names);

// "city, residential, ...", for help texts.
std::string listed_names(const NameList& names);

// The output column that shows the input: its key, label and unit, a
// number column for a number.
Column input_column(const InputDescriptor& input);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_INPUT_DESCRIPTOR_H_
