// JSON output (RFC 8259): strings escaped, numbers in full precision (the
// shortest text that reads back to the same double), nothing and a quantity
// without a number as null, a list of texts as an array of strings.
// Bytes that are not valid UTF-8 (a scenario file in another encoding,
// echoed in a message) are written as U+FFFD, so the output always parses.
#ifndef LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_

#include <span>
#include <string>
#include <string_view>

#include "studies/report/value_text.h"

namespace looprange::studies {

void append_json_string(std::string& out, std::string_view text);
void append_json_value(std::string& out, const Value& value);

enum class JsonLayout {
  pretty,   // one member a line, indented by two blanks
  compact,  // the whole object on one line
};

// An object of keys[i]: values[i]; both spans have the same length. No
// newline follows the closing brace.
void append_json_object(std::string& out,
                        std::span<const std::string_view> keys,
                        std::span<const Value> values, JsonLayout layout);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_JSON_WRITER_H_
