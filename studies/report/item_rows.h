// The results of one command at many points (groundwave over distances),
// streamed as they are computed. CSV and JSON carry every item on every
// row, as the single result of the command does: a CSV header and one
// record a point, or a JSON array with one object a line. Text, for
// people, gives the items that are the same at every point once, as the
// lines of a single result, then a table of the others, then the notes.
#ifndef LOOPRANGE_STUDIES_REPORT_ITEM_ROWS_H_
#define LOOPRANGE_STUDIES_REPORT_ITEM_ROWS_H_

#include <span>
#include <string>
#include <vector>

#include "studies/report/result_output.h"
#include "studies/report/text_writer.h"
#include "textio/text_output.h"

namespace looprange::studies {

class ItemRows {
 public:
  // `table` names the items that vary from point to point (the text
  // table's columns, in their order); `notes` are the sentences that end a
  // text output. Both must outlive the writer.
  // --columns chooses the items of CSV and JSON rows, and of text.
  ItemRows(TextOutput& out, const OutputChoice& choice,
           std::span<const TextColumn> table,
           std::span<const std::string> notes);

  // One point; every row has the same keys in the same order. An item the
  // table names but the row lacks is shown as nothing.
  void add_row(std::span<const OutputItem> items);

  // Ends the output: the notes of a text output, the end of the JSON
  // array. There must have been a row.
  void finish();

 private:
  void start(std::span<const OutputItem> items);
  void write_row(std::span<const OutputItem> items, bool first);

  TextOutput& out_;
  OutputChoice choice_;
  OutputFormat format_;
  std::span<const TextColumn> table_;
  std::span<const std::string> notes_;
  bool started_ = false;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_ITEM_ROWS_H_
