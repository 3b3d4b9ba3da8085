// Writes one result in the chosen format: text lines with units (and notes
// for the reader), a CSV header with one record, or one JSON object.
#ifndef LOOPRANGE_BATCH_SINGLE_OUTPUT_H_
#define LOOPRANGE_BATCH_SINGLE_OUTPUT_H_

#include <span>
#include <string>
#include <string_view>

#include "batch/output_format.h"
#include "batch/value.h"
#include "textio/text_output.h"

namespace looprange::batch {

struct OutputItem {
  std::string_view key;    // CSV column and JSON key
  std::string_view label;  // text output: "Label (key)"
  std::string_view unit;
  Value value;
};

// In text, items that are nothing are left out and the notes follow the
// values, one a line; CSV and JSON carry every item and no notes.
void write_single_result(TextOutput& out, OutputFormat format,
                         std::span<const OutputItem> items,
                         std::span<const std::string> notes);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_SINGLE_OUTPUT_H_
