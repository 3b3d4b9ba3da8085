// Streams the results of many scenarios (batch, sweep) as they are
// computed: a text table, CSV records or a JSON array with one object a
// line. Each row carries its number, and a failed scenario an error row in
// its place, so a study keeps its other results.
#ifndef LOOPRANGE_BATCH_ROW_OUTPUT_H_
#define LOOPRANGE_BATCH_ROW_OUTPUT_H_

#include <string_view>
#include <vector>

#include "batch/output_format.h"
#include "batch/scenario.h"
#include "batch/text_writer.h"
#include "textio/text_output.h"

namespace looprange::batch {

// Columns: "row", the result columns (result_columns.h), then "error",
// empty unless the scenario failed. An error row has only the row number
// and the message; a JSON error object only the keys "row" and "error".
class RowOutput {
 public:
  RowOutput(TextOutput& out, OutputFormat format);

  void add_result(long row, const ScenarioResult& result);
  void add_error(long row, std::string_view message);
  // Ends the output: the header alone when no row came, and the end of
  // the JSON array.
  void finish();

 private:
  void start();
  void begin_row();

  TextOutput& out_;
  OutputFormat format_;
  std::vector<TextColumn> text_columns_;
  std::vector<std::string_view> keys_;
  bool started_ = false;
  long rows_ = 0;
};

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_ROW_OUTPUT_H_
