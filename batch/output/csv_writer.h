// CSV output (RFC 4180): fields separated by commas, records ended by a
// newline, a field quoted when it holds a comma, a quote, a line break or
// blanks at either end, with its quotes doubled. Numbers in full precision,
// yes/no as true/false, nothing and a quantity without a number as an empty
// field, a list of texts as one field, the texts separated by blanks.
#ifndef LOOPRANGE_BATCH_OUTPUT_CSV_WRITER_H_
#define LOOPRANGE_BATCH_OUTPUT_CSV_WRITER_H_

#include <span>
#include <string>
#include <string_view>

#include "batch/output/value_text.h"

namespace looprange::batch {

void append_csv_text(std::string& out, std::string_view text);
void append_csv_value(std::string& out, const Value& value);

// One record: the values separated by commas, then "\n".
void append_csv_record(std::string& out, std::span<const Value> values);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_OUTPUT_CSV_WRITER_H_
