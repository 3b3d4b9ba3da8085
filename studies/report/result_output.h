// Results in the chosen output format, and what the output options choose.
// One result (range, groundwave, noise): text lines with units and notes
// for the reader, a CSV header with one record, or one JSON object. The
// rows of a study are row_output.h's.
#ifndef LOOPRANGE_STUDIES_REPORT_RESULT_OUTPUT_H_
#define LOOPRANGE_STUDIES_REPORT_RESULT_OUTPUT_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studies/report/value_text.h"
#include "textio/text_output.h"

namespace looprange::studies {

// What every subcommand's --format chooses, and its names there.
enum class OutputFormat { text, csv, json };
inline constexpr std::pair<std::string_view, OutputFormat> kOutputFormats[]{
    {"text", OutputFormat::text},
    {"csv", OutputFormat::csv},
    {"json", OutputFormat::json},
};

// What a command's output options choose.
struct OutputChoice {
  OutputFormat format = OutputFormat::text;
  // --columns: keys separated by commas, in the order wanted; empty: the
  // usual columns.
  std::string columns;
  bool units = false;  // --units: a CSV header line of units under the keys
  bool all = false;    // --all: every column in a text table
};

struct OutputItem {
  std::string_view key;    // CSV column and JSON key
  std::string_view label;  // text output: "Label (key)"
  std::string_view unit;
  Value value;
  bool in_text = true;  // shown in text unless --columns chooses the items
};

// The items --columns (`columns`) chooses, in its order; all of them when
// it is empty. Throws InputError naming --columns for a key that is none
// of theirs.
std::vector<OutputItem> chosen_items(std::span<const OutputItem> items,
                                     std::string_view columns);

// Throws InputError when --units is given for another format than CSV, or
// --all for another than text or with --columns.
void check_output_choice(const OutputChoice& choice);

// One result. In text, items that are nothing or not in_text and lists are
// left out and
// the notes follow the values, one a line; CSV and JSON carry every item
// (a result's notes as the list of their codes) and not the note lines.
// --columns chooses the items and their order; throws InputError naming
// --columns or --units when a choice does not apply.
void write_single_result(TextOutput& out, const OutputChoice& choice,
                         std::span<const OutputItem> items,
                         std::span<const std::string> notes);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_RESULT_OUTPUT_H_
